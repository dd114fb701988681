#include "OrvalinCore/Support/JsonWriter.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <cmath>

JsonWriter::JsonWriter(Style style) : m_style(style) {}

// The output grows by doubling: left to itself, a QByteArray appended to piece
// by piece can copy the whole text again and again (a store file of megabytes).
void JsonWriter::makeRoom(qsizetype more)
{
    const qsizetype needed = m_out.size() + more;
    if (needed > m_out.capacity())
        m_out.reserve(std::max(needed, 2 * m_out.capacity()));
}

// Room for a line's indent and any short token after it.
void JsonWriter::makeRoomForToken()
{
    makeRoom(2 * static_cast<qsizetype>(m_levels.size()) + 64);
}

void JsonWriter::newline()
{
    if (!m_style.indented)
        return;
    m_out.append('\n');
    m_out.append(static_cast<qsizetype>(m_levels.size()) * 2, ' ');
}

void JsonWriter::beforeValue()
{
    makeRoomForToken();
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    Level& level = m_levels.back();
    if (!level.empty)
        m_out.append(',');
    level.empty = false;
    newline();
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    m_out.append(bracket);
    m_levels.push_back({});
}

void JsonWriter::close(char bracket)
{
    makeRoomForToken();
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newline();
    m_out.append(bracket);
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
    m_out.append(m_style.indented ? ": " : ":");
    m_afterKey = true;
}

void JsonWriter::null()
{
    beforeValue();
    m_out.append("null");
}

void JsonWriter::value(bool b)
{
    beforeValue();
    m_out.append(b ? "true" : "false");
}

void JsonWriter::value(qint64 i)
{
    beforeValue();
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), i);
    m_out.append(digits, written.ptr - digits);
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
        m_out.append(QByteArray::number(static_cast<qint64>(d)));
    else if (whole)
        // Plain digits this large read back as an integer, or not at all past
        // 64 bits; an exponent reads back as this same double.
        m_out.append(QByteArray::number(d, 'e', QLocale::FloatingPointShortest));
    else
        m_out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

void JsonWriter::value(QStringView s)
{
    beforeValue();
    writeString(s);
}

// Encoded straight into the output, code unit by code unit: a reply of
// thousands of strings made a UTF-8 copy of each first.
void JsonWriter::writeString(QStringView s)
{
    static const char hex[] = "0123456789abcdef";
    // A code unit takes at most six bytes (\u00XX); the quotes two more.
    const qsizetype before = m_out.size();
    makeRoom(6 * s.size() + 2);
    m_out.resize(before + 6 * s.size() + 2);
    char* out = m_out.data() + before;
    *out++ = '"';
    const char16_t* at = s.utf16();
    const char16_t* const end = at + s.size();
    while (at != end) {
        const char16_t c = *at++;
        if (c >= 0x80) {
            out = writeNonAscii(out, c, at, end);
            continue;
        }
        const char* escape = nullptr;
        switch (c) {
        case u'"': escape = "\\\""; break;
        case u'\\': escape = "\\\\"; break;
        case u'\n': escape = "\\n"; break;
        case u'\r': escape = "\\r"; break;
        case u'\t': escape = "\\t"; break;
        case u'\b': escape = "\\b"; break;
        case u'\f': escape = "\\f"; break;
        case u'/':
            if (m_style.escapesSlashes)
                escape = "\\/";
            break;
        default:
            break;
        }
        if (escape) {
            *out++ = escape[0];
            *out++ = escape[1];
        } else if (c >= 0x20) {
            *out++ = static_cast<char>(c);
        } else {
            std::memcpy(out, "\\u00", 4);
            out[4] = hex[c >> 4];
            out[5] = hex[c & 0xF];
            out += 6;
        }
    }
    *out++ = '"';
    m_out.resize(out - m_out.constData());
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
    makeRoom(json.size());
    m_out.append(json);
}

QByteArray JsonWriter::take()
{
    QByteArray out = std::move(m_out);
    m_out.clear();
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
