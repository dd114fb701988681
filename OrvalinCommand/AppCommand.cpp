#include "OrvalinCommand/AppCommand.h"

#include "OrvalinCommand/AppBus.h"
#include "OrvalinCommand/AppCommandLine.h"
#include "OrvalinCommand/ServiceCommandLine.h"
#include "OrvalinCommand/SummonCommandLine.h"
#include "OrvalinCommand/VoiceCommandLine.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList commandArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// They need no display, no bus and no running app.
std::optional<int> answerTheCommandLine(const QStringList& arguments, const QString& version)
{
    const auto answer = AppCommandLine::options().answer(arguments, version);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
    return answer->status;
}

// No window, no second app, and the single-instance lock is left alone.
std::optional<int> askTheRunningApp(int argc, char** argv, const QStringList& options)
{
    const QStringList arguments = QStringList{QString::fromLocal8Bit(argv[0])} + options;
    const bool voice = VoiceCommandLine::requestIn(arguments).has_value();
    const bool summon = SummonCommandLine::requestedIn(arguments);
    if (!voice && !summon && !ServiceCommandLine::requestIn(arguments))
        return std::nullopt;
    QCoreApplication ask(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const int status = summon  ? SummonCommandLine::run(bus, AppBus::serviceName, err)
                       : voice ? VoiceCommandLine::run(arguments, bus, AppBus::serviceName, out, err)
                             : ServiceCommandLine::run(arguments, bus, AppBus::serviceName, in, out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace

std::optional<int> AppCommand::answer(int argc, char** argv, const QString& version)
{
    const QStringList options = commandArgumentsOf(argc, argv);
    if (const std::optional<int> status = answerTheCommandLine(options, version))
        return status;
    return askTheRunningApp(argc, argv, options);
}
