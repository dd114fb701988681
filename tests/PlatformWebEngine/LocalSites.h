#pragma once

#include <QByteArray>
#include <QString>

// The engine of the tests reaches every host under "orvalin.test" on this
// machine, straight and never through a proxy, and never finds the real AI
// sites. Takes effect only when called before the first page starts the engine.
inline void routeTestSitesHere()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--host-resolver-rules=\"MAP *.orvalin.test 127.0.0.1, MAP orvalin.test 127.0.0.1, "
            "MAP *claude.ai ~NOTFOUND\" --no-proxy-server");
}

inline const QString testDomain = QStringLiteral("orvalin.test");
