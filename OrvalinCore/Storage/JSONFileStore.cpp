#include "OrvalinCore/Storage/JSONFileStore.h"

#include "OrvalinCore/Storage/FilePermissions.h"
#include "OrvalinCore/Storage/PendingStoreFile.h"
#include "OrvalinCore/Support/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {
using FilePermissions::ownerOnly;

QString joined(const QString& folder, const QString& child)
{
    return QDir::cleanPath(folder + u'/' + child);
}

// The app's own older store lives in its state folder, apart from the shared one.
QString olderStoreFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = joined(QDir::homePath(), QStringLiteral(".local/state"));
    return joined(state, JSONFileStore::folderName);
}

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// The new content is written and synced apart from the target, then renamed
// over it, in the few calls the floor makes: QSaveFile asks the same
// questions of the target several times over and links its unnamed file
// twice, first to a name that always exists. Nothing for a target that is
// there but no plain file (a link, say): QSaveFile decides those as before.
std::optional<bool> replacedPlainFile(const QByteArray& path, const QByteArray& bytes)
{
    struct stat target;
    if (::lstat(path.constData(), &target) == 0) {
        if (!S_ISREG(target.st_mode))
            return std::nullopt;
        if (::access(path.constData(), W_OK) != 0)
            return false;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }
    auto pending = PendingStoreFile::create(path);
    return pending && pending->write(bytes) && pending->replaceTarget();
}
} // namespace

const QString JSONFileStore::appGroup = QStringLiteral("QK7RTN2LPA.group.com.orvalin");
const QString JSONFileStore::folderName = QStringLiteral("Orvalin");
const char* const JSONFileStore::folderVariable = "ORVALIN_STORE";

JSONFileStore::JSONFileStore(std::optional<QString> directory)
    : m_directory(directory ? QDir::cleanPath(*directory) : olderStoreFolder())
{
}

QString JSONFileStore::filePath(const QString& name) const
{
    return joined(m_directory, name + QStringLiteral(".json"));
}

std::optional<JSONFileStore> JSONFileStore::sharedGroup(const QString& group)
{
    if (group != appGroup)
        return std::nullopt;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return std::nullopt;
    return JSONFileStore(joined(data, folderName));
}

JSONFileStore JSONFileStore::appStore(const QString& group)
{
    auto shared = sharedGroup(group);
    if (!shared)
        return JSONFileStore();
    shared->adoptContents(JSONFileStore(), allNames());
    return *shared;
}

std::optional<JSONFileStore> JSONFileStore::fromEnvironment()
{
    const QString folder = qEnvironmentVariable(folderVariable);
    if (folder.isEmpty())
        return std::nullopt;
    // A relative folder would follow whatever the program's working folder
    // happens to be, and so name another store after a change of folder.
    return JSONFileStore(QDir(folder).absolutePath());
}

const QStringList& JSONFileStore::allNames()
{
    static const QStringList names{
        QStringLiteral("boards"),        QStringLiteral("vanels"),
        QStringLiteral("settings"),      QStringLiteral("usage"),
        QStringLiteral("app-mappings"),  QStringLiteral("capabilities"),
        QStringLiteral("subscriptions"), QStringLiteral("account"),
        QStringLiteral("sync-ledger"),   QStringLiteral("sync-ledger-icloud"),
        QStringLiteral("shared-usage"),
    };
    return names;
}

int JSONFileStore::adoptContents(const JSONFileStore& other, const QStringList& names) const
{
    makeFolder();
    int copied = 0;
    for (const QString& name : names) {
        const QString target = filePath(name);
        if (QFileInfo::exists(target))
            continue;
        const QString source = other.filePath(name);
        if (!QFileInfo::exists(source) || !QFile::copy(source, target))
            continue;
        QFile::setPermissions(target, ownerOnly);
        ++copied;
    }
    return copied;
}

std::optional<QByteArray> JSONFileStore::readBytes(const QString& name, std::optional<StoreFileError>* error,
                                                   const QByteArray* known, QByteArray* room) const
{
    const auto fail = [error](StoreFileError why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Every request of the MCP server reads every store file, most of them
    // missing: a file is opened with one call, and asked whether it is there
    // only when the call's own answer does not say.
    const QByteArray path = QFile::encodeName(filePath(name));
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        const bool missing = errno == ENOENT || ::access(path.constData(), F_OK) != 0;
        return fail(missing ? StoreFileError::missing : StoreFileError::unreadable);
    }
    struct stat status;
    const bool plain = ::fstat(file, &status) == 0 && !S_ISDIR(status.st_mode);
    if (plain && status.st_size > m_maximumSize) {
        ::close(file);
        return fail(StoreFileError::tooLarge);
    }
    std::optional<QByteArray> bytes;
    if (plain)
        bytes = known ? readUpTo(file, status.st_size, m_maximumSize, *known, room)
                      : readUpTo(file, status.st_size, m_maximumSize);
    ::close(file);
    if (!bytes)
        return fail(StoreFileError::unreadable);
    if (bytes->size() > m_maximumSize)
        return fail(StoreFileError::tooLarge);
    if (bytes->startsWith(byteOrderMark))
        bytes->remove(0, byteOrderMark.size());
    if (error)
        *error = std::nullopt;
    return bytes;
}

std::optional<StoreFileError> JSONFileStore::saveBytes(const QByteArray& bytes,
                                                       const QString& name) const
{
    if (bytes.size() > m_maximumSize)
        return StoreFileError::wouldBeTooLarge;
    if (!makeFolder())
        return StoreFileError::folderNotCreated;
    const QString path = filePath(name);
    if (const auto replaced = replacedPlainFile(QFile::encodeName(path), bytes)) {
        removeLeftoverWrites();
        return *replaced ? std::nullopt : std::optional(StoreFileError::notWritten);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return StoreFileError::notWritten;
    file.setPermissions(ownerOnly);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return StoreFileError::notWritten;
    return std::nullopt;
}

int JSONFileStore::removeLeftoverWrites() const
{
    return PendingStoreFile::removeLeftovers(m_directory);
}

void JSONFileStore::remove(const QString& name) const
{
    QFile::remove(filePath(name));
}

std::optional<QString> JSONFileStore::keepAside(const QString& name, const QDateTime& at) const
{
    const QString stamp = at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = name + QStringLiteral(".unreadable-") + stamp;
    QString copyName = base + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(joined(m_directory, copyName)); ++n)
        copyName = base + u'-' + QString::number(n) + QStringLiteral(".json");
    const QString copyPath = joined(m_directory, copyName);
    if (!QFile::copy(filePath(name), copyPath))
        return std::nullopt;
    QFile::setPermissions(copyPath, ownerOnly);
    return copyName;
}

// The store folder itself is made private: it can hold the session token.
// Folders above it are created as the system does by default.
bool JSONFileStore::makeFolder() const
{
    if (QFileInfo(m_directory).isDir())
        return true;
    const QString parent = QFileInfo(m_directory).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray path = QFile::encodeName(m_directory);
    // Another program may make the folder at the same moment; a file of that
    // name is no folder, though.
    return ::mkdir(path.constData(), S_IRWXU) == 0 || QFileInfo(m_directory).isDir();
}
