/*
 * Picks the server address from the settings when it is usable, and from Server::root() otherwise.
 */
#include "OrvalinServices/Account/AccountServer.h"

#include "OrvalinCore/Models/Account/Server.h"

#include <QSettings>

const QString AccountServer::settingKey = QStringLiteral("accountServer");

QUrl AccountServer::root(const QSettings& defaults)
{
    // StrictMode makes malformed text invalid where the tolerant mode would repair it. An unset
    // key gives an empty URL, which fails the check below too.
    const QUrl chosen(defaults.value(settingKey).toString().trimmed(), QUrl::StrictMode);
    const QString scheme = chosen.scheme().toLower();
    if (chosen.isValid() && (scheme == u"https" || scheme == u"http") && !chosen.host().isEmpty())
        return chosen.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    return QUrl(Server::root());
}
