#include "OrvalinCore/Support/JsonWriter.h"

#include "OrvalinCore/Support/CodeUnitBlock.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <cmath>

JsonWriter::Key::Key(QStringView name) : m_name(name.toString())
{
    JsonWriter writer;
    writer.value(name);
    m_quoted = writer.take();
}

JsonWriter::JsonWriter(Style style) : m_style(style) {}

// The output grows by doubling: left to itself, a QByteArray appended to piece
// by piece can copy the whole text again and again (a store file of megabytes).
// It is sized ahead and written through a pointer, with the length kept here:
// each token then costs a few stores, not a call into QByteArray.
char* JsonWriter::grow(qsizetype more)
{
    m_out.resize(std::max<qsizetype>({m_length + more, 2 * m_out.size(), 256}));
    m_data = m_out.data();
    m_capacity = m_out.size();
    return m_data + m_length;
}

void JsonWriter::reserve(qsizetype size)
{
    if (size > m_capacity)
        grow(size - m_length);
}

void JsonWriter::put(QByteArrayView bytes)
{
    std::memcpy(room(bytes.size()), bytes.data(), static_cast<size_t>(bytes.size()));
    m_length += bytes.size();
}

void JsonWriter::newline()
{
    if (!m_style.indented)
        return;
    const qsizetype indent = static_cast<qsizetype>(m_levels.size()) * 2;
    char* out = room(indent + 1);
    *out = '\n';
    std::memset(out + 1, ' ', static_cast<size_t>(indent));
    m_length += indent + 1;
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    Level& level = m_levels.back();
    if (!level.empty)
        put(',');
    level.empty = false;
    newline();
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    put(bracket);
    m_levels.push_back({});
}

void JsonWriter::close(char bracket)
{
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newline();
    put(bracket);
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::key(QStringView name)
{
    beforeValue();
    writeString(name);
    put(m_style.indented ? ": " : ":");
    m_afterKey = true;
}

void JsonWriter::key(const Key& name)
{
    if (m_style.escapesSlashes && name.m_name.contains(u'/')) {
        key(name.m_name);
        return;
    }
    beforeValue();
    const qsizetype size = name.m_quoted.size();
    char* out = room(size + 2);
    std::memcpy(out, name.m_quoted.constData(), static_cast<size_t>(size));
    out[size] = ':';
    out[size + 1] = ' ';
    m_length += size + (m_style.indented ? 2 : 1);
    m_afterKey = true;
}

void JsonWriter::null()
{
    beforeValue();
    put("null");
}

void JsonWriter::value(bool b)
{
    beforeValue();
    put(b ? "true" : "false");
}

void JsonWriter::value(qint64 i)
{
    beforeValue();
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), i);
    put(QByteArrayView(digits, written.ptr - digits));
}

void JsonWriter::value(double d)
{
    if (!std::isfinite(d)) {
        null();
        return;
    }
    beforeValue();
    const bool whole = d == std::trunc(d);
    if (whole && std::fabs(d) < 1e15)
        put(QByteArray::number(static_cast<qint64>(d)));
    else if (whole)
        // Plain digits this large read back as an integer, or not at all past
        // 64 bits; an exponent reads back as this same double.
        put(QByteArray::number(d, 'e', QLocale::FloatingPointShortest));
    else
        put(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

void JsonWriter::value(QStringView s)
{
    beforeValue();
    writeString(s);
}

// Encoded straight into the output, code unit by code unit: a reply of
// thousands of strings made a UTF-8 copy of each first.
namespace {

// Which ASCII code units a JSON string holds as they are.
constexpr std::array<bool, 0x80> asIsInJson(bool escapesSlashes)
{
    std::array<bool, 0x80> asIs{};
    for (char16_t c = 0x20; c < 0x80; ++c)
        asIs[c] = c != u'"' && c != u'\\' && !(escapesSlashes && c == u'/');
    return asIs;
}

constexpr std::array<bool, 0x80> asIsAscii = asIsInJson(false);
constexpr std::array<bool, 0x80> asIsButSlash = asIsInJson(true);

// How many units of the block are kept as they are before the first that is not.
qsizetype plainUnitsOf(const char16_t* at, bool escapesSlashes)
{
    constexpr std::uint16_t space = u' ';
    constexpr std::uint16_t quote = u'"';
    constexpr std::uint16_t backslash = u'\\';
    const std::uint16_t slash = escapesSlashes ? u'/' : quote;
    return CodeUnitBlock::firstWhere(at, [slash](CodeUnitBlock::Lanes c) {
        return (c - space >= 0x60) | (c == quote) | (c == backslash) | (c == slash);
    });
}

} // namespace

void JsonWriter::writeString(QStringView s)
{
    // A code unit takes at most six bytes (\u00XX); the quotes two more.
    char* const start = room(6 * s.size() + 2);
    char* out = start;
    *out++ = '"';
    out = writeUnits(out, s.utf16(), s.utf16() + s.size());
    *out++ = '"';
    m_length += out - start;
}

char* JsonWriter::writeUnits(char* out, const char16_t* at, const char16_t* const end) const
{
    const std::array<bool, 0x80>& asIs = m_style.escapesSlashes ? asIsButSlash : asIsAscii;
    // A block is narrowed whole, even where only its first units are kept:
    // the room made for six bytes a unit holds it.
    while (end - at >= CodeUnitBlock::size) {
        const qsizetype plain = plainUnitsOf(at, m_style.escapesSlashes);
        CodeUnitBlock::narrow(at, out);
        at += plain;
        out += plain;
        if (plain < CodeUnitBlock::size)
            out = writeEscaped(out, at, end);
    }
    while (at != end) {
        // Up to and including the first unit that is not kept as it is.
        while (at != end && *at < 0x80 && asIs[*at])
            *out++ = static_cast<char>(*at++);
        if (at != end)
            out = writeEscaped(out, at, end);
    }
    return out;
}

void JsonWriter::beginString()
{
    beforeValue();
    put('"');
    m_heldHighSurrogate = 0;
}

void JsonWriter::appendToString(QStringView piece)
{
    if (piece.isEmpty())
        return;
    // The held surrogate's four bytes at most, and six a unit.
    char* const start = room(6 * piece.size() + 4);
    char* out = start;
    const char16_t* at = piece.utf16();
    const char16_t* end = at + piece.size();
    if (m_heldHighSurrogate != 0) {
        const char16_t pair[] = {m_heldHighSurrogate, *at};
        const bool joined = QChar::isLowSurrogate(*at);
        out = writeUnits(out, pair, pair + (joined ? 2 : 1));
        at += joined ? 1 : 0;
        m_heldHighSurrogate = 0;
    }
    if (at != end && QChar::isHighSurrogate(end[-1]))
        m_heldHighSurrogate = *--end;
    out = writeUnits(out, at, end);
    m_length += out - start;
}

void JsonWriter::endString()
{
    char* const start = room(8);
    char* out = start;
    if (m_heldHighSurrogate != 0) {
        out = writeUnits(out, &m_heldHighSurrogate, &m_heldHighSurrogate + 1);
        m_heldHighSurrogate = 0;
    }
    *out++ = '"';
    m_length += out - start;
}

bool JsonWriter::appendWrittenToString(QByteArrayView written)
{
    if (holdsHalfPair())
        return false;
    put(written);
    return true;
}

// One code unit that is not kept as it is, or a surrogate pair, from `at` on.
char* JsonWriter::writeEscaped(char* out, const char16_t*& at, const char16_t* end)
{
    static const char hex[] = "0123456789abcdef";
    const char16_t c = *at++;
    if (c >= 0x80)
        return writeNonAscii(out, c, at, end);
    const char* escape = nullptr;
    switch (c) {
    case u'"': escape = "\\\""; break;
    case u'\\': escape = "\\\\"; break;
    case u'\n': escape = "\\n"; break;
    case u'\r': escape = "\\r"; break;
    case u'\t': escape = "\\t"; break;
    case u'\b': escape = "\\b"; break;
    case u'\f': escape = "\\f"; break;
    case u'/': escape = "\\/"; break;
    default:
        break;
    }
    if (escape) {
        *out++ = escape[0];
        *out++ = escape[1];
    } else {
        std::memcpy(out, "\\u00", 4);
        out[4] = hex[c >> 4];
        out[5] = hex[c & 0xF];
        out += 6;
    }
    return out;
}

// One character from U+0080 up; a surrogate without its other half is written
// as Qt's UTF-8 encoder writes it.
char* JsonWriter::writeNonAscii(char* out, char16_t c, const char16_t*& at, const char16_t* end)
{
    if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
        return out;
    }
    if (!QChar::isSurrogate(c)) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
        return out;
    }
    if (QChar::isHighSurrogate(c) && at != end && QChar::isLowSurrogate(*at)) {
        const char32_t scalar = QChar::surrogateToUcs4(c, *at++);
        *out++ = static_cast<char>(0xF0 | (scalar >> 18));
        *out++ = static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (scalar & 0x3F));
        return out;
    }
    const QByteArray lone = QStringView(&c, 1).toUtf8();
    std::memcpy(out, lone.constData(), static_cast<size_t>(lone.size()));
    return out + lone.size();
}

void JsonWriter::value(const JsonValue& v)
{
    switch (v.type()) {
    case JsonValue::Type::Null: null(); break;
    case JsonValue::Type::Bool: value(*v.toBool()); break;
    case JsonValue::Type::Integer: value(*v.toInteger()); break;
    case JsonValue::Type::Double: value(*v.toDouble()); break;
    case JsonValue::Type::String: value(*v.toString()); break;
    case JsonValue::Type::Array:
        beginArray();
        for (const JsonValue& item : v.array())
            value(item);
        endArray();
        break;
    case JsonValue::Type::Object: {
        std::vector<const std::pair<QString, JsonValue>*> members;
        members.reserve(v.object().size());
        for (const auto& member : v.object())
            members.push_back(&member);
        if (m_style.sortedKeys) {
            std::stable_sort(members.begin(), members.end(),
                             [](const auto* a, const auto* b) { return a->first < b->first; });
        }
        beginObject();
        for (const auto* member : members) {
            key(member->first);
            value(member->second);
        }
        endObject();
        break;
    }
    }
}

void JsonWriter::writtenValue(QByteArrayView json)
{
    beforeValue();
    put(json);
}

QByteArray JsonWriter::take()
{
    m_out.truncate(m_length);
    QByteArray out = std::move(m_out);
    m_out = QByteArray();
    m_length = 0;
    m_data = nullptr;
    m_capacity = 0;
    m_levels.clear();
    m_afterKey = false;
    return out;
}

QByteArray JsonWriter::write(const JsonValue& value, Style style)
{
    JsonWriter writer(style);
    writer.value(value);
    return writer.take();
}
