#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include <sys/stat.h>

// The environment of an `orvalin` started under a home of its own: store,
// runtime, state, configuration and data folders inside `home` (made here), on
// the X server, with the debug log on.
inline QProcessEnvironment appHomeEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir folder(home);
    for (const char* name : {"store", "runtime", "state", "config", "data"})
        folder.mkpath(QString::fromUtf8(name));
    ::chmod(QFile::encodeName(folder.filePath(QStringLiteral("runtime"))).constData(), 0700);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("ORVALIN_STORE"), folder.filePath(QStringLiteral("store")));
    environment.insert(QStringLiteral("ORVALIN_DEBUG"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    return environment;
}
