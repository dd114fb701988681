#include "OrvalinApp/DesktopPlatform.h"
#include "OrvalinAppKit/Entry/AppRelaunch.h"
#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinCommand/AppCommand.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/CommandLineOptions.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/KeptHeap.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinGlance/Desktop/DesktopPresence.h"
#include "OrvalinGlance/Language/LaunchLanguage.h"
#include "OrvalinUI/Lock/OwnerPasswordDialog.h"
#include "Platform/DesktopRoad.h"
#include "Platform/Linux/PamOwnerCheck.h"
#include "Platform/OwnProgramFile.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "Platform/X11/SharedMemoryImages.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // Started by hand, the app's program answers as the command would.
    if (const std::optional<int> status = AppCommand::answer(argc, argv, QStringLiteral(ORVALIN_VERSION)))
        return *status;
    if (!DesktopPresence::found(QProcessEnvironment::systemEnvironment(), CommandLineOptions::argumentsOf(argc, argv))) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(DesktopPresence::notFoundText(QStringLiteral("orvalin"))));
        return 1;
    }

    // With the debug log on, the milliseconds of each stage of start-up.
    QElapsedTimer sinceMain;
    sinceMain.start();
    Log::Values stages;
    auto stageDone = [&stages, &sinceMain, last = qint64(0)](const char* stage) mutable {
        const qint64 now = sinceMain.nsecsElapsed();
        stages[QString::fromUtf8(stage)] = double(now - last) / 1e6;
        last = now;
    };

    const DesktopRoad wantedRoad = DesktopRoadChoice::wanted(QProcessEnvironment::systemEnvironment(),
                                                             DesktopRoadChoice::compositorOffersWlrootsProtocols);
    DesktopRoadChoice::prepare(wantedRoad);
    SharedMemoryImages::turnOffUnlessChosen();
    KeptHeap::keepFreedMemory();
    // The app reads its files at start and after a change, seldom enough
    // that a parser made afresh costs less than one kept idle.
    JsonDocument::keepParsers(false);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvalin"));
    QApplication::setApplicationName(QStringLiteral("Orvalin"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALIN_VERSION));
    QApplication::setDesktopFileName(appDesktopID);
    // A tray app: closing its last window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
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

    // Before any window or menu: each takes its texts and direction as it is made.
    InterfaceTranslations tables;
    LaunchLanguage::applyForProgram(tables, AppDelegate::chooseStore());
    stageDone("language");

    // Before any portal call of the app's connection, the only time a portal
    // takes it: newer portals need the name for the app's shortcuts.
    const PortalAppRegistry::Outcome named =
        PortalAppRegistry::registerApp(QDBusConnection::sessionBus(), QApplication::desktopFileName());
    Log::event(QStringLiteral("portal_app_id"), {{QStringLiteral("outcome"), double(named)}});
    DesktopPlatform platform(DesktopRoadChoice::taken(wantedRoad));
    platform.ownerCheck().askPassword = OwnerPasswordDialog::ask;
    stageDone("platform");
    AppDelegate delegate(platform.view());
    stageDone("delegate");
    instance.onArguments = [&delegate](const QStringList& later) { delegate.handleArguments(later); };
    delegate.relaunch = [&instance, arguments] {
        if (AppRelaunch::start(instance, ownCommandFile(), AppRelaunch::argumentsFrom(arguments)))
            QCoreApplication::quit();
    };
    delegate.applicationDidFinishLaunching(arguments);
    stageDone("launch");
    Log::event(QStringLiteral("started"), stages);
    return QApplication::exec();
}
