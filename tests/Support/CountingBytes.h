#pragma once

#include <QByteArray>

// `count` bytes counting up from `from` (wrapping at 256): keys, nonces and
// secrets that a test can write down.
inline QByteArray counting(int from, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>(from + i));
    return out;
}
