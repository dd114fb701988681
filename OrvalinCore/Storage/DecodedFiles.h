#pragma once

#include <QByteArray>
#include <QString>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// Store files decoded by earlier repositories of one program, each kept with
// the bytes it was decoded from. A file is decoded again whenever its bytes
// differ in any way, so a repository built from it holds exactly what a fresh
// decode gives: only the decoding is saved, never the reading. A program that
// builds a repository for every request (the MCP server) keeps one.
class DecodedFiles {
public:
    template <class T>
    std::optional<T> decode(const QString& path, const QByteArray& bytes,
                            const std::function<std::optional<T>(const QByteArray&)>& decoder)
    {
        Entry& entry = m_entries[path];
        if (const auto* kept = std::any_cast<Kept<T>>(&entry.value); kept && entry.bytes == bytes)
            return *kept ? std::optional<T>(**kept) : std::nullopt;
        std::optional<T> value = decoder(bytes);
        entry.bytes = bytes;
        entry.value = value ? std::make_shared<const T>(*value) : Kept<T>();
        return value;
    }

    // What the program itself just wrote, so that reading it back decodes
    // nothing. `value` must be what decoding `bytes` gives; it is shared, not
    // copied.
    template <class T>
    void remember(const QString& path, const QByteArray& bytes, std::shared_ptr<const T> value)
    {
        Entry& entry = m_entries[path];
        entry.bytes = bytes;
        entry.value = Kept<T>(std::move(value));
    }

private:
    // Empty when the bytes did not decode.
    template <class T>
    using Kept = std::shared_ptr<const T>;

    struct Entry {
        QByteArray bytes;
        std::any value;
    };

    std::map<QString, Entry> m_entries;
};
