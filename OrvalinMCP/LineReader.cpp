/*
 * Cuts lines out of one buffer, in which `m_start` marks the first byte not yet handed out.
 * `next()` looks for a line feed and calls `fill()` when there is none; `fill()` moves the
 * remaining bytes to the front, so positions found before it no longer hold afterwards.
 */
#include "OrvalinMCP/LineReader.h"

#include <cerrno>
#include <unistd.h>

namespace {
constexpr qsizetype chunkSize = 64 * 1024;
}

LineReader::LineReader(int descriptor, qsizetype maximumLength)
    : m_descriptor(descriptor)
    , m_maximumLength(maximumLength)
{
}

bool LineReader::fill()
{
    if (m_ended)
        return false;
    // Drop what was handed out already before the buffer grows.
    if (m_start > 0) {
        m_buffer.remove(0, m_start);
        m_start = 0;
    }
    const qsizetype used = m_buffer.size();
    m_buffer.resize(used + chunkSize);
    ssize_t count;
    do {
        count = ::read(m_descriptor, m_buffer.data() + used, chunkSize);
    } while (count < 0 && errno == EINTR);
    m_buffer.resize(used + std::max<qsizetype>(count, 0));
    // End of input and a read error both end the reader for good.
    if (count <= 0)
        m_ended = true;
    return count > 0;
}

std::optional<LineReader::Line> LineReader::next()
{
    bool tooLong = false;
    qsizetype searched = m_start;
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n', searched);
        if (end >= 0) {
            // The first test keeps an empty line from looking at a byte before its own start.
            const bool carriageReturn = end > m_start && m_buffer.at(end - 1) == '\r';
            const qsizetype length = end - m_start - (carriageReturn ? 1 : 0);
            Line line;
            line.tooLong = tooLong || length > m_maximumLength;
            if (!line.tooLong)
                line.bytes = m_buffer.mid(m_start, length);
            m_start = end + 1;
            return line;
        }
        // One byte over the bound may still be the carriage return of a line end.
        if (m_buffer.size() - m_start > m_maximumLength + 1) {
            // Too long already: forget what came so far and keep looking for its end.
            tooLong = true;
            m_buffer.clear();
            m_start = 0;
        }
        // Kept relative to `m_start` across `fill()`, so bytes already searched are not searched
        // again.
        searched = m_buffer.size() - m_start;
        if (!fill()) {
            // "a\nb" still yields "b" here, while "a\n" leaves nothing. An overlong line is
            // reported even if its bytes were all dropped.
            if (m_buffer.size() == m_start && !tooLong)
                return std::nullopt;
            tooLong = tooLong || m_buffer.size() - m_start > m_maximumLength;
            Line line{tooLong ? QByteArray() : m_buffer.mid(m_start), tooLong};
            m_buffer.clear();
            m_start = 0;
            return line;
        }
        searched += m_start;
    }
}
