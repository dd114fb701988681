#pragma once

#include "Platform/CloudKeyValueStore.h"

#include <QString>

// The shared key-value store kept in a folder that the user chooses and that
// their own file-sync tool carries between computers: one file per key, so two
// computers writing different keys never touch the same file. A file names its
// key both in its name and in its first line; copies that sync tools leave
// beside a file (conflict copies, half-written temporaries) name a key they are
// not, and are ignored.
class FolderKeyValueStore final : public CloudKeyValueStore {
public:
    // A value larger than this is not read.
    static constexpr qsizetype maximumValueSize = 1024 * 1024;
    // Longer keys would make file names that file systems refuse.
    static constexpr qsizetype maximumKeyFileNameLength = 200;

    // An empty folder is no folder chosen.
    explicit FolderKeyValueStore(QString folder);

    const QString& folder() const { return m_folder; }
    // The user chose another folder (empty: none); later calls use it.
    void setFolder(QString folder);

    std::optional<QByteArray> data(const QString& key) const override;
    // Writes at once, atomically, readable by the user alone.
    void set(const std::optional<QByteArray>& value, const QString& key) override;
    QStringList keys() const override;
    bool flush() override;

    // A folder is chosen, exists and can be written.
    bool isAvailable() const override;
    // Every build can sync through a folder.
    bool hasEntitlement() const override { return true; }

    // The file name that holds `key`: the key's UTF-8 percent-encoded, a leading
    // "." too, so that no key makes a hidden or special name.
    static QString fileName(const QString& key);

private:
    // The key named by a file's name, when that name is one `fileName` makes.
    static std::optional<QString> keyOf(const QString& fileName);
    // The value of the file, when its first line names the key of its file name.
    std::optional<QByteArray> readValue(const QString& fileName, bool headerOnly) const;

    QString m_folder;
    bool m_failedSinceFlush = false;
};
