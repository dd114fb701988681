#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

#include <sys/stat.h>

// The environment of an `orvalin` started by a test or a benchmark: the
// store, state, configuration, data and runtime folders below `home`, made
// here, and the event log on standard error. Empty when a folder could not
// be made.
inline QProcessEnvironment appHomeEnvironment(const QString& home)
{
    const QDir root(home);
    for (const char* folder : {"store", "runtime", "state", "config", "data"}) {
        if (!root.mkpath(QString::fromUtf8(folder)))
            return {};
    }
    ::chmod(QFile::encodeName(root.filePath(QStringLiteral("runtime"))).constData(), 0700);
    // A user who switched the release notes off: their sheet would come up
    // over the windows the roads type into.
    if (!root.mkpath(QStringLiteral("config/Orvalin")))
        return {};
    QFile defaults(root.filePath(QStringLiteral("config/Orvalin/Orvalin.conf")));
    if (!defaults.open(QIODevice::WriteOnly) || defaults.write("[General]\nwhatsNewDontShow=true\n") < 0)
        return {};
    defaults.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("ORVALIN_STORE"), root.filePath(QStringLiteral("store")));
    environment.insert(QStringLiteral("ORVALIN_DEBUG"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    return environment;
}
