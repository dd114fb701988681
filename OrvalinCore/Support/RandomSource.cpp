/*
 * Serves random bytes from OpenSSL through one shared source, made at first use.
 */
#include "OrvalinCore/Support/RandomSource.h"

#include <QtGlobal>

#include <openssl/rand.h>

#include <limits>

RandomSource& RandomSource::system()
{
    static SystemRandomSource source;
    return source;
}

QByteArray SystemRandomSource::bytes(qsizetype count)
{
    if (count <= 0)
        return {};
    Q_ASSERT(count <= std::numeric_limits<int>::max());
    // The buffer starts with unset contents, so it may be returned only once RAND_bytes has
    // reported 1.
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        qFatal("The system's secure random generator failed");
    return out;
}
