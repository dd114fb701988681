#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The new content of a store file on its way to replacing the file: written
// and synced apart from it, then renamed over it in one step. Its writer holds
// it locked (flock) from before it has a name until the writer ends, so a
// file of its pattern that no one holds was left by a writer that died, and
// removeLeftovers() may delete it: killed mid-write, a writer would otherwise
// leave a copy of records the user has since deleted beside the store for
// good.
class PendingStoreFile {
public:
    // "vanels.json.writing-" and six letters or digits.
    static const QByteArray marker;
    static constexpr int randomLength = 6;

    // An unnamed file in the target's folder where the file system offers
    // one; nothing when no file can be made there.
    static std::optional<PendingStoreFile> create(const QByteArray& targetPath);
    ~PendingStoreFile();
    PendingStoreFile(PendingStoreFile&& other) noexcept;
    PendingStoreFile& operator=(PendingStoreFile&&) = delete;
    PendingStoreFile(const PendingStoreFile&) = delete;
    PendingStoreFile& operator=(const PendingStoreFile&) = delete;

    // Writes all of the bytes (owner only) and syncs them.
    bool write(const QByteArray& bytes);
    // Gives the file its pending name beside the target, when it has none
    // yet: the last step before the rename.
    bool takePendingName();
    // Takes the pending name and renames the file over the target. On
    // failure the pending name is removed again.
    bool replaceTarget();

    // The name the file has now: empty while it is unnamed.
    const QByteArray& pendingPath() const { return m_pendingPath; }

    // Deletes the pending files in the folder whose writers are gone: plain
    // files of this user's with the pattern's name that no one holds locked.
    // Returns how many it deleted.
    static int removeLeftovers(const QString& folder);
    // Whether a file name has the pattern of a pending file.
    static bool isPendingName(QByteArrayView name);

private:
    PendingStoreFile(int descriptor, QByteArray targetPath, QByteArray pendingPath);

    int m_descriptor = -1;
    QByteArray m_targetPath;
    QByteArray m_pendingPath;
    bool m_replaced = false;
};
