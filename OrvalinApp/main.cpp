#include "OrvalinApp/DesktopPlatform.h"
#include "OrvalinAppKit/Entry/AppCommandLine.h"
#include "OrvalinAppKit/Entry/AppRelaunch.h"
#include "OrvalinAppKit/Entry/ServiceCommandLine.h"
#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "OrvalinAppKit/Entry/SummonEntry.h"
#include "OrvalinAppKit/Entry/VoiceCommandLine.h"
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "OrvalinUI/Lock/OwnerPasswordDialog.h"
#include "OrvalinUI/Text/TextDirection.h"
#include "Platform/DesktopRoad.h"
#include "Platform/Linux/PamOwnerCheck.h"
#include "Platform/X11/SharedMemoryImages.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// --help, --version and a mistaken command line are answered before anything
// starts: they need no display, no bus and no running app.
std::optional<int> answerTheCommandLine(int argc, char** argv)
{
    const auto answer = AppCommandLine::options().answer(argumentsOf(argc, argv), QStringLiteral(ORVALIN_VERSION));
    if (!answer)
        return std::nullopt;
    std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
    return answer->status;
}

// "--list-prompts", "--insert NAME", "--service-text" and "--summon" ask the
// running app over the session bus and end: no window, no second app, and
// the single-instance lock is left alone.
std::optional<int> askTheRunningApp(int argc, char** argv)
{
    const QStringList arguments = QStringList{QString::fromLocal8Bit(argv[0])} + argumentsOf(argc, argv);
    const bool voice = VoiceCommandLine::requestIn(arguments).has_value();
    const bool summon = SummonEntry::requestedIn(arguments);
    if (!voice && !summon && !ServiceCommandLine::requestIn(arguments))
        return std::nullopt;
    QCoreApplication ask(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const int status = summon  ? SummonEntry::run(bus, OrvalinService::serviceName, err)
                       : voice ? VoiceCommandLine::run(arguments, bus, OrvalinService::serviceName, out, err)
                             : ServiceCommandLine::run(arguments, bus, OrvalinService::serviceName, in, out, err);
    out.flush();
    err.flush();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = answerTheCommandLine(argc, argv))
        return *status;
    if (const std::optional<int> status = askTheRunningApp(argc, argv))
        return *status;

    // With the debug log on, the milliseconds of each stage of start-up.
    QElapsedTimer sinceMain;
    sinceMain.start();
    Log::Values stages;
    auto stageDone = [&stages, &sinceMain, last = qint64(0)](const char* stage) mutable {
        const qint64 now = sinceMain.nsecsElapsed();
        stages[QString::fromUtf8(stage)] = double(now - last) / 1e6;
        last = now;
    };

    DesktopRoadChoice::prepare(DesktopRoadChoice::wanted(QProcessEnvironment::systemEnvironment(),
                                                         DesktopRoadChoice::compositorOffersWlrootsProtocols));
    SharedMemoryImages::turnOffUnlessChosen();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QApplication::setApplicationName(QStringLiteral("Orvalin"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orvalin"));
    // A tray app: closing its last window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    TextDirection::applyForLaunchLanguage();
    stageDone("application");

    const QStringList arguments = QApplication::arguments().mid(1);
    SingleInstance instance;
    switch (instance.claim(arguments)) {
    case SingleInstance::Role::handedOver:
        return 0;
    case SingleInstance::Role::failed:
        std::fprintf(stderr, "orvalin: %s\n", qUtf8Printable(instance.problem()));
        return 1;
    case SingleInstance::Role::first:
        break;
    }
    stageDone("instance");

    DesktopPlatform platform(DesktopRoadChoice::taken());
    platform.ownerCheck().askPassword = OwnerPasswordDialog::ask;
    stageDone("platform");
    AppDelegate delegate(platform.view());
    stageDone("delegate");
    instance.onArguments = [&delegate](const QStringList& later) { delegate.handleArguments(later); };
    delegate.relaunch = [&instance, arguments] {
        if (AppRelaunch::start(instance, QCoreApplication::applicationFilePath(), AppRelaunch::argumentsFrom(arguments)))
            QCoreApplication::quit();
    };
    delegate.applicationDidFinishLaunching(arguments);
    stageDone("launch");
    Log::event(QStringLiteral("started"), stages);
    return QApplication::exec();
}
