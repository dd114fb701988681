#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>

// Starts `orvalin` in `app` (its environment set) and reads what it logs
// until its "started" line, for at most half a minute; what it logged so far.
inline QByteArray startUntilStartedLine(QProcess& app)
{
    app.setReadChannel(QProcess::StandardError);
    app.start(QStringLiteral(ORVALIN_APP_PROGRAM), {});
    QByteArray log;
    const QDeadlineTimer deadline(30'000);
    while (!log.contains("[orvalin] started ") && !deadline.hasExpired() && app.state() != QProcess::NotRunning) {
        app.waitForReadyRead(100);
        log += app.readAllStandardError();
    }
    return log;
}
