/*
 * Watches the store folder and its *.json files and folds their signals into one delayed call.
 * Either signal first brings the file watches up to date, then restarts the quiet period, and the
 * end of that period runs the callback.
 */
#include "OrvalinCore/Storage/StoreWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>

#include <sys/stat.h>

StoreWatcher::StoreWatcher(const QString& directory, std::function<void()> onChange, Scheduler& scheduler)
    : m_directory(directory)
    , m_onChange(std::move(onChange))
    , m_pending(scheduler)
    , m_watcher(std::make_unique<QFileSystemWatcher>())
{
    // Without a watch on the folder nothing is connected, so the callback never runs and
    // isWatching answers false.
    if (!m_watcher->addPath(directory))
        return;
    watchStoreFiles();
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(), [this] {
        watchStoreFiles();
        changed();
    });
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(), [this] {
        watchStoreFiles();
        changed();
    });
}

StoreWatcher::~StoreWatcher() = default;

bool StoreWatcher::isWatching() const
{
    return m_watcher->directories().contains(m_directory);
}

// A file replaced by a rename is a new file under the old name; a watch
// follows the old one, which may linger while someone holds it open.
void StoreWatcher::watchStoreFiles()
{
    const QDir folder(m_directory);
    const QStringList watched = m_watcher->files();
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        struct stat file {};
        if (::stat(QFile::encodeName(path).constData(), &file) != 0)
            continue;
        const auto seen = m_watchedFiles.find(path);
        if (watched.contains(path) && seen != m_watchedFiles.end() && seen->second == file.st_ino)
            continue;
        if (watched.contains(path))
            m_watcher->removePath(path);
        // The inode is noted only once the watch is made, so a refused watch is tried again at the
        // next signal.
        if (m_watcher->addPath(path))
            m_watchedFiles[path] = file.st_ino;
    }
}

void StoreWatcher::changed()
{
    // Each change drops the waiting call: with changes at 0 and 300 ms the callback runs once, at
    // about 700 ms.
    m_pending.cancel();
    m_pending.after(quietPeriod, [this] {
        if (m_onChange)
            m_onChange();
    });
}
