#include "OrvalinCore/Storage/InsertSecret.h"

#include "OrvalinCore/Storage/FilePermissions.h"
#include "OrvalinCore/Support/Crypto.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {

using FilePermissions::ownerOnly;

bool isSecretText(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{%1}$").arg(InsertSecret::byteCount * 2));
    return hex.match(text).hasMatch();
}

} // namespace

QString InsertSecret::folder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/Orvalin");
}

std::optional<QString> InsertSecret::make(const QString& folder, RandomSource& random)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    QFile::setPermissions(folder, FilePermissions::ownerOnlyFolder);
    const QString secret = QString::fromLatin1(random.bytes(byteCount).toHex());
    QSaveFile file(folder + u'/' + fileName);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.setPermissions(ownerOnly);
    const QByteArray bytes = secret.toLatin1();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return std::nullopt;
    return secret;
}

std::optional<QString> InsertSecret::read(const QString& folder)
{
    QFile file(folder + u'/' + fileName);
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLatin1(file.read(byteCount * 2 + 1)).trimmed();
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
    return isSecretText(expected) && Crypto::constantTimeEquals(expected.toLatin1(), given.toLatin1());
}
