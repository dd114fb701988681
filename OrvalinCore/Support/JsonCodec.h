#pragma once

#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonElement.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// How one C++ type reads from and writes to JSON. Records use these through
// their field table (JsonRecord); a type that is a record provides
//   static const JsonRecord<T>& jsonRecord();
template <class T, class Enable = void>
struct JsonCodec;

namespace Json {

// Stores a value that was read into `out`; false, leaving `out` as it was, when
// there is none.
template <class T>
bool store(std::optional<T> value, T& out)
{
    if (!value)
        return false;
    out = std::move(*value);
    return true;
}

} // namespace Json

template <>
struct JsonCodec<bool> {
    static bool read(const JsonElement& e, bool& out);
    static void write(JsonWriter& w, bool v) { w.value(v); }
};

template <>
struct JsonCodec<qint64> {
    static bool read(const JsonElement& e, qint64& out);
    static void write(JsonWriter& w, qint64 v) { w.value(v); }
};

template <>
struct JsonCodec<int> {
    static bool read(const JsonElement& e, int& out);
    static void write(JsonWriter& w, int v) { w.value(v); }
};

template <>
struct JsonCodec<double> {
    static bool read(const JsonElement& e, double& out);
    static void write(JsonWriter& w, double v) { w.value(v); }
};

template <>
struct JsonCodec<QString> {
    static bool read(const JsonElement& e, QString& out);
    static void write(JsonWriter& w, const QString& v) { w.value(v); }
};

// Canonical 36-character text, written upper case, read in either case.
template <>
struct JsonCodec<QUuid> {
    static bool read(const JsonElement& e, QUuid& out);
    static void write(JsonWriter& w, const QUuid& v);
    static QString text(const QUuid& id);
    static std::optional<QUuid> parse(QStringView text);
};

// ISO-8601 in UTC to the whole second (IsoDate).
template <>
struct JsonCodec<QDateTime> {
    static bool read(const JsonElement& e, QDateTime& out);
    static void write(JsonWriter& w, const QDateTime& v);

    // While one is alive on this thread, only the "Z" form reads: the sync
    // coder accepts no other layout, offsets included.
    class UtcOnlyScope {
    public:
        UtcOnlyScope();
        ~UtcOnlyScope();
        UtcOnlyScope(const UtcOnlyScope&) = delete;
        UtcOnlyScope& operator=(const UtcOnlyScope&) = delete;
    };
};

// Bytes as Base64 text.
template <>
struct JsonCodec<QByteArray> {
    static bool read(const JsonElement& e, QByteArray& out);
    static void write(JsonWriter& w, const QByteArray& v);
};

template <RawEnum E>
struct JsonCodec<E> {
    static bool read(const JsonElement& e, E& out)
    {
        const auto text = e.toString();
        return text && Json::store(enumFromRaw<E>(*text), out);
    }
    static void write(JsonWriter& w, E v) { w.value(rawValue(v)); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static bool read(const JsonElement& e, std::vector<T>& out)
    {
        if (!e.isArray())
            return false;
        std::vector<T> result;
        const bool ok = e.forEachElement([&](const JsonElement& item) {
            T value{};
            if (!JsonCodec<T>::read(item, value))
                return false;
            result.push_back(std::move(value));
            return true;
        });
        if (!ok)
            return false;
        out = std::move(result);
        return true;
    }
    static void write(JsonWriter& w, const std::vector<T>& v)
    {
        w.beginArray();
        for (const T& item : v)
            JsonCodec<T>::write(w, item);
        w.endArray();
    }
};

// An object with text keys, written in key order; one unreadable member fails
// the whole map, and of repeated keys the last one counts.
template <class T>
struct JsonCodec<std::map<QString, T>> {
    static bool read(const JsonElement& e, std::map<QString, T>& out)
    {
        if (!e.isObject())
            return false;
        std::map<QString, T> result;
        for (const auto& [key, member] : e.members()) {
            T value{};
            if (!JsonCodec<T>::read(member, value))
                return false;
            result.insert_or_assign(key, std::move(value));
        }
        out = std::move(result);
        return true;
    }
    static void write(JsonWriter& w, const std::map<QString, T>& v)
    {
        w.beginObject();
        for (const auto& [key, value] : v) {
            w.key(key);
            JsonCodec<T>::write(w, value);
        }
        w.endObject();
    }
};

template <class T>
concept JsonRecordType = requires { T::jsonRecord(); };

template <JsonRecordType T>
struct JsonCodec<T> {
    static bool read(const JsonElement& e, T& out) { return T::jsonRecord().read(e, out); }
    static void write(JsonWriter& w, const T& v) { T::jsonRecord().write(w, v); }
};

// Whole documents of one type: a record, an array of records, any codec type.
namespace Json {

template <class T>
std::optional<T> read(const JsonElement& element)
{
    T value{};
    if (!JsonCodec<T>::read(element, value))
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> decode(const QByteArray& text)
{
    const auto document = JsonDocument::parse(text);
    if (!document)
        return std::nullopt;
    return read<T>(document->root());
}

template <class T>
QByteArray encode(const T& value, JsonWriter::Style style = JsonWriter::compact())
{
    JsonWriter writer(style);
    JsonCodec<T>::write(writer, value);
    return writer.take();
}

template <class T>
JsonValue toValue(const T& value)
{
    return JsonValue::parse(encode(value)).value_or(JsonValue());
}

} // namespace Json
