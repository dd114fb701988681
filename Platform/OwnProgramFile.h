#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

// The app's program, and the `orvalin` command users run, which answers what
// it can alone and starts the app's program for the rest.
inline const QString appProgramName = QStringLiteral("orvalin-app");
inline const QString appCommandName = QStringLiteral("orvalin");
// The app's id on the desktop: its desktop entry's name, what Qt names its
// windows by, and what the portals know it as. Portals take only a
// reverse-DNS name (GNOME binds no shortcut for any other).
inline const QString appDesktopID = QStringLiteral("com.orvalin.Orvalin");

// A file of ours for the program in `folder`: beside it as built, or in its
// library folder once installed.
inline QString ownFileFrom(const QString& folder, const QString& name)
{
    const QString built = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(folder + QStringLiteral("/../lib/orvalin/") + name);
}

// A file of ours that this program loads or starts.
inline QString ownProgramFile(const QString& name)
{
    return ownFileFrom(QCoreApplication::applicationDirPath(), name);
}

// The command for the app's program in `folder`: beside it as built, in the
// programs' folder once installed (the app's program in lib/orvalin).
inline QString appCommandFrom(const QString& folder)
{
    const QString built = folder + QLatin1Char('/') + appCommandName;
    if (QFileInfo::exists(built))
        return built;
    return QDir::cleanPath(folder + QStringLiteral("/../../bin/") + appCommandName);
}

// What users run to start this program again: the command for the app's
// program, and any other program (a test's) itself.
inline QString ownCommandFile()
{
    const QFileInfo self(QCoreApplication::applicationFilePath());
    return self.fileName() == appProgramName ? appCommandFrom(self.path()) : self.filePath();
}
