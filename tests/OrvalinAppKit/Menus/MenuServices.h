#pragma once

#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "Platform/Fakes/FakeLoginItem.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

// What the tray menu's actions reach besides the store: the app's own
// settings file with the recent list, and recording fakes of the desktop.
struct MenuServices : GatedStore {
    TemporaryFolder settingsFolder;
    QSettings appSettings{settingsFolder.path() + QStringLiteral("/app.ini"), QSettings::IniFormat};
    RecentStore recents{appSettings};
    FakeLoginItem loginItem;
    FakeLinkOpener links;
    FakeClipboard clipboard;

    StatusMenuActions::Services actionServices()
    {
        return {repository, recents, gate, loginItem, links, clipboard};
    }
};
