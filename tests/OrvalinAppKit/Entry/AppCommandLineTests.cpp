/*
 * Runs the app program as a separate process through runHeadless and judges it by exit status,
 * output and errors. The statuses expected are 0 for help and version, 1 when no desktop answers
 * and 2 for a command line that is refused. The help text is also held against the README, so an
 * option shown there but missing from the list fails here.
 */
#include "OrvalinCommand/AppCommandLine.h"
#include "tests/Support/HeadlessRun.h"
#include "tests/Support/QStringPrinter.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

const QString program = QStringLiteral(ORVALIN_APP_PROGRAM);

// Every "orvalin --option" the README shows a user.
std::set<QString> optionsTheReadmeShows()
{
    QFile readme(QStringLiteral(ORVALIN_README));
    // An unreadable README gives an empty set, which the caller's size check turns into a failure.
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    std::set<QString> options;
    // Captures the option without the program's name and stops at the first character that is
    // neither a lowercase letter nor a hyphen: "orvalin --insert NAME" gives "--insert". An option
    // further along the same command is not picked up.
    static const QRegularExpression shown(QStringLiteral("\\borvalin (--[a-z][a-z-]*)"));
    for (const QRegularExpressionMatch& match : shown.globalMatch(text))
        options.insert(match.captured(1));
    return options;
}

// Without a display, a bus or a running app: answered before any of them is needed.
TEST(AppCommandLine, HelpAndVersionAreAnsweredWithoutADesktop)
{
    for (const QString& asked : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const HeadlessRun help = runHeadless(program, {asked});
        ASSERT_TRUE(help.finished) << asked.toStdString() << help.errors.toStdString();
        EXPECT_EQ(help.status, 0) << help.errors.toStdString();
        EXPECT_TRUE(help.output.startsWith(QStringLiteral("Usage: orvalin "))) << help.output.toStdString();
        EXPECT_EQ(help.errors, QString());
    }

    const std::set<QString> documented = optionsTheReadmeShows();
    // Without a minimum, a README that moved or changed its wording would leave the loop below
    // with nothing to check, and the test would pass.
    ASSERT_GE(documented.size(), 5u) << "the README's options were not found";
    const HeadlessRun help = runHeadless(program, {QStringLiteral("--help")});
    // Each at the start of a row of the option list, alone or after its short form.
    for (const QString& option : documented) {
        // MultilineOption lets ^ match at each line, not just at the start of the text. For
        // "--help" both "  --help" and "  -h, --help" match, while a mention inside a description
        // does not.
        const QRegularExpression row(QStringLiteral("^  (?:-[a-z], )?") + QRegularExpression::escape(option) + QStringLiteral("\\b"),
                                     QRegularExpression::MultilineOption);
        EXPECT_TRUE(row.match(help.output).hasMatch()) << option.toStdString();
    }
    EXPECT_EQ(linesTooWide(help.output), QStringList());

    const HeadlessRun version = runHeadless(program, {QStringLiteral("--version")});
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.status, 0);
    // The version macro is a string literal joined to its neighbours at compile time, so the whole
    // output must match, newline included.
    EXPECT_EQ(version.output, QStringLiteral("orvalin " ORVALIN_VERSION "\n"));
}

// Qt would end the program with an abort and a word about reinstalling it.
TEST(AppCommandLine, WithoutADesktopTheAppSaysSoAndEndsWithAnError)
{
    // Both command lines are well formed, so they must get past the parsing and fail for want of a
    // desktop, with 1 rather than 2.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("--settings"), QStringLiteral("AI")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const HeadlessRun run = runHeadless(program, arguments);
        ASSERT_TRUE(run.finished) << "ended by a signal: " << run.errors.toStdString();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, QString());
        EXPECT_EQ(run.errors, QStringLiteral("orvalin: no desktop was found: no X server (DISPLAY) or Wayland "
                                             "compositor (WAYLAND_DISPLAY) answered.\n"));
    }
}

TEST(AppCommandLine, AnUnknownOptionIsRefusedWithStatusTwo)
{
    // An unknown long option, an option whose value is missing, and an unknown short option after
    // a valid pair, which shows that a good start does not save the rest.
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("orvalin: unknown option '--bogus'\n")},
        {{QStringLiteral("--insert")}, QStringLiteral("orvalin: option '--insert' needs NAME\n")},
        {{QStringLiteral("--settings"), QStringLiteral("AI"), QStringLiteral("-q")},
         QStringLiteral("orvalin: unknown option '-q'\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const HeadlessRun run = runHeadless(program, c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, QString());
        // Only the start is compared, since a pointer to the help must be in the message as well.
        EXPECT_TRUE(run.errors.startsWith(c.said)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("orvalin --help")));
    }
}

} // namespace
