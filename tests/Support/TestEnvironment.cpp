/*
 * Changes the environment of the whole process, so it has to run before the code that reads these
 * variables.
 */
#include "tests/Support/TestEnvironment.h"

#include <QByteArray>

#include <cstdlib>

#include <sys/stat.h>

void isolateTestEnvironment(const QString& root)
{
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME",
                                 "XDG_CACHE_HOME"}) {
        // Each variable gets a folder of its own: root "/tmp/t" gives "/tmp/t/XDG_DATA_HOME".
        const QByteArray path = (root + u'/' + QLatin1String(variable)).toUtf8();
        setenv(variable, path.constData(), 1);
    }
    // The app writes its runtime files (the widget's insert secret) there.
    const QByteArray runtime = (root + QStringLiteral("/XDG_RUNTIME_DIR")).toUtf8();
    // mkdir makes one level only, so the root must exist already; the XDG rules want a runtime
    // folder open to its owner alone.
    mkdir(runtime.constData(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    unsetenv("ORVALIN_STORE");
    unsetenv("ORVALIN_DEBUG");
    unsetenv("ORVALIN_FORCE_BLOCKED");
}
