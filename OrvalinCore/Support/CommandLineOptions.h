#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A program's command-line options, declared once as a table that both the
// check of the arguments and the help text walk, so that every option the
// program takes is also listed. Answered before anything else starts: no
// display, no bus and no standard input are needed.
class CommandLineOptions {
public:
    enum class Value {
        none,
        // The next argument, whatever it is, when there is one.
        optional,
        // The next argument, which must be there.
        required,
    };

    struct Option {
        QString name;
        // Another spelling, such as "-h".
        QString alias;
        Value value = Value::none;
        // Shown in the help after the name, such as "NAME".
        QString valueName;
        QString help;
        // Options of the toolkit underneath, passed on to it and listed apart.
        bool passedOn = false;
    };

    // What the program is to do.
    struct Reading {
        enum class Kind { run, help, version, mistake } kind = Kind::run;
        // For a mistake: what is wrong, in a sentence.
        QString mistake;
    };

    CommandLineOptions(QString program, QString synopsis, std::vector<Option> options);

    // The program's arguments as `main` got them, its name left out.
    static QStringList argumentsOf(int argc, char** argv);
    // The options of Qt's application object, which it takes from the
    // command line itself; `passedOn` each.
    static std::vector<Option> toolkitOptions();

    // `arguments` without the program's name. "--name=value" is the same as
    // "--name value"; after "--" every argument is plain. Plain arguments
    // (not starting with "-") are allowed only when `plainArguments` is set.
    Reading read(const QStringList& arguments) const;

    // What a command line that ends the program at once prints, and its exit
    // status: the help or the version (0), or a mistake (2). Nothing when the
    // program is to run.
    struct Answer {
        int status = 0;
        QString standardOutput;
        QString standardError;
    };
    std::optional<Answer> answer(const QStringList& arguments, const QString& version) const;

    QString helpText() const;
    QString versionText(const QString& version) const;
    // The line for standard error, with a pointer to the help.
    QString mistakeText(const QString& mistake) const;

    // Whether a plain argument may stand among the options.
    bool plainArguments = false;

    // The exit status of a command line that cannot be understood.
    static constexpr int usageStatus = 2;

private:
    const Option* find(const QString& name) const;

    QString m_program;
    QString m_synopsis;
    std::vector<Option> m_options;
};
