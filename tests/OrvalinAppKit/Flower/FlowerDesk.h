/*
 * Wires together what a test of the flower's controller needs: permissions over fake trust and
 * secure input, the lock gate over the repository, and the full screen watcher over two fakes. A
 * member that takes others is declared after them, because C++ builds members in declaration
 * order; moving one up would hand out an unbuilt object. A test sets the fakes' fields, then
 * passes environment() to the controller and drives it through the scheduler and clock.
 */
#pragma once

#include "OrvalinAppKit/Flower/PanelEnvironment.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Desktop/FullScreenWatcher.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeClickMonitor.h"
#include "Platform/Fakes/FakeFloatingPanel.h"
#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeScreenWindows.h"
#include "Platform/Fakes/FakeScreens.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/Support/ManualMonotonicClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryStore.h"

// What the flower's controller stands on, all of it fake but the store: one
// laptop screen, no lock, no secure input, time that moves when told.
struct FlowerDesk {
    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    PermissionsManager permissions{true, trust, secureInput};
    FakeOwnerCheck ownerCheck;
    ManualMonotonicClock clock;
    LockGate gate{repository, ownerCheck, clock};
    FakeFloatingPanel panel;
    FakeScreens screens;
    FakeClickMonitor clicks;
    FakeFrontApp frontApp;
    FakeScreenWindows screenWindows;
    FullScreenWatcher fullScreen{frontApp, screenWindows};
    ManualScheduler scheduler;

    FlowerDesk() { screens.frames = {{QStringLiteral("eDP-1"), QRectF(0, 0, 1440, 900)}}; }

    // The braces fill PanelEnvironment by position, so this order must follow the order in which
    // it takes its parts.
    PanelEnvironment environment() { return {panel, screens, clicks, fullScreen, scheduler, clock}; }
};
