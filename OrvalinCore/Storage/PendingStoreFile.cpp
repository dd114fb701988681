/*
 * Replaces a store file by way of a second file beside it, using Linux calls directly. create
 * opens and locks the new file, write fills and syncs it, and replaceTarget gives it a name if it
 * has none and renames it over the target. The open descriptor carries the lock for the object's
 * whole life, which is how removeLeftovers tells a working writer from a dead one.
 */
#include "OrvalinCore/Storage/PendingStoreFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

const QByteArray PendingStoreFile::marker(".writing-");

namespace {

constexpr int mostNameAttempts = 100;

// "/a/b.json" gives "/a", "/b.json" gives "/", and a bare "b.json" gives ".".
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray randomSuffix()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(PendingStoreFile::randomLength, Qt::Uninitialized);
    // The size less one leaves out the closing null byte, so only letters and digits are picked
    // and isPendingName will know the name again.
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

bool isLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Tries for the lock without waiting; only an interrupted call is repeated. A flock lock belongs
// to the opened file, so a second open of the same file is refused even within one process.
bool lockedNow(int descriptor)
{
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool writeAll(int file, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take only part of the bytes, so the loop goes on from where it stopped. A
        // result of zero counts as failure, or the loop might never end.
        const ssize_t written = ::write(file, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

// An unnamed file is given its name through /proc: linking it by descriptor
// alone needs a privilege a user does not have.
QByteArray descriptorPath(int descriptor)
{
    return "/proc/self/fd/" + QByteArray::number(descriptor);
}

bool canNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// A pending file whose lock is free was left by a writer that died; it is
// deleted only when its name still leads to the file that was found free.
bool removeIfLeft(int folder, const char* name)
{
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a pipe
    // that bears such a name.
    const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    // The name is looked up again after the lock is won, because its writer may have renamed the
    // file and ended between the open and the lock. Device and inode must match before the name is
    // deleted.
    const bool left = ::fstat(file, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid()
        && lockedNow(file) && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    const bool removed = left && ::unlinkat(folder, name, 0) == 0;
    ::close(file);
    return removed;
}

} // namespace

PendingStoreFile::PendingStoreFile(int descriptor, QByteArray targetPath, QByteArray pendingPath)
    : m_descriptor(descriptor), m_targetPath(std::move(targetPath)), m_pendingPath(std::move(pendingPath))
{
}

// The source is left with no descriptor and marked as replaced, so its destructor neither closes
// the file nor deletes the pending name that now belongs to this object.
PendingStoreFile::PendingStoreFile(PendingStoreFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_targetPath(std::move(other.m_targetPath))
    , m_pendingPath(std::move(other.m_pendingPath))
    , m_replaced(std::exchange(other.m_replaced, true))
{
}

PendingStoreFile::~PendingStoreFile()
{
    // The name goes before the descriptor is closed, while the lock is still held. After a
    // successful rename it is left alone, as the file now lives under the target's name.
    if (!m_replaced && !m_pendingPath.isEmpty())
        ::unlink(m_pendingPath.constData());
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<PendingStoreFile> PendingStoreFile::create(const QByteArray& targetPath)
{
    if (canNameUnnamedFiles()) {
        const int unnamed = ::open(folderOf(targetPath).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (unnamed >= 0) {
            if (lockedNow(unnamed))
                return PendingStoreFile(unnamed, targetPath, {});
            ::close(unnamed);
        }
    }
    // Where the file system makes no unnamed files, the name comes at once
    // and the lock straight after.
    for (int attempt = 0; attempt < mostNameAttempts; ++attempt) {
        QByteArray pending = targetPath + marker + randomSuffix();
        const int named =
            ::open(pending.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (named >= 0) {
            lockedNow(named);
            return PendingStoreFile(named, targetPath, std::move(pending));
        }
        // Only a name already taken is worth another try; other errors would meet the next name
        // too.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

bool PendingStoreFile::write(const QByteArray& bytes)
{
    // fchmod sets the mode exactly, whatever the umask took away at creation. The sync must come
    // before the rename, or a crash could leave the target's name on a file whose bytes never
    // reached the disk.
    return ::fchmod(m_descriptor, S_IRUSR | S_IWUSR) == 0 && writeAll(m_descriptor, bytes)
        && ::fdatasync(m_descriptor) == 0;
}

bool PendingStoreFile::takePendingName()
{
    if (!m_pendingPath.isEmpty())
        return true;
    const QByteArray self = descriptorPath(m_descriptor);
    for (int attempt = 0; attempt < mostNameAttempts; ++attempt) {
        QByteArray pending = m_targetPath + marker + randomSuffix();
        // AT_SYMLINK_FOLLOW makes the link lead to the open file and not to the /proc entry.
        // linkat never overwrites, so a taken name fails with EEXIST and a new suffix is drawn.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, pending.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_pendingPath = std::move(pending);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool PendingStoreFile::replaceTarget()
{
    if (!takePendingName())
        return false;
    // The pending name is on the same file system as the target, so rename swaps the file in one
    // step. If it fails, the destructor deletes the pending name.
    if (::rename(m_pendingPath.constData(), m_targetPath.constData()) != 0)
        return false;
    m_replaced = true;
    return true;
}

bool PendingStoreFile::isPendingName(QByteArrayView name)
{
    // The tail is 9 + 6 = 15 bytes. A name must be longer than that, so ".writing-abcdef" with no
    // target name before it does not count.
    const qsizetype tail = marker.size() + randomLength;
    if (name.size() <= tail || name.sliced(name.size() - tail, marker.size()) != QByteArrayView(marker))
        return false;
    for (const char c : name.last(randomLength)) {
        if (!isLetterOrDigit(c))
            return false;
    }
    return true;
}

int PendingStoreFile::removeLeftovers(const QString& folder)
{
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (isPendingName(entry->d_name) && removeIfLeft(::dirfd(directory), entry->d_name))
            ++removed;
    }
    ::closedir(directory);
    return removed;
}
