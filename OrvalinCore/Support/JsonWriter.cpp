#include "OrvalinCore/Support/JsonWriter.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

JsonWriter::JsonWriter(Style style) : m_style(style) {}

void JsonWriter::newline()
{
    if (!m_style.indented)
        return;
    m_out.append('\n');
    m_out.append(QByteArray(static_cast<qsizetype>(m_levels.size()) * 2, ' '));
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
    m_out.append(QByteArray::number(i));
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

void JsonWriter::writeString(QStringView s)
{
    m_out.append('"');
    const QByteArray utf8 = s.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': m_out.append("\\\""); break;
        case '\\': m_out.append("\\\\"); break;
        case '\n': m_out.append("\\n"); break;
        case '\r': m_out.append("\\r"); break;
        case '\t': m_out.append("\\t"); break;
        case '\b': m_out.append("\\b"); break;
        case '\f': m_out.append("\\f"); break;
        case '/':
            m_out.append(m_style.escapesSlashes ? "\\/" : "/");
            break;
        default:
            if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                m_out.append("\\u00");
                m_out.append(hex[u >> 4]);
                m_out.append(hex[u & 0xF]);
            } else {
                m_out.append(c);
            }
        }
    }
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
