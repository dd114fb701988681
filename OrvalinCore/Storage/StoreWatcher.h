#pragma once

#include "OrvalinCore/Support/GuardedSteps.h"

#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class QFileSystemWatcher;
class Scheduler;

// Tells a program that others wrote to the store folder: a burst of
// changes ends in one call, a quiet period after the last of them. The folder
// is watched for files replaced by a rename, as the store's own programs write
// them, and each store file for writes in place, as editors, scripts and sync
// tools may make them. A folder that cannot be watched (missing, no
// permission) leaves the watcher idle, without a word.
class StoreWatcher {
public:
    static constexpr std::chrono::milliseconds quietPeriod{400};

    StoreWatcher(const QString& directory, std::function<void()> onChange, Scheduler& scheduler);
    ~StoreWatcher();
    StoreWatcher(const StoreWatcher&) = delete;
    StoreWatcher& operator=(const StoreWatcher&) = delete;

    // False once the folder is gone: a folder made again is not followed.
    bool isWatching() const;

private:
    void changed();
    void watchStoreFiles();

    QString m_directory;
    std::function<void()> m_onChange;
    GuardedSteps m_pending;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    // The file each watched path named when its watch was made.
    std::map<QString, quint64> m_watchedFiles;
};
