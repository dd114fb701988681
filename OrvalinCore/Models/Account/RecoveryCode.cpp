#include "OrvalinCore/Models/Account/RecoveryCode.h"

#include "OrvalinCore/Support/Crypto.h"

#include <QStringList>

namespace {

constexpr qsizetype groupLength = 4;

// Codes are pasted from every kind of document: Windows line ends included,
// and the no-break and narrow spaces of web pages and PDFs.
bool isSeparator(QChar c)
{
    return c == u'-' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator || c.category() == QChar::Separator_Space;
}

// Only ASCII letters change case: a whole-text upper-casing turns "ß" into
// "SS" and dotless "ı" into "I", giving a code the user never wrote.
QChar asciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

QChar readAs(QChar c)
{
    switch (c.unicode()) {
    case u'O':
        return u'0';
    case u'I':
    case u'L':
        return u'1';
    case u'U':
        return u'V';
    default:
        return c;
    }
}

} // namespace

const QString RecoveryCode::alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");

std::optional<RecoveryCode> RecoveryCode::fromText(const QString& text)
{
    auto value = normalize(text);
    if (!value)
        return std::nullopt;
    return RecoveryCode(std::move(*value));
}

std::optional<QString> RecoveryCode::normalize(const QString& text)
{
    QString result;
    result.reserve(length);
    for (const QChar c : text) {
        if (isSeparator(c))
            continue;
        const QChar read = readAs(asciiUpper(c));
        if (!alphabet.contains(read))
            return std::nullopt;
        // Past the length nothing can make the result valid again.
        if (result.size() == length)
            return std::nullopt;
        result.append(read);
    }
    if (result.size() != length)
        return std::nullopt;
    return result;
}

RecoveryCode RecoveryCode::generate(RandomSource& random)
{
    QString value;
    value.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        const QByteArray byte = random.bytes(1);
        const auto position = static_cast<unsigned char>(byte.at(0)) % alphabet.size();
        value.append(alphabet.at(position));
    }
    return RecoveryCode(value);
}

QString RecoveryCode::grouped() const
{
    QStringList groups;
    for (qsizetype from = 0; from < m_value.size(); from += groupLength)
        groups.append(m_value.mid(from, groupLength));
    return groups.join(u'-');
}

bool operator==(const RecoveryCode& a, const RecoveryCode& b)
{
    return Crypto::constantTimeEquals(a.m_value.toUtf8(), b.m_value.toUtf8());
}
