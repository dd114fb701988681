/*
 * Reads JSON values into basic C++ types and writes ids, dates and bytes as text. A read returns
 * false and leaves its output untouched when the value has the wrong type or form. Ids and dates
 * go through a small stack buffer before they are parsed, and a per-thread counter decides whether
 * dates with an offset are accepted.
 */
#include "OrvalinCore/Support/JsonCodec.h"

#include "OrvalinCore/Support/IsoDate.h"

#include <limits>

bool JsonCodec<bool>::read(const JsonElement& e, bool& out)
{
    return Json::store(e.toBool(), out);
}

bool JsonCodec<qint64>::read(const JsonElement& e, qint64& out)
{
    return Json::store(e.toInteger(), out);
}

bool JsonCodec<int>::read(const JsonElement& e, int& out)
{
    const auto value = e.toInteger();
    // Checked at 64 bits before narrowing, so 2147483648 is refused rather than wrapped.
    if (!value || *value < std::numeric_limits<int>::min()
        || *value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(*value);
    return true;
}

bool JsonCodec<double>::read(const JsonElement& e, double& out)
{
    return Json::store(e.toDouble(), out);
}

bool JsonCodec<QString>::read(const JsonElement& e, QString& out)
{
    return Json::store(e.toString(), out);
}

QString JsonCodec<QUuid>::text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> JsonCodec<QUuid>::parse(QStringView text)
{
    // Shuts out the braced form of 38 characters, which fromString would take as well.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // fromString answers bad text with the null id, so only the all-zero text may yield that id
    // here.
    if (id.isNull() && text != u"00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    return id;
}

// Ids and dates are ASCII when they are valid: they are read from the parsed
// bytes without building a string for each.
namespace {
// A UUID is 36 characters, a date 20 or 25.
constexpr std::size_t longestAsciiField = 40;

// The view points into the caller's buffer and must not outlive it.
std::optional<QStringView> asciiView(const JsonElement& e, char16_t (&buffer)[longestAsciiField])
{
    const auto utf8 = e.toUtf8();
    if (!utf8 || utf8->size() > longestAsciiField)
        return std::nullopt;
    for (std::size_t i = 0; i < utf8->size(); ++i) {
        const auto c = static_cast<unsigned char>((*utf8)[i]);
        // Past ASCII one byte no longer stands for one UTF-16 unit, so widening it would give
        // wrong text.
        if (c >= 0x80)
            return std::nullopt;
        buffer[i] = c;
    }
    return QStringView(buffer, static_cast<qsizetype>(utf8->size()));
}
} // namespace

bool JsonCodec<QUuid>::read(const JsonElement& e, QUuid& out)
{
    char16_t buffer[longestAsciiField];
    const auto text = asciiView(e, buffer);
    return text && Json::store(parse(*text), out);
}

void JsonCodec<QUuid>::write(JsonWriter& w, const QUuid& v)
{
    w.value(text(v));
}

namespace {
// A count rather than a flag, so that the end of an inner scope leaves an outer one in force.
thread_local int utcOnlyDepth = 0;
} // namespace

JsonCodec<QDateTime>::UtcOnlyScope::UtcOnlyScope()
{
    ++utcOnlyDepth;
}

JsonCodec<QDateTime>::UtcOnlyScope::~UtcOnlyScope()
{
    --utcOnlyDepth;
}

bool JsonCodec<QDateTime>::read(const JsonElement& e, QDateTime& out)
{
    char16_t buffer[longestAsciiField];
    const auto text = asciiView(e, buffer);
    if (!text)
        return false;
    if (utcOnlyDepth > 0 && !text->endsWith(u'Z'))
        return false;
    return Json::store(IsoDate::parse(*text), out);
}

void JsonCodec<QDateTime>::write(JsonWriter& w, const QDateTime& v)
{
    w.value(IsoDate::format(v));
}

bool JsonCodec<QByteArray>::read(const JsonElement& e, QByteArray& out)
{
    const auto text = e.toUtf8();
    if (!text)
        return false;
    // Without the abort option Qt skips characters outside the Base64 alphabet and decodes the
    // rest, so damaged text would pass as data.
    auto decoded = QByteArray::fromBase64Encoding(
        QByteArray(text->data(), static_cast<qsizetype>(text->size())),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    out = std::move(*decoded);
    return true;
}

void JsonCodec<QByteArray>::write(JsonWriter& w, const QByteArray& v)
{
    w.value(QString::fromLatin1(v.toBase64()));
}
