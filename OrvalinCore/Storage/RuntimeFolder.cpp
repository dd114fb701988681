#include "OrvalinCore/Storage/RuntimeFolder.h"

#include "OrvalinCore/Support/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

QString stateHome()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// Whoever else may write to the folder can move the app's socket and secret
// away, or put their own in their place. A folder not there yet is made
// closed when it is first used.
std::optional<QString> untrustedBecause(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    if (info.st_uid != ::getuid())
        return QStringLiteral("belongs to another user (%1)").arg(info.st_uid);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("can be written by other users");
    return std::nullopt;
}

} // namespace

QString RuntimeFolder::base()
{
    const QString fallback = QDir::cleanPath(stateHome() + QStringLiteral("/Orvalin/runtime"));
    const QString variable = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (variable.isEmpty() || !QDir::isAbsolutePath(variable))
        return fallback;
    const QString runtime = QDir::cleanPath(variable);
    const std::optional<QString> problem = untrustedBecause(runtime);
    if (!problem)
        return runtime;
    // Once for each folder refused, not at every look-up.
    static QString saidOf;
    if (std::exchange(saidOf, runtime) != runtime)
        Log::warning(QStringLiteral("XDG_RUNTIME_DIR (%1) %2, so Orvalin keeps its runtime files in %3 instead.")
                         .arg(runtime, *problem, fallback));
    return fallback;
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
