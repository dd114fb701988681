#include "OrvalinCore/Storage/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString stateHome()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

QString RuntimeFolder::base()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir::cleanPath(runtime);
    return QDir::cleanPath(stateHome() + QStringLiteral("/Orvalin/runtime"));
}

QString RuntimeFolder::path(const QString& name)
{
    return QDir(base()).filePath(name);
}

std::optional<QString> RuntimeFolder::prepare(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // The parents are made as usual; the folder itself is made closed, so
    // that it is never open to others for a moment.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath())
        || (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)) {
        return QStringLiteral("Orvalin could not make the folder %1 (%2).")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is not a folder, so Orvalin cannot keep its files there. Remove it, or set "
                              "XDG_RUNTIME_DIR to a folder of your own.")
            .arg(folder);
    if (info.st_uid != ::getuid())
        return QStringLiteral("The folder %1 belongs to another user (%2), so Orvalin cannot keep its files "
                              "there. Remove it, or set XDG_RUNTIME_DIR to a folder of your own.")
            .arg(folder)
            .arg(info.st_uid);
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return QStringLiteral("Orvalin could not close the folder %1 to other users.").arg(folder);
    return std::nullopt;
}
