#pragma once

#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "tests/OrvalinAppKit/Usage/FakeUsageReading.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryStore.h"

#include <QSettings>

// A usage coordinator over a temporary store and a reader that answers at
// once, with time that moves only when the test moves it.
struct UsageDesk {
    TemporaryStore store;
    ManualClock clock;
    VanelRepository repository{store.store, clock};
    FakeUsageReading reader;
    FakeOnDeviceModel onDeviceModel;
    ManualScheduler scheduler;
    QSettings defaults{store.folder.filePath(QStringLiteral("orvalin.conf")), QSettings::IniFormat};
    UsageCoordinator coordinator{repository, reader, onDeviceModel, scheduler, defaults, false, clock};
};
