#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Writes a desktop entry at a path below the "applications" folder of an XDG
// data folder, making the folders on the way.
inline void writeApplicationEntry(const QString& dataFolder, const QString& relativePath, const QByteArray& text)
{
    const QString path = dataFolder + QStringLiteral("/applications/") + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
