/*
 * Builds the option table on first use and gives the same constant object to each caller after
 * that. The app's own rows come first and the toolkit's follow, and both go with the usage text
 * into one CommandLineOptions. The requests to the running app are read by VoiceCommandLine,
 * ServiceCommandLine, SummonCommandLine and CommandRequest, which spell the option names
 * themselves, so a renamed option has to change there too.
 */
#include "OrvalinCommand/AppCommandLine.h"

namespace {

using Value = CommandLineOptions::Value;

CommandLineOptions makeOptions()
{
    // A request's value kind here must agree with its reader: ServiceCommandLine accepts a missing
    // text, hence optional, while an insert needs its name.
    std::vector<CommandLineOptions::Option> options{
        {QStringLiteral("--settings"), {}, Value::optional, QStringLiteral("TAB"),
         QStringLiteral("open the settings window, on TAB when it is one of Vanels, Workflows, Packs, Apps, "
                        "Clipboard, Design, AI or General")},
        {QStringLiteral("--list-prompts"), {}, Value::none, {},
         QStringLiteral("print the name and id of each prompt the running app offers, a tab between")},
        {QStringLiteral("--insert"), {}, Value::required, QStringLiteral("NAME"),
         QStringLiteral("run the prompt NAME (a name or an id) into the app in front, behind the app lock")},
        {QStringLiteral("--service-text"), {}, Value::optional, QStringLiteral("TEXT"),
         QStringLiteral("open the running app's flower on TEXT (or standard input) and print the text of the "
                        "vanel chosen")},
        {QStringLiteral("--summon"), {}, Value::none, {},
         QStringLiteral("open the running app's ring, as the summon key does (for a desktop's own key binding)")},
        {QStringLiteral("--help"), QStringLiteral("-h"), Value::none, {}, QStringLiteral("show this help and end")},
        {QStringLiteral("--version"), {}, Value::none, {}, QStringLiteral("show the version and end")},
    };
    for (CommandLineOptions::Option& option : CommandLineOptions::toolkitOptions())
        options.push_back(std::move(option));
    CommandLineOptions commandLine(
        QStringLiteral("orvalin"),
        QStringLiteral("Usage: orvalin [OPTION]... [LINK]\n"
                       "Starts Orvalin, your AI prompts one click away, in the desktop's tray. Started\n"
                       "again, it hands its arguments to the copy already running and ends. LINK is an\n"
                       "orvalin: link. --list-prompts, --insert, --service-text and --summon ask the\n"
                       "running app and end."),
        std::move(options));
    // The LINK of the usage text is a word that is no option.
    commandLine.plainArguments = true;
    return commandLine;
}

} // namespace

const CommandLineOptions& AppCommandLine::options()
{
    // Initialised once, even when threads race to the first call, and alive until the program
    // ends, so the reference may be kept.
    static const CommandLineOptions options = makeOptions();
    return options;
}
