#include "tests/Support/TestEnvironment.h"

#include <QByteArray>

#include <cstdlib>

void isolateTestEnvironment(const QString& root)
{
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME",
                                 "XDG_CACHE_HOME"}) {
        const QByteArray path = (root + u'/' + QLatin1String(variable)).toUtf8();
        setenv(variable, path.constData(), 1);
    }
    unsetenv("ORVALIN_STORE");
    unsetenv("ORVALIN_DEBUG");
    unsetenv("ORVALIN_FORCE_BLOCKED");
}
