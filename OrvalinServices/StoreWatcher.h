#pragma once

#include "OrvalinServices/GuardedSteps.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class Scheduler;

// Tells the app that other programs wrote to the store folder: a burst of
// changes ends in one call, a quiet period after the last of them. Only the
// folder itself is watched, which is enough, since every store write replaces
// its file by a rename. A folder that cannot be watched (missing, no
// permission) leaves the watcher idle, without a word.
class StoreWatcher {
public:
    static constexpr std::chrono::milliseconds quietPeriod{400};

    StoreWatcher(const QString& directory, std::function<void()> onChange, Scheduler& scheduler);
    ~StoreWatcher();
    StoreWatcher(const StoreWatcher&) = delete;
    StoreWatcher& operator=(const StoreWatcher&) = delete;

    bool isWatching() const { return m_watching; }

private:
    void changed();

    std::function<void()> m_onChange;
    GuardedSteps m_pending;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    bool m_watching = false;
};
