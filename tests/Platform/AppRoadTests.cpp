#include "tests/Platform/AppRoadTest.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using AppRoad::AppRoadTest;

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
