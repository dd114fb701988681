#pragma once

#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <optional>

namespace AppRoad {

using namespace std::chrono_literals;

// The built app on the test X server, beside a tray of the XEmbed kind from
// Debian, with a store, state and runtime folder of its own.
class AppRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment = appHomeEnvironment(home.path());
        ASSERT_FALSE(environment.isEmpty());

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

} // namespace AppRoad
