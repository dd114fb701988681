#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class JsonValue;

using JsonArray = std::vector<JsonValue>;
// Members keep the order they were added in; the writer sorts them when asked.
using JsonObject = std::vector<std::pair<QString, JsonValue>>;

// An owned JSON tree, for documents that are built or inspected as a whole
// (protocol messages, configuration files of other apps, request bodies).
// Records do not go through it: they read from JsonElement and write through
// JsonWriter directly.
class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_data(value) {}
    JsonValue(int value) : m_data(static_cast<qint64>(value)) {}
    JsonValue(qint64 value) : m_data(value) {}
    JsonValue(double value) : m_data(value) {}
    JsonValue(const char* value) : m_data(QString::fromUtf8(value)) {}
    JsonValue(QString value) : m_data(std::move(value)) {}
    JsonValue(JsonArray value) : m_data(std::move(value)) {}
    JsonValue(JsonObject value) : m_data(std::move(value)) {}

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    std::optional<bool> toBool() const;
    std::optional<qint64> toInteger() const;
    // Any number; an integer converts to double.
    std::optional<double> toDouble() const;
    std::optional<QString> toString() const;

    // Empty when the value is not an array or object.
    const JsonArray& array() const;
    const JsonObject& object() const;
    JsonArray& array();
    JsonObject& object();

    // The member's value, or nullptr when this is not an object or has no such key.
    const JsonValue* member(QStringView key) const;
    JsonValue* member(QStringView key);
    // Sets a member, replacing an existing one in place; turns a non-object into an object.
    void set(const QString& key, JsonValue value);
    bool remove(QStringView key);

    std::optional<QString> stringMember(QStringView key) const;

    // Parses UTF-8 JSON text; nothing when it is not JSON.
    static std::optional<JsonValue> parse(const QByteArray& text, QString* error = nullptr);

    friend bool operator==(const JsonValue&, const JsonValue&);

private:
    std::variant<std::monostate, bool, qint64, double, QString, JsonArray, JsonObject> m_data;
};
