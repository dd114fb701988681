#pragma once

#include "OrvalinCore/Support/CanonicalEquality.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <algorithm>
#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The one declaration of a record's JSON form: each field with its key, its
// member and how it reads. Reading and writing both walk this table, so the two
// halves cannot drift apart. Fields are written in sorted key order.
//
//   const JsonRecord<Board>& Board::jsonRecord() {
//       static const JsonRecord<Board> record = JsonRecord<Board>()
//           .field("id", &Board::id)
//           .field("deletedAt", &Board::deletedAt);   // std::optional: may be absent
//       return record;
//   }
template <class R>
class JsonRecord {
public:
    // What a missing, null or unreadable value does to the record.
    enum class Presence {
        // Missing or null fails the read (std::optional members: gives absent).
        required,
        // Missing or null keeps the member's default; a wrong type fails the read.
        defaulted,
        // Missing, null or unreadable: the member keeps its default.
        lenient,
    };

    template <class T, class Codec = JsonCodec<T>>
    JsonRecord&& field(const char* key, T R::*member, Presence presence = Presence::required) &&
    {
        add<T, Codec>(key, member, presence);
        return std::move(*this);
    }

    // An optional member: missing or null gives absent. A value of the wrong type
    // fails the read, or gives absent when the field is lenient.
    template <class T, class Codec = JsonCodec<T>>
    JsonRecord&& field(const char* key, std::optional<T> R::*member,
                       Presence presence = Presence::required) &&
    {
        addOptional<T, Codec>(key, member, presence);
        return std::move(*this);
    }

    // Reads into `out`, whose members hold their defaults; false when the record
    // cannot be read. The members are walked once, each key found in the sorted
    // field table; of a repeated key the last one counts.
    bool read(const JsonElement& element, R& out) const
    {
        if (!element.isObject())
            return false;
        std::bitset<maximumFields> given;
        // A value that cannot be read fails the record only when no later
        // value of the same key replaces it.
        std::bitset<maximumFields> unreadable;
        const bool ok = element.forEachMember([&](std::string_view key, const JsonElement& value) {
            const auto at = std::lower_bound(
                m_fields.begin(), m_fields.end(), key,
                [](const Field& field, std::string_view name) { return field.key < name; });
            if (at == m_fields.end() || at->key != key)
                return true;
            const auto index = static_cast<std::size_t>(at - m_fields.begin());
            given.set(index, !value.isNull());
            unreadable.set(index, !value.isNull() && !at->read(&value, out));
            return true;
        });
        if (!ok || unreadable.any())
            return false;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (!given.test(i) && !m_fields[i].read(nullptr, out))
                return false;
        }
        return true;
    }

    // Field by field over the declared fields, canonically equivalent texts
    // being equal; a record whose every member is declared here can define its
    // == with it.
    bool equal(const R& a, const R& b) const
    {
        return std::all_of(m_fields.begin(), m_fields.end(),
                           [&](const Field& field) { return field.equal(a, b); });
    }

    // `theirs` with every member that `ours` changed from `base` taken from
    // `ours`: two writers' changes of different members both kept.
    R laidOver(const R& base, const R& ours, R theirs) const
    {
        for (const Field& field : m_fields) {
            if (!field.equal(base, ours))
                field.copy(ours, theirs);
        }
        return theirs;
    }

    void write(JsonWriter& writer, const R& value) const
    {
        writer.beginObject();
        for (const Field& field : m_fields)
            field.write(writer, value);
        writer.endObject();
    }

private:
    static constexpr std::size_t maximumFields = 128;

    // `read` takes the member's value, or nullptr when it is missing or null.
    struct Field {
        std::string key;
        std::function<bool(const JsonElement*, R&)> read;
        std::function<void(JsonWriter&, const R&)> write;
        std::function<bool(const R&, const R&)> equal;
        std::function<void(const R& from, R& to)> copy;
    };

    template <class T, class Codec>
    void add(const char* key, T R::*member, Presence presence)
    {
        std::string name(key);
        insert({name,
                [member, presence](const JsonElement* value, R& out) {
                    if (!value)
                        return presence != Presence::required;
                    T read{};
                    if (!Codec::read(*value, read))
                        return presence == Presence::lenient;
                    out.*member = std::move(read);
                    return true;
                },
                [key = JsonWriter::Key(QString::fromStdString(name)), member](JsonWriter& writer, const R& value) {
                    writer.key(key);
                    Codec::write(writer, value.*member);
                },
                memberEqual(member), memberCopy(member)});
    }

    template <class T, class Codec>
    void addOptional(const char* key, std::optional<T> R::*member, Presence presence)
    {
        std::string name(key);
        insert({name,
                [member, presence](const JsonElement* value, R& out) {
                    if (!value) {
                        out.*member = std::nullopt;
                        return true;
                    }
                    T read{};
                    if (!Codec::read(*value, read)) {
                        out.*member = std::nullopt;
                        return presence == Presence::lenient;
                    }
                    out.*member = std::move(read);
                    return true;
                },
                [key = JsonWriter::Key(QString::fromStdString(name)), member](JsonWriter& writer, const R& value) {
                    if (!(value.*member))
                        return;
                    writer.key(key);
                    Codec::write(writer, *(value.*member));
                },
                memberEqual(member), memberCopy(member)});
    }

    template <class T>
    static std::function<bool(const R&, const R&)> memberEqual(T R::*member)
    {
        return [member](const R& a, const R& b) { return CanonicalEquality::equal(a.*member, b.*member); };
    }

    template <class T>
    static std::function<void(const R&, R&)> memberCopy(T R::*member)
    {
        return [member](const R& from, R& to) { to.*member = from.*member; };
    }

    void insert(Field field)
    {
        Q_ASSERT(m_fields.size() < maximumFields);
        const auto at = std::upper_bound(
            m_fields.begin(), m_fields.end(), field.key,
            [](const std::string& key, const Field& other) { return key < other.key; });
        m_fields.insert(at, std::move(field));
    }

    std::vector<Field> m_fields;
};
