#pragma once

#include <QByteArray>

#include <optional>

// Reads lines from a file descriptor. A line longer than the bound (counted
// without its line end) is skipped to its end as it arrives, never held whole,
// and reported as too long.
class LineReader {
public:
    struct Line {
        // Without its line feed and a carriage return just before it.
        QByteArray bytes;
        bool tooLong = false;
    };

    static constexpr qsizetype defaultMaximumLength = 16 * 1024 * 1024;

    explicit LineReader(int descriptor, qsizetype maximumLength = defaultMaximumLength);

    // The next line; a last line without a line feed counts. Nothing once the
    // input has ended (or cannot be read) and no characters are left.
    std::optional<Line> next();

private:
    bool fill();

    int m_descriptor;
    qsizetype m_maximumLength;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    bool m_ended = false;
};
