#pragma once

#include "OrvalinCore/Support/JsonListDecode.h"
#include "OrvalinCore/Support/TextIdentity.h"

#include <QByteArray>
#include <QString>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Store files decoded by earlier repositories of one program, each kept with
// the bytes it was decoded from. A file is decoded again whenever its bytes
// differ in any way, so a repository built from it holds exactly what a fresh
// decode gives: only the decoding is saved, never the reading. A program that
// builds a repository for every request (the MCP server) keeps one.
//
// What is worked out from decoded files alone can be kept beside them, under
// the versions of the bytes it came from: it is given back only while every
// one of those files still has those bytes.
class DecodedFiles {
public:
    // Which bytes a path's decode was kept with: the same number as long as
    // the bytes stay the same, never the same number for other bytes. No
    // version is 0.
    using Version = std::uint64_t;
    using Versions = std::vector<Version>;

    template <class T>
    std::optional<T> decode(const QString& path, const QByteArray& bytes,
                            const std::function<std::optional<T>(const QByteArray&)>& decoder)
    {
        const std::shared_ptr<const T> value = decodeShared(path, bytes, decoder);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    // The same value shared with what is kept, not copied; null when the
    // bytes do not decode.
    template <class T>
    std::shared_ptr<const T> decodeShared(const QString& path, const QByteArray& bytes,
                                          const std::function<std::optional<T>(const QByteArray&)>& decoder)
    {
        Entry& entry = m_entries[path];
        if (const auto* kept = std::any_cast<Kept<T>>(&entry.value); kept && sameBytes(entry.bytes, bytes))
            return *kept;
        return keep(entry, bytes, decoder(bytes));
    }

    // A JSON array of records, shared with what is kept; null when the bytes
    // do not decode. Records whose text is unchanged since the kept decode are
    // taken from it, sharing their data, rather than decoded again.
    template <class R>
    std::shared_ptr<const std::vector<R>> decodeList(const QString& path, const QByteArray& bytes)
    {
        using List = std::vector<R>;
        Entry& entry = m_entries[path];
        const auto* kept = std::any_cast<Kept<List>>(&entry.value);
        if (kept && sameBytes(entry.bytes, bytes))
            return *kept;
        std::vector<JsonDocument::Span> items;
        std::optional<List> value;
        if (!kept || !*kept)
            value = Json::decode<List>(bytes);
        else if (entry.made && kept->use_count() == 1)
            value = JsonListDecode<R>(entry.bytes, std::move(entry.items), const_cast<List&>(**kept)).decode(bytes, items);
        else
            value = JsonListDecode<R>(entry.bytes, std::move(entry.items), **kept).decode(bytes, items);
        const Kept<List> decoded = keep(entry, bytes, std::move(value));
        entry.items = std::move(items);
        return decoded;
    }

    // What the program itself just wrote, so that reading it back decodes
    // nothing. `value` must be what decoding `bytes` gives; it is shared, not
    // copied.
    template <class T>
    void remember(const QString& path, const QByteArray& bytes, std::shared_ptr<const T> value)
    {
        Entry& entry = m_entries[path];
        entry.bytes = bytes;
        entry.items.clear();
        entry.made = false;
        entry.value = Kept<T>(std::move(value));
        entry.version = nextVersion();
    }

    // The bytes the path's decode was last kept with; null when none was.
    // A file read again that still holds them can answer with these.
    const QByteArray* bytes(const QString& path) const
    {
        const auto found = m_entries.find(path);
        return found == m_entries.end() ? nullptr : &found->second.bytes;
    }

    // The memory of a store file's text that nothing reads any more, for the
    // next text written to take over: at megabytes, fresh memory costs more
    // to fault in than the text costs to write.
    void keepSpareText(QByteArray text)
    {
        if (text.capacity() > m_spareText.capacity() || !m_spareText.isDetached())
            m_spareText = std::move(text);
    }
    // That memory, emptied; an empty array when there is none or somebody
    // still reads it.
    QByteArray takeSpareText()
    {
        QByteArray spare = std::exchange(m_spareText, QByteArray());
        if (!spare.isDetached())
            return QByteArray();
        spare.resize(0);
        return spare;
    }

    // The version of the bytes the path's decode was last kept with; 0 when
    // none was.
    Version version(const QString& path) const
    {
        const auto found = m_entries.find(path);
        return found == m_entries.end() ? 0 : found->second.version;
    }

    // A value worked out from the files of `from` (their versions, as the
    // maker read them), kept under `name` in place of the one before.
    template <class T>
    void keepWorkedOut(const QString& name, Versions from, std::shared_ptr<const T> value)
    {
        m_workedOut[name] = {std::move(from), Kept<T>(std::move(value))};
    }

    // The value kept under `name`, when it was worked out from exactly these
    // versions.
    template <class T>
    std::shared_ptr<const T> workedOut(const QString& name, const Versions& from) const
    {
        const auto found = m_workedOut.find(name);
        if (found == m_workedOut.end() || found->second.from != from)
            return nullptr;
        return keptAs<T>(found->second.value);
    }

    // The value last kept under `name`, whatever it was worked out from: for
    // a maker that tells for itself which parts of it still hold.
    template <class T>
    std::shared_ptr<const T> lastWorkedOut(const QString& name) const
    {
        const auto found = m_workedOut.find(name);
        return found == m_workedOut.end() ? nullptr : keptAs<T>(found->second.value);
    }

private:
    // Empty when the bytes did not decode.
    template <class T>
    using Kept = std::shared_ptr<const T>;

    struct Entry {
        QByteArray bytes;
        // Where each record's text lies in `bytes`, for a list decoded with
        // them; found again when empty.
        std::vector<JsonDocument::Span> items;
        // Whether the value was made here, not shared from outside: made
        // changeable, though shared as constant, so that once nothing else
        // shares it the next decode of a list may move records out of it.
        bool made = false;
        std::any value;
        Version version = 0;
    };
    struct WorkedOut {
        Versions from;
        std::any value;
    };

    Version nextVersion() { return ++m_lastVersion; }

    template <class T>
    static Kept<T> keptAs(const std::any& value)
    {
        const auto* kept = std::any_cast<Kept<T>>(&value);
        return kept ? *kept : nullptr;
    }

    // Keeps what `bytes` decoded to as the path's new version.
    template <class T>
    Kept<T> keep(Entry& entry, const QByteArray& bytes, std::optional<T> value)
    {
        keepSpareText(std::exchange(entry.bytes, bytes));
        entry.items.clear();
        entry.made = true;
        entry.value = value ? Kept<T>(std::make_shared<T>(std::move(*value))) : Kept<T>();
        entry.version = nextVersion();
        return std::any_cast<Kept<T>>(entry.value);
    }

    std::map<QString, Entry> m_entries;
    std::map<QString, WorkedOut> m_workedOut;
    Version m_lastVersion = 0;
    QByteArray m_spareText;
};
