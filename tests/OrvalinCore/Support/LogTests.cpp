/*
 * Checks the debug log at three levels: the text of a line, the rule that switches logging on, and
 * what a real process prints. The first two are tested by direct calls. The last starts a separate
 * probe program, so that the setting is read from an environment the test controls.
 */
#include "OrvalinCore/Support/Log.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(LogTest, WritesTheNameAndTheValuesSortedByKeyWithOneDecimal)
{
    struct Case {
        const char* name;
        Log::Values values;
        const char* expected;
    };
    // Rounding is to the nearest tenth of the stored double. -0.25 is stored exactly, a tie that
    // goes to the even digit, giving -0.2; 0.05 is stored slightly above its decimal value, so it
    // gives 0.1.
    const Case cases[] = {
        {"launch_at_login_failed", {}, "[orvalin] launch_at_login_failed\n"},
        {"ring_open", {{"vanels", 6}, {"ms", 41.26}}, "[orvalin] ring_open ms=41.3 vanels=6.0\n"},
        {"panel_frame",
         {{"x", 10}, {"y", -20.5}, {"w", 400}, {"h", 300}, {"r", 92}, {"rings", 1}},
         "[orvalin] panel_frame h=300.0 r=92.0 rings=1.0 w=400.0 x=10.0 y=-20.5\n"},
        {"execution_ok", {{"ms", 12.34}}, "[orvalin] execution_ok ms=12.3\n"},
        {"launch", {{"accessibility_trusted", 1}}, "[orvalin] launch accessibility_trusted=1.0\n"},
        {"layout", {{"ms", -0.25}}, "[orvalin] layout ms=-0.2\n"},
        {"execution_failed", {{"ms", 0.05}}, "[orvalin] execution_failed ms=0.1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Log::line(QString::fromLatin1(c.name), c.values), QByteArray(c.expected));
    }
}

TEST(LogTest, IsOnOnlyForExactlyOne)
{
    EXPECT_TRUE(Log::enabledBy(QByteArray("1")));
    // The value is compared whole, neither trimmed nor read as a number, so "01" and "1 " leave
    // logging off.
    for (const char* setting : {"", "0", "01", "1 ", " 1", "true", "yes"}) {
        SCOPED_TRACE(setting);
        EXPECT_FALSE(Log::enabledBy(QByteArray(setting)));
    }
    EXPECT_FALSE(Log::enabledBy(std::nullopt));
}

QByteArray standardErrorOfProbe(const std::optional<QString>& debugSetting)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited value must go first, or the unset case would depend on the shell that started
    // the tests.
    environment.remove(QStringLiteral("ORVALIN_DEBUG"));
    if (debugSetting)
        environment.insert(QStringLiteral("ORVALIN_DEBUG"), *debugSetting);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ORVALIN_LOG_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_TRUE(probe.readAllStandardOutput().isEmpty());
    return probe.readAllStandardError();
}

TEST(LogTest, AProgramWritesItsLinesToStandardErrorOnlyWhenDebugIsOne)
{
    EXPECT_EQ(standardErrorOfProbe(QStringLiteral("1")),
              QByteArray("[orvalin] launch_at_login_failed\n"
                         "[orvalin] ring_open ms=41.3 vanels=6.0\n"));
    for (const char* setting : {"", "0", "01", "1 ", "true"}) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(standardErrorOfProbe(QString::fromLatin1(setting)), QByteArray());
    }
    EXPECT_EQ(standardErrorOfProbe(std::nullopt), QByteArray());
}

} // namespace
