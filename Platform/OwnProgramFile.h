#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

// A file of ours that this program loads or starts: beside it as built, or in
// its library folder once installed.
inline QString ownProgramFile(const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString built = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(built))
        return built;
    return folder + QStringLiteral("/../lib/orvalin/") + name;
}
