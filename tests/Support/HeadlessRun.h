#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A built program run as from a terminal with no desktop: no display, no
// Wayland, no platform forced on Qt and no session bus. Its standard input
// stays open, so a program that waits to read it never ends by itself.
struct HeadlessRun {
    bool finished = false;
    int status = -1;
    QString output;
    QString errors;
};

// The lines of a program's output that a terminal of 80 columns would break.
inline QStringList linesTooWide(const QString& output)
{
    QStringList wide;
    for (const QString& line : output.split(u'\n'))
        if (line.size() > 79)
            wide << line;
    return wide;
}

inline HeadlessRun runHeadless(const QString& program, const QStringList& arguments, int boundMs = 20'000)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    HeadlessRun run;
    run.finished = process.waitForStarted(boundMs) && process.waitForFinished(boundMs)
                   && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(boundMs);
    }
    run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
