/*
 * Keeps test files below one temporary folder, under names relative to it.
 */
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TemporaryFolder::TemporaryFolder() = default;

void TemporaryFolder::write(const QString& name, const QByteArray& contents) const
{
    const QString path = filePath(name);
    // A name such as "a/b.txt" needs its parent folder first, because opening a file for writing
    // does not create folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

QByteArray TemporaryFolder::read(const QString& name) const
{
    QFile file(filePath(name));
    // A missing file reads as empty bytes, just as an empty file does; exists() tells the two
    // apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TemporaryFolder::exists(const QString& name) const
{
    return QFileInfo::exists(filePath(name));
}
