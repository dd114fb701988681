#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <optional>

#include <sys/types.h>

// Data handed between programs through a pipe, as the clipboard protocols do.
class PipeData {
public:
    // Reads a pipe to its end within the deadline and the size bound.
    static std::optional<QByteArray> readToEnd(int fd, QDeadlineTimer deadline, qsizetype bound);
    // One write; a reader that closes its end early must not end the app:
    // the write's SIGPIPE is held back and taken away, leaving its EPIPE.
    static ssize_t writeHoldingBackSigpipe(int fd, const char* data, std::size_t size);
    // Writes all of `data` within the deadline, however slowly the reader
    // takes it; false when it stopped reading or the deadline passed.
    static bool writeAll(int fd, const QByteArray& data, QDeadlineTimer deadline);
};
