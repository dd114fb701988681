#include "OrvalinCore/Storage/StoreLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

const QString StoreLock::fileName = QStringLiteral("store.lock");

namespace {
int openLockFile(const QString& directory)
{
    const QByteArray path = QFile::encodeName(QDir(directory).filePath(StoreLock::fileName));
    int descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // An existing lock file in a folder this program may only read still locks.
    if (descriptor < 0)
        descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    return descriptor;
}

bool lock(int descriptor, int how)
{
    int result;
    do {
        result = ::flock(descriptor, how);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// A blocking flock that gives up after `patience`; the descriptor is closed
// unless it locks. flock has no timeout of its
// own, so a helper thread waits in it; one that is given up on closes the
// descriptor when its wait ends, which lets the lock go again at once. The
// kernel wakes a blocked waiter when the lock is released, so a program
// writing back to back cannot keep the others out, as polling would let it.
bool lockWithin(int descriptor, std::chrono::milliseconds patience)
{
    struct Wait {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        bool locked = false;
        bool abandoned = false;
    };
    const auto wait = std::make_shared<Wait>();
    std::thread([wait, descriptor] {
        const bool locked = lock(descriptor, LOCK_EX);
        const std::lock_guard guard(wait->mutex);
        if (wait->abandoned) {
            ::close(descriptor);
            return;
        }
        wait->locked = locked;
        wait->done = true;
        wait->ended.notify_one();
    }).detach();
    std::unique_lock guard(wait->mutex);
    if (!wait->ended.wait_for(guard, patience, [&] { return wait->done; })) {
        wait->abandoned = true;
        return false;
    }
    if (!wait->locked)
        ::close(descriptor);
    return wait->locked;
}
} // namespace

StoreLock::StoreLock(const QString& directory)
{
    const int descriptor = openLockFile(directory);
    if (descriptor < 0)
        return;
    if (lock(descriptor, LOCK_EX | LOCK_NB)) {
        m_descriptor = descriptor;
        return;
    }
    if (errno != EWOULDBLOCK) {
        ::close(descriptor);
        return;
    }
    // From here the wait owns the descriptor: it closes it unless it locks.
    if (lockWithin(descriptor, patience))
        m_descriptor = descriptor;
}

StoreLock::~StoreLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}
