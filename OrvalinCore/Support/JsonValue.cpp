#include "OrvalinCore/Support/JsonValue.h"

#include "OrvalinCore/Support/JsonDocument.h"

#include <algorithm>

namespace {
const JsonArray& emptyArray()
{
    static const JsonArray empty;
    return empty;
}

const JsonObject& emptyObject()
{
    static const JsonObject empty;
    return empty;
}
} // namespace

std::optional<bool> JsonValue::toBool() const
{
    if (const auto* b = std::get_if<bool>(&m_data))
        return *b;
    return std::nullopt;
}

std::optional<qint64> JsonValue::toInteger() const
{
    if (const auto* i = std::get_if<qint64>(&m_data))
        return *i;
    return std::nullopt;
}

std::optional<double> JsonValue::toDouble() const
{
    if (const auto* i = std::get_if<qint64>(&m_data))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&m_data))
        return *d;
    return std::nullopt;
}

std::optional<QString> JsonValue::toString() const
{
    if (const auto* s = std::get_if<QString>(&m_data))
        return *s;
    return std::nullopt;
}

const JsonArray& JsonValue::array() const
{
    if (const auto* a = std::get_if<JsonArray>(&m_data))
        return *a;
    return emptyArray();
}

const JsonObject& JsonValue::object() const
{
    if (const auto* o = std::get_if<JsonObject>(&m_data))
        return *o;
    return emptyObject();
}

JsonArray& JsonValue::array()
{
    if (!isArray())
        m_data = JsonArray();
    return std::get<JsonArray>(m_data);
}

JsonObject& JsonValue::object()
{
    if (!isObject())
        m_data = JsonObject();
    return std::get<JsonObject>(m_data);
}

const JsonValue* JsonValue::member(QStringView key) const
{
    if (!isObject())
        return nullptr;
    for (const auto& [name, value] : std::get<JsonObject>(m_data)) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

JsonValue* JsonValue::member(QStringView key)
{
    return const_cast<JsonValue*>(std::as_const(*this).member(key));
}

void JsonValue::set(const QString& key, JsonValue value)
{
    if (JsonValue* existing = member(key)) {
        *existing = std::move(value);
        return;
    }
    object().emplace_back(key, std::move(value));
}

bool JsonValue::remove(QStringView key)
{
    if (!isObject())
        return false;
    auto& members = std::get<JsonObject>(m_data);
    const auto it = std::find_if(members.begin(), members.end(),
                                 [&](const auto& m) { return m.first == key; });
    if (it == members.end())
        return false;
    members.erase(it);
    return true;
}

std::optional<QString> JsonValue::stringMember(QStringView key) const
{
    const JsonValue* value = member(key);
    return value ? value->toString() : std::nullopt;
}

std::optional<JsonValue> JsonValue::parse(const QByteArray& text, QString* error)
{
    const auto document = JsonDocument::parse(text, error);
    if (!document)
        return std::nullopt;
    return document->root().toValue();
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    return a.m_data == b.m_data;
}
