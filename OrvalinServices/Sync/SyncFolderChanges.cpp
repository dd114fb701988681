/*
 * Boils the folder's file list down to one byte string and compares it with the last one kept
 * whenever the watcher reports, calling back only on a difference.
 */
#include "OrvalinServices/Sync/SyncFolderChanges.h"

#include <QDir>
#include <QFileInfo>

SyncFolderChanges::SyncFolderChanges(const QString& folder, std::function<void()> onChange, Scheduler& scheduler)
    : m_folder(folder)
    , m_onChange(std::move(onChange))
    , m_seen(state())
    , m_watcher(folder, [this] { heard(); }, scheduler)
{
}

void SyncFolderChanges::seen()
{
    m_seen = state();
}

void SyncFolderChanges::heard()
{
    const QByteArray now = state();
    if (now == m_seen)
        return;
    // Kept before the callback runs: a `seen()` made from inside it then has the last word.
    m_seen = now;
    if (m_onChange)
        m_onChange();
}

QByteArray SyncFolderChanges::state() const
{
    QByteArray state;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files) {
        // The zero byte cannot occur in a file name, so neighbouring fields never run together.
        state += file.fileName().toUtf8() + '\0' + QByteArray::number(file.size()) + '\0'
            + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return state;
}
