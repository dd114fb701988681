/*
 * Checks how a program's arguments are read against its table of options, and what it then prints.
 * read() sorts a command line into run, help, version or mistake; answer() turns such a reading
 * into output and an exit status, or into nothing when the program should go on; helpText() lays
 * out the same table for the reader. Most cases share one sample table with options that take no
 * value, may take one or need one.
 */
#include "OrvalinCore/Support/CommandLineOptions.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using Kind = CommandLineOptions::Reading::Kind;
using Value = CommandLineOptions::Value;

// Each entry gives the name, a short form, whether it takes a value, what that value is called and
// the help text. The true at the end of "-style" marks an option of the toolkit, which is accepted
// with one dash or two.
CommandLineOptions sampleOptions(bool plainArguments)
{
    CommandLineOptions options(QStringLiteral("sample"), QStringLiteral("Usage: sample [OPTION]... [LINK]"),
                               {
                                   {QStringLiteral("--settings"), {}, Value::optional, QStringLiteral("TAB"),
                                    QStringLiteral("open the settings")},
                                   {QStringLiteral("--insert"), {}, Value::required, QStringLiteral("NAME"),
                                    QStringLiteral("run a prompt")},
                                   {QStringLiteral("--help"), QStringLiteral("-h"), Value::none, {},
                                    QStringLiteral("show this help and end")},
                                   {QStringLiteral("--version"), {}, Value::none, {},
                                    QStringLiteral("show the version and end")},
                                   {QStringLiteral("-style"), {}, Value::required, QStringLiteral("STYLE"), {}, true},
                               });
    options.plainArguments = plainArguments;
    return options;
}

TEST(CommandLineOptions, ReadsWhatTheProgramIsToDo)
{
    // The arguments come without the program's name. A mistake is described in words, and the text
    // is empty for the other kinds. What follows "=" is split off before the name is looked up:
    // "--help=yes" is the known option "--help" with a value it can't take, and "--bogus=1" is
    // reported as "--bogus".
    const struct {
        QStringList arguments;
        bool plainArguments;
        Kind kind;
        QString mistake;
    } cases[] = {
        {{}, false, Kind::run, {}},
        {{QStringLiteral("--help")}, false, Kind::help, {}},
        {{QStringLiteral("-h")}, false, Kind::help, {}},
        {{QStringLiteral("--version")}, false, Kind::version, {}},
        // Help wins over the version, wherever each stands.
        {{QStringLiteral("--version"), QStringLiteral("--help")}, false, Kind::help, {}},
        {{QStringLiteral("--bogus")}, false, Kind::mistake, QStringLiteral("unknown option '--bogus'")},
        {{QStringLiteral("-x")}, false, Kind::mistake, QStringLiteral("unknown option '-x'")},
        // A mistake is told even beside a request for help.
        {{QStringLiteral("--help"), QStringLiteral("--bogus=1")}, false, Kind::mistake,
         QStringLiteral("unknown option '--bogus'")},
        {{QStringLiteral("--insert")}, false, Kind::mistake, QStringLiteral("option '--insert' needs NAME")},
        {{QStringLiteral("--help=yes")}, false, Kind::mistake, QStringLiteral("option '--help' takes no value")},
        // A value is the next argument, whatever it looks like.
        {{QStringLiteral("--insert"), QStringLiteral("--help")}, false, Kind::run, {}},
        {{QStringLiteral("--insert=Fix grammar")}, false, Kind::run, {}},
        {{QStringLiteral("--settings")}, false, Kind::run, {}},
        {{QStringLiteral("--settings"), QStringLiteral("AI")}, false, Kind::run, {}},
        // The toolkit's own options pass, with one dash or two.
        {{QStringLiteral("-style"), QStringLiteral("fusion")}, false, Kind::run, {}},
        {{QStringLiteral("--style=fusion")}, false, Kind::run, {}},
        {{QStringLiteral("-style")}, false, Kind::mistake, QStringLiteral("option '-style' needs STYLE")},
        // Plain arguments only where the program takes them.
        {{QStringLiteral("orvalin://insert#1")}, true, Kind::run, {}},
        {{QStringLiteral("orvalin://insert#1")}, false, Kind::mistake,
         QStringLiteral("unexpected argument 'orvalin://insert#1'")},
        {{QStringLiteral("-")}, true, Kind::run, {}},
        // After "--" nothing is an option.
        {{QStringLiteral("--"), QStringLiteral("--help")}, true, Kind::run, {}},
        {{QStringLiteral("--"), QStringLiteral("--help")}, false, Kind::mistake,
         QStringLiteral("unexpected argument '--help'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Built anew for each case, as the cases differ in whether plain arguments are allowed.
        const CommandLineOptions::Reading reading = sampleOptions(c.plainArguments).read(c.arguments);
        // Kind::run says that the line was accepted; the values given to the options are not
        // compared here.
        EXPECT_EQ(reading.kind, c.kind);
        EXPECT_EQ(reading.mistake, c.mistake);
    }
}

TEST(CommandLineOptions, AnswersHelpVersionAndMistakesWithTheirStatus)
{
    const CommandLineOptions options = sampleOptions(false);
    // No arguments ask for nothing to be printed, so there is no answer and the program runs.
    EXPECT_FALSE(options.answer({}, QStringLiteral("1.2.3")));

    // A request that succeeds goes to standard output with status 0, and nothing goes to standard
    // error.
    const auto version = options.answer({QStringLiteral("--version")}, QStringLiteral("1.2.3"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 0);
    EXPECT_EQ(version->standardOutput, QStringLiteral("sample 1.2.3\n"));
    EXPECT_EQ(version->standardError, QString());

    // A mistake is the other way round: status 2, and standard output stays empty, so a script
    // reading it doesn't take the message for a result.
    const auto mistake = options.answer({QStringLiteral("--bogus")}, QStringLiteral("1.2.3"));
    ASSERT_TRUE(mistake);
    EXPECT_EQ(mistake->status, 2);
    EXPECT_EQ(mistake->standardOutput, QString());
    EXPECT_EQ(mistake->standardError,
              QStringLiteral("sample: unknown option '--bogus'\nTry 'sample --help' for the options.\n"));
}

TEST(CommandLineOptions, HelpListsEveryOptionWithinEightyColumns)
{
    // A table of its own, with a name long enough to set the column, a help text that has to wrap,
    // and toolkit options both with and without a value.
    CommandLineOptions options(
        QStringLiteral("sample"), QStringLiteral("Usage: sample"),
        {
            {QStringLiteral("--service-text"), {}, Value::optional, QStringLiteral("TEXT"),
             QStringLiteral("open the running app's flower on TEXT (or standard input) and print the text of the "
                            "vanel chosen, which is a long line that has to wrap")},
            {QStringLiteral("--help"), QStringLiteral("-h"), Value::none, {}, QStringLiteral("show this help")},
            {QStringLiteral("-platform"), {}, Value::required, QStringLiteral("NAME"), {}, true},
            {QStringLiteral("-reverse"), {}, Value::none, {}, {}, true},
        });
    const QString help = options.helpText();
    // The longest option takes 23 columns with its indent, and three spaces follow, so every help
    // text and each wrapped line starts after 26. The first line ends at 76 columns because
    // "input)" would take it to 83. An optional value stands in brackets. Toolkit options have no
    // help text and are gathered in the last line.
    EXPECT_EQ(help, QStringLiteral("Usage: sample\n"
                                   "\n"
                                   "Options:\n"
                                   "  --service-text [TEXT]   open the running app's flower on TEXT (or standard\n"
                                   "                          input) and print the text of the vanel chosen, which\n"
                                   "                          is a long line that has to wrap\n"
                                   "  -h, --help              show this help\n"
                                   "\n"
                                   "Passed on to Qt: -platform NAME, -reverse\n"));
    // The limit of 79 leaves the last of eighty columns free. The newline at the end gives one
    // empty line here, which passes.
    for (const QString& line : help.split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();
}

} // namespace
