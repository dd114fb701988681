#include "OrvalinCore/Support/BoundedRead.h"

#include <algorithm>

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
