#pragma once

#include "OrvalinCore/Support/JsonValue.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// A read-only view of one value inside a parsed JsonDocument. It is only valid
// while its document lives. Reading records straight from the parsed tape keeps
// the store reads of the MCP server and the widget cheap.
class JsonElement {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isObject() const { return type() == Type::Object; }
    bool isArray() const { return type() == Type::Array; }
    bool isString() const { return type() == Type::String; }

    std::optional<bool> toBool() const;
    // Only JSON integers that fit a signed 64-bit integer.
    std::optional<qint64> toInteger() const;
    // Any JSON number.
    std::optional<double> toDouble() const;
    std::optional<QString> toString() const;
    std::optional<std::string_view> toUtf8() const;

    // The member of an object (the last of a repeated key), or nothing when absent
    // or when this is not an object.
    std::optional<JsonElement> member(std::string_view key) const;
    // Elements of an array in order; empty for anything else.
    std::vector<JsonElement> elements() const;
    // Members of an object in document order, a repeated key once, at its first
    // place with its last value; empty for anything else.
    std::vector<std::pair<QString, JsonElement>> members() const;
    // Calls `visit` for every member of an object in document order, with its
    // key as UTF-8, stopping when it returns false. Returns false when this is
    // not an object or a visit returned false.
    bool forEachMember(const std::function<bool(std::string_view, const JsonElement&)>& visit) const;
    // Calls `visit` for every element of an array, stopping when it returns false.
    // Returns false when this is not an array or a visit returned false.
    bool forEachElement(const std::function<bool(const JsonElement&)>& visit) const;

    JsonValue toValue() const;

private:
    friend class JsonDocument;
    JsonElement() = default;
    // A view of a simdjson::dom::element; defined where simdjson is compiled.
    template <class Element>
    static JsonElement of(const Element& element);

    // Holds a simdjson::dom::element, kept opaque so that only the JSON layer
    // compiles simdjson's headers.
    alignas(8) unsigned char m_storage[16] = {};
};
