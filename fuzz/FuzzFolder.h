#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// One temporary folder for the whole run, emptied before each input so that
// every input starts from the same files. In memory where the system offers
// it: every store write syncs its file, which on a disk costs most of a run.
class FuzzFolder {
public:
    const QString& emptied()
    {
        QDir(m_path).removeRecursively();
        QDir().mkpath(m_path);
        return m_path;
    }

private:
    static QString pattern()
    {
        const QString memory = QStringLiteral("/dev/shm");
        const QString parent = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
        return parent + QStringLiteral("/orvalin-fuzz-XXXXXX");
    }

    QTemporaryDir m_dir{pattern()};
    QString m_path = m_dir.filePath(QStringLiteral("store"));
};
