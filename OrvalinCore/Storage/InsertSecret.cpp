/*
 * Creates, reads back and checks a random secret kept as hex text in a private file, and builds
 * the link that carries it. make writes a temporary file and renames it into place; read accepts
 * only text of the form make produces. matches then compares a given secret with the expected one.
 */
#include "OrvalinCore/Storage/InsertSecret.h"

#include "OrvalinCore/Storage/RuntimeFolder.h"
#include "OrvalinCore/Support/Crypto.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two lowercase hex digits per byte: 32 bytes give 64 digits, and uppercase is refused.
bool isSecretText(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{%1}$").arg(InsertSecret::byteCount * 2));
    return hex.match(text).hasMatch();
}

} // namespace

QString InsertSecret::folder()
{
    return RuntimeFolder::path(QStringLiteral("Orvalin"));
}

// The secret goes to a new file that only this user can read, which then
// takes the secret's name: whatever was planted under that name (a link to
// another file, say) is replaced, never written through.
std::optional<QString> InsertSecret::make(const QString& folder, RandomSource& random)
{
    if (folder.isEmpty() || RuntimeFolder::prepare(folder))
        return std::nullopt;
    const QString secret = QString::fromLatin1(random.bytes(byteCount).toHex());
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + fileName + QStringLiteral("-XXXXXX"));
    // mkostemp fills in the X's in place, so temporary then holds the real name that rename and
    // unlink need. Sharing the target's folder keeps the rename within one file system.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const QByteArray bytes = secret.toLatin1();
    // A short write counts as failure, and the sync comes before the rename so the final name does
    // not appear ahead of its contents.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()
        && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const QByteArray target = QFile::encodeName(folder + u'/' + fileName);
    if (!written || !closed || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return std::nullopt;
    }
    return secret;
}

// Only a regular file of this user's, reached without following a link.
std::optional<QString> InsertSecret::read(const QString& folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(folder + u'/' + fileName);
    // O_NONBLOCK keeps a FIFO under this name from hanging the open; the S_ISREG check then turns
    // it away.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // One byte more than the 64 digits: a trailing newline is trimmed off, while a 65th digit
    // makes the text fail the check.
    char buffer[byteCount * 2 + 1];
    ssize_t count = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid())
        count = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (count < 0)
        return std::nullopt;
    const QString text = QString::fromLatin1(buffer, count).trimmed();
    if (!isSecretText(text))
        return std::nullopt;
    return text;
}

QUrl InsertSecret::insertLink(const QUuid& vanelID, const QString& secret)
{
    QUrl link;
    link.setScheme(QStringLiteral("orvalin"));
    link.setHost(QStringLiteral("insert"));
    QUrlQuery query;
    query.addQueryItem(queryKey, secret);
    link.setQuery(query);
    link.setFragment(vanelID.toString(QUuid::WithoutBraces).toUpper());
    return link;
}

bool InsertSecret::matches(const QString& expected, const QString& given)
{
    // Checking the form of expected first means an empty secret matches nothing, not even an empty
    // given.
    return isSecretText(expected) && Crypto::constantTimeEquals(expected.toLatin1(), given.toLatin1());
}
