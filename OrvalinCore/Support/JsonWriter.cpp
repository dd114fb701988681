#include "OrvalinCore/Support/JsonWriter.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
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

// Runs of characters that need no escape are copied in one step.
void JsonWriter::writeString(QStringView s)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = s.toUtf8();
    makeRoom(utf8.size() + 2);
    m_out.append('"');
    const char* const begin = utf8.constData();
    const char* const end = begin + utf8.size();
    const char* run = begin;
    for (const char* at = begin; at != end; ++at) {
        const auto u = static_cast<unsigned char>(*at);
        const char* escape = nullptr;
        switch (*at) {
        case '"': escape = "\\\""; break;
        case '\\': escape = "\\\\"; break;
        case '\n': escape = "\\n"; break;
        case '\r': escape = "\\r"; break;
        case '\t': escape = "\\t"; break;
        case '\b': escape = "\\b"; break;
        case '\f': escape = "\\f"; break;
        case '/':
            if (m_style.escapesSlashes)
                escape = "\\/";
            break;
        default:
            break;
        }
        if (!escape && u >= 0x20)
            continue;
        m_out.append(run, at - run);
        run = at + 1;
        if (escape) {
            m_out.append(escape);
            continue;
        }
        m_out.append("\\u00");
        m_out.append(hex[u >> 4]);
        m_out.append(hex[u & 0xF]);
    }
    m_out.append(run, end - run);
    m_out.append('"');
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
