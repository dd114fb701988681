#pragma once

#include <QFile>
#include <QString>

#include <unistd.h>

// Takes the write permission off a folder while in scope, so that nothing new
// can be written into it (a full or read-only disk, as far as the store can
// tell). Root ignores modes: where the tests run as root the folder stays
// writable, and `holds()` says so.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    static bool holds() { return ::geteuid() != 0; }

private:
    QString m_path;
};
