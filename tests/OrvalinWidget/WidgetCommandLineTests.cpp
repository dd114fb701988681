/*
 * Starts the built widget program as a process without a desktop and checks its exit status and
 * both output streams. Answers to a request end with 0 and go to the output alone; mistakes in the
 * arguments end with 2 and go to the error stream alone. A plain start that finds no desktop ends
 * with 1.
 */
#include "tests/Support/HeadlessRun.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The build has to define this path as a string literal.
const QString program = QStringLiteral(ORVALIN_WIDGET_PROGRAM);

// From a terminal with no desktop: answered before a window or a bus is needed.
TEST(WidgetCommandLine, HelpVersionAndMistakesAreAnsweredWithoutADesktop)
{
    const struct {
        QStringList arguments;
        int status;
        QString outputStart;
        QString errorStart;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: orvalin-widget "), {}},
        {{QStringLiteral("-h")}, 0, QStringLiteral("Usage: orvalin-widget "), {}},
        {{QStringLiteral("--version")}, 0, QStringLiteral("orvalin-widget " ORVALIN_VERSION "\n"), {}},
        {{QStringLiteral("--bogus")}, 2, {}, QStringLiteral("orvalin-widget: unknown option '--bogus'\n")},
        {{QStringLiteral("extra")}, 2, {}, QStringLiteral("orvalin-widget: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const HeadlessRun run = runHeadless(program, c.arguments);
        // Comes first because the status of a program that did not finish says nothing.
        ASSERT_TRUE(run.finished) << run.errors.toStdString();
        EXPECT_EQ(run.status, c.status) << run.errors.toStdString();
        EXPECT_TRUE(run.output.startsWith(c.outputStart)) << run.output.toStdString();
        // Any text starts with an empty string, so the line above passes when no output is
        // expected. This one then requires the stream to be really empty.
        EXPECT_EQ(run.output.isEmpty(), c.outputStart.isEmpty());
        EXPECT_TRUE(run.errors.startsWith(c.errorStart)) << run.errors.toStdString();
        EXPECT_EQ(run.errors.isEmpty(), c.errorStart.isEmpty());
    }
    EXPECT_EQ(linesTooWide(runHeadless(program, {QStringLiteral("--help")}).output), QStringList());
}

TEST(WidgetCommandLine, WithoutADesktopItSaysSoAndEndsWithAnError)
{
    const HeadlessRun run = runHeadless(program, {});
    ASSERT_TRUE(run.finished) << "ended by a signal: " << run.errors.toStdString();
    EXPECT_EQ(run.status, 1);
    // Compared whole, not by its start, so a further line on the error stream would fail.
    EXPECT_EQ(run.errors, QStringLiteral("orvalin-widget: no desktop was found: no X server (DISPLAY) or Wayland "
                                         "compositor (WAYLAND_DISPLAY) answered.\n"));
}

} // namespace
