#include "OrvalinCore/Support/JsonTextMend.h"

#include <QString>

#include <cstring>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The code unit of a "\uXXXX" escape at `at`, or nothing.
std::optional<char16_t> escapedUnit(const QByteArray& text, qsizetype at)
{
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    bool ok = false;
    const uint unit = text.mid(at + 2, 4).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<char16_t>(unit);
}

// U+0000 and the integer's index.
const QByteArray placeholderStart = QByteArrayLiteral("\"\\u0000");

} // namespace

std::optional<QByteArray> JsonTextMend::integer(const QString& value, const Mended& mended)
{
    if (value.size() < 2 || value.at(0) != QChar(u'\0'))
        return std::nullopt;
    bool ok = false;
    const qsizetype index = value.mid(1).toLongLong(&ok);
    if (!ok || index < 0 || index >= static_cast<qsizetype>(mended.integers.size()))
        return std::nullopt;
    return mended.integers[static_cast<std::size_t>(index)];
}

bool JsonTextMend::fitsSignedSixtyFourBits(const char* digits, qsizetype length, bool negative)
{
    const char* const limit = negative ? "9223372036854775808" : "9223372036854775807";
    const auto limitLength = static_cast<qsizetype>(std::strlen(limit));
    if (length != limitLength)
        return length < limitLength;
    return std::memcmp(digits, limit, static_cast<size_t>(length)) <= 0;
}

std::optional<JsonTextMend::Mended> JsonTextMend::mend(const QByteArray& text)
{
    Mended mended;
    mended.text.reserve(text.size());
    bool changed = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = text[i];
        if (c == '"') {
            const qsizetype start = i;
            mended.text.append(c);
            ++i;
            while (i < size && text[i] != '"') {
                const auto unit = escapedUnit(text, i);
                if (!unit) {
                    // Any other escape is two bytes, copied as they are.
                    const qsizetype length = text[i] == '\\' && i + 1 < size ? 2 : 1;
                    mended.text.append(text.constData() + i, length);
                    i += length;
                    continue;
                }
                const bool high = *unit >= 0xD800 && *unit <= 0xDBFF;
                const bool low = *unit >= 0xDC00 && *unit <= 0xDFFF;
                const auto next = high ? escapedUnit(text, i + 6) : std::nullopt;
                if (high && next && *next >= 0xDC00 && *next <= 0xDFFF) {
                    mended.text.append(text.constData() + i, 12);
                    i += 12;
                } else if (high || low) {
                    mended.text.append("\\ufffd");
                    changed = true;
                    i += 6;
                } else {
                    mended.text.append(text.constData() + i, 6);
                    i += 6;
                }
            }
            if (QByteArrayView(text).sliced(start).startsWith(placeholderStart))
                return std::nullopt;
            if (i < size)
                mended.text.append('"');
            ++i;
            continue;
        }
        if (c == '-' || isDigit(c)) {
            const bool negative = c == '-';
            qsizetype end = i + (negative ? 1 : 0);
            const qsizetype digitsStart = end;
            while (end < size && isDigit(text[end]))
                ++end;
            const qsizetype digits = end - digitsStart;
            const bool fraction = end < size && (text[end] == '.' || text[end] == 'e' || text[end] == 'E');
            // A fraction or exponent belongs to the number: its digits are no integer of their own.
            while (fraction && end < size
                   && (isDigit(text[end]) || std::strchr(".eE+-", text[end]) != nullptr))
                ++end;
            const bool wellFormed = digits > 0 && (text[digitsStart] != '0' || digits == 1);
            if (!fraction && wellFormed && !fitsSignedSixtyFourBits(text.constData() + digitsStart, digits, negative)) {
                mended.text.append(placeholderStart);
                mended.text.append(QByteArray::number(static_cast<qsizetype>(mended.integers.size())));
                mended.text.append('"');
                mended.integers.push_back(text.mid(i, end - i));
                changed = true;
            } else {
                mended.text.append(text.constData() + i, end - i);
            }
            i = end;
            continue;
        }
        mended.text.append(c);
        ++i;
    }
    if (!changed)
        return std::nullopt;
    return mended;
}
