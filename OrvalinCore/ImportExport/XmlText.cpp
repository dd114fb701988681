/*
 * Finds tags, attribute values and text in XML by regular expression and decodes the references in
 * what it finds. Patterns run over the raw text and only the captured part is unescaped, so an
 * escaped angle bracket inside a value is not taken for a tag. forEachMatchWhile is the one loop
 * over matches; forEachMatch and, through it, textRuns rest on it.
 */
#include "OrvalinCore/ImportExport/XmlText.h"

namespace {

// Counts the characters after the ampersand, semicolon included. The longest code points written
// without leading zeros need nine: #1114111 and #x10FFFF are eight each, plus the semicolon.
constexpr qsizetype farthestSemicolon = 10;

// Takes the part between ampersand and semicolon: #65 and #x41 both give 65, the second as 4 * 16
// + 1.
std::optional<char32_t> numericReference(QStringView name)
{
    int base = 10;
    if (name.startsWith(u"#x")) {
        base = 16;
        name = name.mid(2);
    } else if (name.startsWith(u'#')) {
        name = name.mid(1);
    } else {
        return std::nullopt;
    }
    if (name.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : name) {
        // isDigit also accepts digits of other scripts, hence the ASCII bound.
        const int digit = c.isDigit() && c.unicode() < 0x80 ? c.unicode() - u'0'
            : base == 16 && c.unicode() >= u'a' && c.unicode() <= u'f' ? c.unicode() - u'a' + 10
            : base == 16 && c.unicode() >= u'A' && c.unicode() <= u'F' ? c.unicode() - u'A' + 10
                                                                          : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + quint64(digit);
        // Testing inside the loop keeps a long run of digits from overflowing the value.
        if (value > 0x10FFFF)
            return std::nullopt;
    }
    // Surrogate halves are not characters on their own.
    if (value >= 0xD800 && value <= 0xDFFF)
        return std::nullopt;
    return char32_t(value);
}

std::optional<QString> entity(QStringView name)
{
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (name == u"apos")
        return QStringLiteral("'");
    if (const auto scalar = numericReference(name))
        return QString::fromUcs4(&*scalar, 1);
    return std::nullopt;
}

} // namespace

QRegularExpression XmlText::pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::DotMatchesEverythingOption);
}

void XmlText::forEachMatch(const QRegularExpression& pattern, const QString& text, const Visit& visit)
{
    forEachMatchWhile(pattern, text, [&visit](const QRegularExpressionMatch& match) {
        visit(match);
        return true;
    });
}

void XmlText::forEachMatchWhile(const QRegularExpression& pattern, const QString& text, const VisitWhile& visit)
{
    if (!pattern.isValid())
        return;
    auto iterator = pattern.globalMatch(text);
    while (iterator.hasNext()) {
        if (!visit(iterator.next()))
            return;
    }
}

QRegularExpression XmlText::attributePattern(const QString& name)
{
    // The name must follow white space or the start of the text, so asking for id does not match
    // r:id.
    return pattern(QStringLiteral("(?:^|\\s)") + QRegularExpression::escape(name)
                   + QStringLiteral("=\"([^\"]*)\""));
}

std::optional<QString> XmlText::attribute(const QRegularExpression& attributePattern, const QString& tag)
{
    const QRegularExpressionMatch match = attributePattern.match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    return unescape(match.captured(1));
}

std::optional<QString> XmlText::attribute(const QString& name, const QString& tag)
{
    return attribute(attributePattern(name), tag);
}

QString XmlText::textRuns(const QString& xml)
{
    static const QRegularExpression run = pattern(QStringLiteral("<t\\b[^>]*>(.*?)</t>"));
    QString text;
    forEachMatch(run, xml, [&](const QRegularExpressionMatch& match) { text += unescape(match.captured(1)); });
    return text;
}

QString XmlText::unescape(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'&') {
            out += text[i++];
            continue;
        }
        // Only a short stretch is searched, so a text full of "&" stays linear.
        const qsizetype near = QStringView(text).mid(i + 1, farthestSemicolon).indexOf(u';');
        const qsizetype semicolon = near < 0 ? -1 : i + 1 + near;
        if (semicolon >= 0) {
            if (const auto replaced = entity(QStringView(text).mid(i + 1, semicolon - i - 1))) {
                out += *replaced;
                // Going on after the semicolon keeps the output from being decoded again: &amp;lt;
                // becomes &lt; and stays so.
                i = semicolon + 1;
                continue;
            }
        }
        // An unknown or unfinished reference is kept as typed.
        out += u'&';
        ++i;
    }
    return out;
}
