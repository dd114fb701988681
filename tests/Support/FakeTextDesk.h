#pragma once

#include "OrvalinServices/ActiveApplicationService.h"
#include "OrvalinServices/InsertionService.h"
#include "OrvalinServices/PermissionsManager.h"
#include "OrvalinServices/SelectionService.h"
#include "Platform/Fakes/FakeAccessibility.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeAppActivator.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Fakes/FakeKeySender.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/SchedulerClock.h"

#include <QTemporaryDir>

// The real selection and insertion services over recording fakes of the
// desktop (front app, accessibility, clipboard, keyboard), with time that
// moves only when the test moves it.
struct FakeTextDesk {
    QTemporaryDir state;
    ManualScheduler scheduler;
    SchedulerClock clock{scheduler};
    FakeFrontApp frontApp;
    FakeAppActivator activator;
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    FakeAccessibility accessibility;
    FakeClipboard clipboard;
    FakeKeySender keys;
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    SelectionService selection{permissions, JSONFileStore(state.path()), true,
                               {accessibility, clipboard, keys, scheduler, clock}};
    InsertionService insertion{permissions, activeApp, true, {accessibility, clipboard, keys, scheduler}};
};
