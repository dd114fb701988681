/*
 * Reads a command line against a table of options and turns it into a help text, a version line, a
 * mistake or a go-ahead. answer() runs read(), which walks the arguments once and looks options up
 * with find(), and then picks the matching text. The help is built from the same table. read()
 * only classifies: the values of options are stepped over, not returned.
 */
#include "OrvalinCore/Support/CommandLineOptions.h"

namespace {

constexpr qsizetype helpColumn = 26;
constexpr qsizetype lineWidth = 79;

// Words after a first line of `lead`, wrapped at the line width with every
// further line indented to `indent`.
QString wrapped(const QString& lead, const QString& words, qsizetype indent)
{
    QString text = lead;
    // Widths are counted from the last line break, so a lead that already holds one is measured by
    // its last line only.
    qsizetype lineStart = lead.lastIndexOf(u'\n') + 1;
    bool first = true;
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word: with 70 characters on the line, a word of 8 still
        // fits (79) and one of 9 moves down. The first word is never moved, and a word wider than
        // the line stays whole.
        if (!first && text.size() - lineStart + 1 + word.size() > lineWidth) {
            text += u'\n';
            // Taken before the indent is added, so that the indent counts towards the width.
            lineStart = text.size();
            text += QString(indent, u' ');
        } else if (!first) {
            text += u' ';
        }
        text += word;
        first = false;
    }
    return text + u'\n';
}

// The toolkit takes its own options with one dash or two.
QString singleDashed(const QString& name)
{
    return name.startsWith(QStringLiteral("--")) ? name.mid(1) : name;
}

QString optionColumn(const CommandLineOptions::Option& option)
{
    QString column = option.alias.isEmpty() ? option.name : option.alias + QStringLiteral(", ") + option.name;
    if (option.value == CommandLineOptions::Value::required)
        column += u' ' + option.valueName;
    else if (option.value == CommandLineOptions::Value::optional)
        column += QStringLiteral(" [") + option.valueName + u']';
    return column;
}

} // namespace

QStringList CommandLineOptions::argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::vector<CommandLineOptions::Option> CommandLineOptions::toolkitOptions()
{
    std::vector<Option> options;
    const std::pair<const char*, const char*> valued[] = {
        {"-platform", "NAME"},  {"-platformtheme", "NAME"}, {"-platformpluginpath", "PATH"},
        {"-plugin", "NAME"},    {"-display", "DISPLAY"},    {"-geometry", "GEOMETRY"},
        {"-qwindowgeometry", "GEOMETRY"}, {"-qwindowicon", "ICON"}, {"-qwindowtitle", "TITLE"},
        {"-session", "ID"},     {"-style", "STYLE"},        {"-stylesheet", "FILE"},
    };
    for (const auto& [name, value] : valued)
        options.push_back({QString::fromLatin1(name), {}, Value::required, QString::fromLatin1(value), {}, true});
    for (const char* name : {"-reverse", "-widgetcount"})
        options.push_back({QString::fromLatin1(name), {}, Value::none, {}, {}, true});
    return options;
}

CommandLineOptions::CommandLineOptions(QString program, QString synopsis, std::vector<Option> options)
    : m_program(std::move(program))
    , m_synopsis(std::move(synopsis))
    , m_options(std::move(options))
{
}

const CommandLineOptions::Option* CommandLineOptions::find(const QString& name) const
{
    for (const Option& option : m_options) {
        if (name == option.name || (!option.alias.isEmpty() && name == option.alias))
            return &option;
        // Both sides lose one dash of two, so "--platform" finds "-platform"; the program's own
        // options need their exact spelling.
        if (option.passedOn && singleDashed(name) == singleDashed(option.name))
            return &option;
    }
    return nullptr;
}

CommandLineOptions::Reading CommandLineOptions::read(const QStringList& arguments) const
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as a plain argument.
        const bool looksLikeOption = argument.size() > 1 && argument.startsWith(u'-');
        if (optionsEnded || !looksLikeOption) {
            if (!plainArguments)
                return {Reading::Kind::mistake, QStringLiteral("unexpected argument '%1'").arg(argument)};
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        // Cut at the first "=", so "--name=a=b" looks up "--name" and the rest belongs to the
        // value.
        const QString name = equals < 0 ? argument : argument.left(equals);
        const Option* option = find(name);
        if (!option)
            return {Reading::Kind::mistake, QStringLiteral("unknown option '%1'").arg(name)};
        if (equals >= 0) {
            if (option->value == Value::none)
                return {Reading::Kind::mistake, QStringLiteral("option '%1' takes no value").arg(name)};
        } else if (option->value == Value::required) {
            if (i + 1 >= arguments.size())
                return {Reading::Kind::mistake,
                        QStringLiteral("option '%1' needs %2").arg(name, option->valueName)};
            // Steps over the value without looking at it, so "-style --help" asks for no help.
            ++i;
        } else if (option->value == Value::optional && i + 1 < arguments.size()) {
            ++i;
        }
        // Tested against the table's name, so an alias of help works too. The loop goes on, so a
        // mistake later in the line still wins over help.
        help = help || option->name == QStringLiteral("--help");
        version = version || option->name == QStringLiteral("--version");
    }
    // Help goes before version when both are asked for.
    if (help)
        return {Reading::Kind::help, {}};
    if (version)
        return {Reading::Kind::version, {}};
    return {};
}

std::optional<CommandLineOptions::Answer> CommandLineOptions::answer(const QStringList& arguments,
                                                                   const QString& version) const
{
    const Reading reading = read(arguments);
    switch (reading.kind) {
    case Reading::Kind::run: return std::nullopt;
    case Reading::Kind::help: return Answer{0, helpText(), {}};
    case Reading::Kind::version: return Answer{0, versionText(version), {}};
    case Reading::Kind::mistake: return Answer{usageStatus, {}, mistakeText(reading.mistake)};
    }
    return std::nullopt;
}

QString CommandLineOptions::helpText() const
{
    QString text = m_synopsis + QStringLiteral("\n\nOptions:\n");
    QStringList passedOn;
    for (const Option& option : m_options) {
        if (option.passedOn) {
            passedOn << optionColumn(option);
            continue;
        }
        const QString column = QStringLiteral("  ") + optionColumn(option);
        // At least two spaces separate column and help: a column of 24 characters, its own indent
        // included, is padded to 26, while one of 25 puts the help on the next line.
        const QString lead = column.size() + 2 <= helpColumn ? column.leftJustified(helpColumn)
                                                             : column + u'\n' + QString(helpColumn, u' ');
        text += wrapped(lead, option.help, helpColumn);
    }
    if (!passedOn.isEmpty())
        text += u'\n' + wrapped(QStringLiteral("Passed on to Qt: "), passedOn.join(QStringLiteral(", ")), 2);
    return text;
}

QString CommandLineOptions::versionText(const QString& version) const
{
    return m_program + u' ' + version + u'\n';
}

QString CommandLineOptions::mistakeText(const QString& mistake) const
{
    // Both texts go in with one arg() call, so a "%1" that the user typed and the mistake quotes
    // is not replaced.
    return QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(m_program, mistake);
}
