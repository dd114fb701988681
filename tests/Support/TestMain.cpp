#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test process gets its own empty XDG folders, so that no test can reach
// the user's real store, state or configuration, whatever it forgets to set.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME",
                                 "XDG_CACHE_HOME"}) {
        const QByteArray path = (home.path() + u'/' + QLatin1String(variable)).toUtf8();
        setenv(variable, path.constData(), 1);
    }
    unsetenv("ORVALIN_STORE");
    unsetenv("ORVALIN_DEBUG");
    unsetenv("ORVALIN_FORCE_BLOCKED");

    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
