#include "OrvalinCommand/AppCommand.h"

#include "OrvalinCommand/AppCommandLine.h"
#include "OrvalinCommand/Bus/BusCommand.h"
#include "OrvalinCommand/ServiceCommandLine.h"
#include "OrvalinCommand/SummonCommandLine.h"
#include "OrvalinCommand/VoiceCommandLine.h"
#include "OrvalinCore/Support/CommandLineOptions.h"

#include <cstdio>

namespace {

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

// The request to the running app the arguments (the program's name first)
// make, in the form the bus call takes; the summon goes before a prompt and
// a prompt before the text service, whichever comes first on the line.
std::optional<CommandRequest> runningAppRequestIn(const QStringList& arguments)
{
    using Kind = CommandRequest::Kind;
    if (SummonCommandLine::requestedIn(arguments))
        return CommandRequest{Kind::summon, std::nullopt};
    if (const auto voice = VoiceCommandLine::requestIn(arguments)) {
        if (voice->kind == VoiceCommandLine::Request::Kind::list)
            return CommandRequest{Kind::listPrompts, std::nullopt};
        return CommandRequest{Kind::insert, voice->prompt.toStdString()};
    }
    if (const auto service = ServiceCommandLine::requestIn(arguments))
        return CommandRequest{Kind::serviceText,
                              *service ? std::optional<std::string>((*service)->toStdString()) : std::nullopt};
    return std::nullopt;
}

} // namespace

std::optional<int> AppCommand::answer(int argc, char** argv, const QString& version)
{
    const QStringList options = CommandLineOptions::argumentsOf(argc, argv);
    if (const std::optional<int> status = answerTheCommandLine(options, version))
        return status;
    // No window, no second app, and the single-instance lock is left alone.
    const auto request = runningAppRequestIn(QStringList{QString::fromLocal8Bit(argv[0])} + options);
    if (!request)
        return std::nullopt;
    return BusCommand::run(*request, {stdin, stdout, stderr});
}
