#pragma once

#include "OrvalinCore/Support/Log.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The log lines written while in scope, whether or not the log is on.
class LogLines {
public:
    LogLines()
    {
        Log::setTap([this](const QByteArray& line) { m_lines << QString::fromUtf8(line).trimmed(); });
    }
    ~LogLines() { Log::setTap({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool has(const QString& line) const { return m_lines.contains(line); }

private:
    QStringList m_lines;
};
