#include "OrvalinCore/Support/BoundedRead.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

std::optional<QByteArray> readUpTo(int file, qint64 size, qint64 bound)
{
    QByteArray bytes(std::min(size, bound) + 1, Qt::Uninitialized);
    qsizetype length = 0;
    while (length <= bound) {
        if (length == bytes.size())
            bytes.resize(std::min<qint64>(bound + 1, length + 64 * 1024));
        const ssize_t got = ::read(file, bytes.data() + length, static_cast<size_t>(bytes.size() - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        length += got;
    }
    bytes.truncate(length);
    return bytes;
}
