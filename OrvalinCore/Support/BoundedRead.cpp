#include "OrvalinCore/Support/BoundedRead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

// The buffer follows the file's size. The look for more asks for a small
// buffer: read() allocates all it asks for, and nearly always nothing follows.
std::optional<QByteArray> readUpTo(QFile& file, qint64 bound)
{
    QByteArray bytes = file.read(std::min(file.size(), bound) + 1);
    while (bytes.size() <= bound) {
        const QByteArray more = file.read(std::min<qint64>(bound + 1 - bytes.size(), 64 * 1024));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

namespace {

// One read into `into`, again when a signal broke it off.
ssize_t readSome(int file, char* into, qsizetype room)
{
    ssize_t got = 0;
    do
        got = ::read(file, into, static_cast<size_t>(room));
    while (got < 0 && errno == EINTR);
    return got;
}

// Reads on into `bytes`, which holds `length` bytes of the file so far, as far
// as one byte past `bound`.
std::optional<QByteArray> readOn(int file, QByteArray bytes, qsizetype length, qint64 bound)
{
    while (length <= bound) {
        if (length == bytes.size())
            bytes.resize(std::min<qint64>(bound + 1, length + 64 * 1024));
        const ssize_t got = readSome(file, bytes.data() + length, bytes.size() - length);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        length += got;
    }
    bytes.truncate(length);
    return bytes;
}

// Small enough to stay in the cache between the read and the comparison.
constexpr qsizetype comparedPiece = 256 * 1024;

} // namespace

std::optional<QByteArray> readUpTo(int file, qint64 size, qint64 bound)
{
    return readOn(file, QByteArray(std::min(size, bound) + 1, Qt::Uninitialized), 0, bound);
}

namespace {

// `size` bytes to read into: the memory of `room` where it has enough. Room
// too small is left, not grown: growing it copies its old text across. A new
// buffer has room to spare, so that a file a few bytes longer next time fits.
QByteArray bufferOf(qint64 size, QByteArray* room)
{
    if (!room || room->capacity() <= size) {
        QByteArray bytes;
        bytes.reserve(size + size / 64);
        bytes.resize(size);
        return bytes;
    }
    QByteArray bytes = std::exchange(*room, QByteArray());
    bytes.resize(size);
    return bytes;
}

} // namespace

std::optional<QByteArray> readUpTo(int file, qint64 size, qint64 bound, const QByteArray& known, QByteArray* room)
{
    if (size != known.size() || size > bound)
        return readOn(file, bufferOf(std::min(size, bound) + 1, room), 0, bound);
    thread_local QByteArray piece(comparedPiece, Qt::Uninitialized);
    qsizetype same = 0;
    while (true) {
        const ssize_t got = readSome(file, piece.data(), piece.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        if (got > known.size() - same || std::memcmp(piece.constData(), known.constData() + same, size_t(got)) != 0) {
            // From here the file is other bytes: what matched so far and
            // this piece are the start of a copy of its own.
            QByteArray bytes = bufferOf(std::max<qint64>(size, same + got) + 1, room);
            std::memcpy(bytes.data(), known.constData(), size_t(same));
            std::memcpy(bytes.data() + same, piece.constData(), size_t(got));
            return readOn(file, std::move(bytes), same + got, bound);
        }
        same += got;
    }
    // A file cut short while it was read holds the start of `known`.
    return same == known.size() ? known : known.first(same);
}
