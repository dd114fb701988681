#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// The most resident memory the process held since the mark (the kernel's
// VmHWM, which the mark sets back to what the process holds then), against
// what it held at the mark.
class PeakMemory {
public:
    PeakMemory()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        m_measured = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        m_atMark = statusBytes("VmRSS:").value_or(0);
    }

    // False where the kernel lets no mark be set.
    bool isMeasured() const { return m_measured && m_atMark > 0; }
    qint64 growth() const { return statusBytes("VmHWM:").value_or(0) - m_atMark; }
    // What the process holds resident now.
    static qint64 resident() { return statusBytes("VmRSS:").value_or(0); }

private:
    static std::optional<qint64> statusBytes(const QByteArray& key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return std::nullopt;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return std::nullopt;
    }

    bool m_measured = false;
    qint64 m_atMark = 0;
};
