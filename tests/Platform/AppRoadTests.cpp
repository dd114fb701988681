#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// The built app on the test X server, beside a tray of the XEmbed kind from
// Debian, with a store, state and runtime folder of its own.
class AppRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"store", "runtime", "state", "config", "data"})
            ASSERT_TRUE(QDir().mkpath(home.filePath(QString::fromUtf8(folder))));
        ::chmod(QFile::encodeName(home.filePath(QStringLiteral("runtime"))).constData(), 0700);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ORVALIN_STORE"), home.filePath(QStringLiteral("store")));
        environment.insert(QStringLiteral("ORVALIN_DEBUG"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));

        tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                              QStringLiteral("right"), QStringLiteral("--widthtype"),
                                              QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("120"),
                                              QStringLiteral("--heighttype"), QStringLiteral("pixel"),
                                              QStringLiteral("--height"), QStringLiteral("28")});
        ASSERT_TRUE(tray.waitForStarted());
        ASSERT_TRUE(waitUntil([&] { return trayWindow().has_value(); }, 10s)) << "the tray did not come up";
    }

    void TearDown() override
    {
        for (QProcess* process : {&app, &tray}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    std::optional<QString> trayWindow()
    {
        const QStringList found =
            programOutput(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("^trayer$")})
                .split(u'\n', Qt::SkipEmptyParts);
        if (found.isEmpty())
            return std::nullopt;
        return found.last();
    }

    // The tray holds a window of the app once its icon is shown there.
    bool trayHoldsTheIcon()
    {
        const auto window = trayWindow();
        return window
               && programOutput(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), *window})
                      .contains(QStringLiteral("\"Orvalin\")"));
    }

    void startApp(const QStringList& arguments = {})
    {
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::SeparateChannels);
        app.start(QStringLiteral(ORVALIN_APP_PROGRAM), arguments);
        ASSERT_TRUE(app.waitForStarted());
    }

    // What the app wrote to its error output so far.
    QString appLog()
    {
        log += QString::fromUtf8(app.readAllStandardError());
        return log;
    }

    TemporaryFolder home;
    QProcessEnvironment environment;
    QProcess tray;
    QProcess app;
    QString log;
};

TEST_F(AppRoadTest, StartsWithItsTrayIconAndTakesTheArgumentsOfALaterCopy)
{
    startApp();
    ASSERT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] launch ")); }, 20s))
        << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] { return trayHoldsTheIcon(); }, 10s)) << qPrintable(appLog());
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("store/vanels.json"))));

    QProcess later;
    later.setProcessEnvironment(environment);
    later.start(QStringLiteral(ORVALIN_APP_PROGRAM), {QStringLiteral("--settings"), QStringLiteral("General")});
    ASSERT_TRUE(later.waitForFinished(15'000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    EXPECT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] arguments_received count=2.0")); },
                          10s))
        << qPrintable(appLog());
    EXPECT_EQ(app.state(), QProcess::Running);
}

} // namespace
