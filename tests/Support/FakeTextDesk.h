#pragma once

#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "tests/Support/FakeTextDevices.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/SchedulerClock.h"

#include <QTemporaryDir>

// The real selection and insertion services over recording fakes of the
// desktop (front app, accessibility, clipboard, keyboard), with time that
// moves only when the test moves it.
struct FakeTextDesk : FakeTextDevices {
    QTemporaryDir state;
    ManualScheduler scheduler;
    SchedulerClock clock{scheduler};
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    SelectionService selection{permissions, JSONFileStore(state.path()), true,
                               {accessibility, clipboard, keys, scheduler, clock}};
    InsertionService insertion{permissions, activeApp, true, {accessibility, clipboard, keys, scheduler}};
};
