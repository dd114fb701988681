/*
 * Moves whole byte arrays through a pipe, waiting in poll() before each read or write for no
 * longer than the deadline has left. Both loops start over when a signal interrupts them or the
 * pipe turns out not to be ready, and give up on other errors. The descriptors stay the caller's:
 * nothing here closes them.
 */
#include "Platform/PipeData.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

std::optional<QByteArray> PipeData::readToEnd(int fd, QDeadlineTimer deadline, qsizetype bound)
{
    QByteArray data;
    char buffer[65536];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        // A deadline that never expires has -1 left, which poll() takes as no time limit. What
        // woke it is not looked at: the read tells data, end and error apart.
        const int ready = poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return std::nullopt;
        // The end comes only when every writer has closed the pipe, and is the only way to
        // succeed; data cut off by the deadline is thrown away.
        if (got == 0)
            return data;
        // Checked before appending, so exactly `bound` bytes still pass and one more fails.
        if (data.size() + got > bound)
            return std::nullopt;
        data.append(buffer, got);
    }
}

ssize_t PipeData::writeHoldingBackSigpipe(int fd, const char* data, std::size_t size)
{
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Blocks the signal for this thread alone, which is the one a failed write sends it to.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    const ssize_t put = ::write(fd, data, size);
    const int writeError = errno;
    if (put < 0 && writeError == EPIPE) {
        // A zero timeout takes the pending signal without waiting. It must be gone before the old
        // mask returns, or it would be delivered then.
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // The calls in between may change errno, and writeAll() reads it to choose between retrying
    // and giving up.
    errno = writeError;
    return put;
}

bool PipeData::writeAll(int fd, const QByteArray& data, QDeadlineTimer deadline)
{
    qsizetype written = 0;
    while (written < data.size()) {
        pollfd waiting{fd, POLLOUT, 0};
        const int ready = poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t put = writeHoldingBackSigpipe(fd, data.constData() + written, std::size_t(data.size() - written));
        if (put < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (put <= 0)
            return false;
        // A pipe may take only part of the data; the next pass goes on from there.
        written += put;
    }
    return true;
}
