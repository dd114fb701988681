/*
 * Assembles the widget's table of options and usage text, the two own options first and the
 * toolkit's after them, and gives every caller the same table.
 */
#include "OrvalinWidget/WidgetCommandLine.h"

namespace {

using Value = CommandLineOptions::Value;

CommandLineOptions makeOptions()
{
    std::vector<CommandLineOptions::Option> options{
        {QStringLiteral("--help"), QStringLiteral("-h"), Value::none, {}, QStringLiteral("show this help and end")},
        {QStringLiteral("--version"), {}, Value::none, {}, QStringLiteral("show the version and end")},
    };
    for (CommandLineOptions::Option& option : CommandLineOptions::toolkitOptions())
        options.push_back(std::move(option));
    return CommandLineOptions(
        QStringLiteral("orvalin-widget"),
        QStringLiteral("Usage: orvalin-widget [OPTION]...\n"
                       "Shows the prompts of Orvalin's default board on the desktop; a click has the\n"
                       "running app insert one, or copies it when the app is not running. Started\n"
                       "again, it brings the widget already shown forward and ends."),
        std::move(options));
}

} // namespace

const CommandLineOptions& WidgetCommandLine::options()
{
    // Built on the first call; the language guarantees one initialisation even when threads race
    // here. The returned reference stays valid until static objects are destroyed at exit.
    static const CommandLineOptions options = makeOptions();
    return options;
}
