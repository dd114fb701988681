#pragma once

#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Storage/StoreLock.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One folder holding one JSON file per collection, "<name>.json". Every write
// replaces its whole file atomically, so a reader in another program sees the
// old file or the new one, never a part. The store keeps no state but its folder.
class JSONFileStore {
public:
    // A store file larger than this is refused rather than read, and a write
    // that would make one larger is refused too: 10,000 vanels take about 7 MB.
    static constexpr qint64 maximumFileSize = 64 * 1024 * 1024;
    static const QString appGroup;
    static const QString folderName;
    static const char* const folderVariable;

    // Without a folder, the program's own older store folder (not created here).
    explicit JSONFileStore(std::optional<QString> directory = std::nullopt);

    const QString& directory() const { return m_directory; }
    qint64 maximumSize() const { return m_maximumSize; }
    // A smaller bound, for tests that cannot write 64 MiB.
    void setMaximumSize(qint64 bytes) { m_maximumSize = bytes; }
    QString filePath(const QString& name) const;

    // The folder every program shares, for the one group this build knows;
    // nothing for any other group or when the system names no data folder.
    static std::optional<JSONFileStore> sharedGroup(const QString& group);
    // The shared folder, after taking over the files it lacks from the older
    // folder; the older folder when there is no shared one.
    static JSONFileStore appStore(const QString& group);
    // The folder named by ORVALIN_STORE when that is set and not empty.
    static std::optional<JSONFileStore> fromEnvironment();

    static const QStringList& allNames();

    // Copies each named file that this folder lacks from the other store's
    // folder; an existing file is never overwritten. Returns how many it copied.
    int adoptContents(const JSONFileStore& other, const QStringList& names) const;

    // A leading UTF-8 byte-order mark, which some editors add, is dropped.
    // When the file holds exactly `known`, the answer is `known` itself,
    // sharing its data; other bytes go into the memory of `room` when it has
    // some (it is then taken).
    std::optional<QByteArray> readBytes(const QString& name, std::optional<StoreFileError>* error = nullptr,
                                        const QByteArray* known = nullptr, QByteArray* room = nullptr) const;

    template <class T>
    std::optional<T> load(const QString& name, std::optional<StoreFileError>* error = nullptr) const
    {
        const auto bytes = readBytes(name, error);
        if (!bytes)
            return std::nullopt;
        auto value = Json::decode<T>(*bytes);
        if (!value && error)
            *error = StoreFileError::undecodable;
        return value;
    }

    template <class T>
    static QByteArray encode(const T& value)
    {
        return Json::encode(value, JsonWriter::storeFile());
    }

    template <class T>
    std::optional<StoreFileError> save(const T& value, const QString& name) const
    {
        return saveBytes(encode(value), name);
    }

    // Creates the folder (0700) when needed and replaces the file (0600) in one
    // step; bytes over the bound are refused, since no program could read them.
    std::optional<StoreFileError> saveBytes(const QByteArray& bytes, const QString& name) const;

    // Runs one read-merge-write step while holding the lock that every program
    // of this folder takes for it; the step returns its own failure.
    template <class Step>
    std::optional<StoreFileError> whileLocked(Step&& step) const
    {
        if (!makeFolder())
            return StoreFileError::folderNotCreated;
        const StoreLock lock(m_directory);
        if (!lock.isHeld())
            return StoreFileError::notLocked;
        return step();
    }

    // Deletes the file; a missing file or any error is ignored.
    void remove(const QString& name) const;

    // Deletes what writers that died in the middle of a write left in the
    // folder; every write does so after its own, and each program once as it
    // starts. Returns how many files it deleted.
    int removeLeftoverWrites() const;

    // Copies a file that cannot be read to "<name>.unreadable-<time>.json", so
    // that whatever replaces it next never destroys the only copy. Returns the
    // copy's file name.
    std::optional<QString> keepAside(const QString& name, const QDateTime& at) const;

private:
    bool makeFolder() const;

    QString m_directory;
    qint64 m_maximumSize = maximumFileSize;
};
