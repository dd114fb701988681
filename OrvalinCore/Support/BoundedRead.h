#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// Reads an open file up to one byte past `bound`, so that the caller sees a
// file that is too large, even one that grew after its size was asked. Answers
// none when the read fails.
std::optional<QByteArray> readUpTo(QFile& file, qint64 bound);

// The same for a file open for reading at descriptor `file`, of the `size` the
// caller found, with the system's own reads: none of QFile's questions of it.
std::optional<QByteArray> readUpTo(int file, qint64 size, qint64 bound);

// The same, answering `known` itself (shared, nothing allocated) when the
// file holds exactly its bytes: a large file read again unchanged is compared
// piece by piece in a small buffer, not copied into fresh memory every time.
// Other bytes are read into the memory of `room`, when given and it has some
// (it is then taken), rather than fresh memory.
std::optional<QByteArray> readUpTo(int file, qint64 size, qint64 bound, const QByteArray& known,
                                   QByteArray* room = nullptr);
