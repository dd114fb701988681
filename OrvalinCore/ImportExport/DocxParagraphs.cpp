/*
 * Collects paragraphs from WordprocessingML by scanning for tags with a pattern instead of
 * building a tree. Reader hands each piece to a Collector, whose state carries over from piece to
 * piece: the paragraph being built, whether a text element is open, and whether the length limit
 * was passed. Each tag first closes off the text before it and then changes that state. The
 * paragraphs are moved out by finish, so it belongs after the last feed.
 */
#include "OrvalinCore/ImportExport/DocxParagraphs.h"

#include "OrvalinCore/ImportExport/XmlText.h"

namespace {

struct Tag {
    bool closing = false;
    bool selfClosing = false;
    QString name;
    // What follows the name up to the ">", such as ` w:val="Title"/`, with the slash of a
    // self-closing tag still in it.
    QString rest;
};

std::optional<int> digitsValue(QStringView text, int largest)
{
    // At most three digits, so the sum below cannot overflow.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > largest)
        return std::nullopt;
    return value;
}

const QRegularExpression& valueAttribute()
{
    static const QRegularExpression pattern = XmlText::attributePattern(QStringLiteral("w:val"));
    return pattern;
}

std::optional<int> styleLevel(const QString& tagRest)
{
    const auto value = XmlText::attribute(valueAttribute(), tagRest);
    if (!value)
        return std::nullopt;
    // Case and spaces are ignored: "Heading 2" becomes "heading2", and the part after its first 7
    // characters gives level 2. A bare "heading" has no digits and so no level.
    const QString style = value->toLower().remove(u' ');
    if (style == u"title")
        return 1;
    if (!style.startsWith(u"heading"))
        return std::nullopt;
    const auto number = digitsValue(QStringView(style).mid(7), 9);
    if (!number || *number < 1)
        return std::nullopt;
    return number;
}

std::optional<int> outlineLevel(const QString& tagRest)
{
    const auto value = XmlText::attribute(valueAttribute(), tagRest);
    if (!value)
        return std::nullopt;
    const auto number = digitsValue(*value, 8);
    if (!number)
        return std::nullopt;
    // Outline levels count from 0 and heading levels from 1, so 0 to 8 become 1 to 9.
    return *number + 1;
}

} // namespace

class DocxParagraphs::Reader::Collector {
public:
    explicit Collector(qsizetype longestText) : m_longestText(longestText) {}

    bool feed(const QString& xml)
    {
        static const QRegularExpression tagPattern =
            XmlText::pattern(QStringLiteral("<(/?)(w:[A-Za-z]+)([^>]*)>"));
        if (m_full)
            return false;
        qsizetype previousEnd = 0;
        XmlText::forEachMatchWhile(tagPattern, xml, [&](const QRegularExpressionMatch& match) {
            // Only what stands between tags while a w:t is open is text; white space between other
            // elements is dropped. This must run before take, which may close the text.
            if (m_inText)
                m_current.text += XmlText::unescape(xml.mid(previousEnd, match.capturedStart() - previousEnd));
            previousEnd = match.capturedEnd();
            Tag tag{match.capturedView(1) == u"/", false, match.captured(2), match.captured(3)};
            tag.selfClosing = tag.rest.endsWith(u'/');
            take(tag);
            // Checked after a whole tag, so the text can run past the limit by the length of one
            // run.
            m_full = textLength() > m_longestText;
            return !m_full;
        });
        // A piece may end inside a text, after a ">" that is no tag's.
        if (!m_full && m_inText && previousEnd < xml.size()) {
            m_current.text += XmlText::unescape(xml.mid(previousEnd));
            m_full = textLength() > m_longestText;
        }
        return !m_full;
    }

    qsizetype textLength() const { return m_length + m_current.text.size(); }

    std::vector<DocxParagraphs::Paragraph> finish()
    {
        // A paragraph still open is kept only when the limit stopped the reading; otherwise only
        // ended paragraphs count.
        if (m_full)
            m_paragraphs.push_back(std::move(m_current));
        return std::move(m_paragraphs);
    }

private:
    void take(const Tag& tag)
    {
        const bool opens = !tag.closing && !tag.selfClosing;
        if (tag.name == u"w:t") {
            m_inText = opens;
        } else if (tag.name == u"w:tabs") {
            // Inside w:tabs, a w:tab defines a tab stop; elsewhere in a run it is a tab character.
            m_inTabStops = opens;
        } else if (tag.name == u"w:tab") {
            if (!tag.closing && !m_inTabStops)
                m_current.text += u'\t';
        } else if (tag.name == u"w:br" || tag.name == u"w:cr") {
            if (!tag.closing)
                m_current.text += u'\n';
        } else if (tag.name == u"w:pStyle") {
            // A heading style replaces a level already set, while an outline level only fills a
            // gap, so the style wins in either order.
            if (const auto level = styleLevel(tag.rest))
                m_current.level = level;
        } else if (tag.name == u"w:outlineLvl") {
            if (!m_current.level)
                m_current.level = outlineLevel(tag.rest);
        } else if (tag.name == u"w:p") {
            // Both `</w:p>` and `<w:p/>` end a paragraph, so an empty one is kept too. The length
            // is added before the move, which leaves the text's size unspecified.
            if (!opens) {
                m_length += m_current.text.size() + 1;
                m_paragraphs.push_back(std::move(m_current));
                m_inText = false;
            }
            m_current = {};
        }
    }

    qsizetype m_longestText;
    // Of the paragraphs ended so far, a line break after each.
    qsizetype m_length = 0;
    std::vector<DocxParagraphs::Paragraph> m_paragraphs;
    DocxParagraphs::Paragraph m_current;
    bool m_inText = false;
    bool m_inTabStops = false;
    bool m_full = false;
};


DocxParagraphs::Reader::Reader(qsizetype longestText) : m_collector(std::make_unique<Collector>(longestText)) {}
// Defaulted here, where Collector is complete, because the unique_ptr has to be able to delete it.
DocxParagraphs::Reader::~Reader() = default;
DocxParagraphs::Reader::Reader(Reader&&) noexcept = default;
DocxParagraphs::Reader& DocxParagraphs::Reader::operator=(Reader&&) noexcept = default;

bool DocxParagraphs::Reader::feed(const QString& piece)
{
    return m_collector->feed(piece);
}

qsizetype DocxParagraphs::Reader::textLength() const
{
    return m_collector->textLength();
}

std::vector<DocxParagraphs::Paragraph> DocxParagraphs::Reader::finish()
{
    return m_collector->finish();
}

std::vector<DocxParagraphs::Paragraph> DocxParagraphs::read(const QString& documentXml, qsizetype longestText)
{
    Reader reader(longestText);
    reader.feed(documentXml);
    return reader.finish();
}
