#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a short-lived program printed, or nothing when it did not end in time.
inline QString programOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10'000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
