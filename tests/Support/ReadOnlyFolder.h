#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Makes a folder refuse new files while in scope (a full or read-only disk, as
// far as the store can tell), or a file refuse to be written or replaced. Root ignores modes, so for root the folder is
// also marked immutable, which ext4 and most disk file systems honour even for
// root; `holds()` says whether this machine's temporary folder can be shut so.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        setImmutable(m_path, true);
    }
    ~ReadOnlyFolder()
    {
        setImmutable(m_path, false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    static bool holds()
    {
        static const bool refuses = [] {
            QTemporaryDir probe;
            if (!probe.isValid())
                return false;
            ReadOnlyFolder shut(probe.path());
            QFile file(probe.filePath(QStringLiteral("probe")));
            return !file.open(QIODevice::WriteOnly);
        }();
        return refuses;
    }

private:
    static void setImmutable(const QString& path, bool immutable)
    {
        if (::geteuid() != 0)
            return;
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (descriptor < 0)
            return;
        int flags = 0;
        if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        ::close(descriptor);
    }

    QString m_path;
};
