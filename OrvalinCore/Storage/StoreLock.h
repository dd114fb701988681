#pragma once

#include <QString>

#include <chrono>

// The advisory lock that every program of the store takes around one
// read-merge-write of one file: flock on a lock file in the store folder. The
// kernel drops it when the holder exits or dies, so a crash never leaves the
// store locked. Not re-entrant: a second lock on the same folder in the same
// program waits for the first, like any other holder.
class StoreLock {
public:
    static const QString fileName;
    // A holder only keeps the lock for one file write; waiting longer than
    // this means a stuck program, and the write is refused rather than hung.
    static constexpr std::chrono::milliseconds patience{10000};

    // Waits for the lock on the folder, which must exist.
    explicit StoreLock(const QString& directory);
    ~StoreLock();

    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool isHeld() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};
