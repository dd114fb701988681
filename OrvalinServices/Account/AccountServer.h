#pragma once

#include <QUrl>

class QSettings;

// Where the account, sign-in, sync and pack requests go: the maker's server
// unless the app's defaults name another one (a server of one's own, a test
// server).
class AccountServer {
public:
    static const QString settingKey;

    // An http or https address with a host; anything else in the setting is
    // ignored. Only scheme, host and port are kept.
    static QUrl root(const QSettings& defaults);
};
