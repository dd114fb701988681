#pragma once

#include "OrvalinAppKit/Startup/AppPlatform.h"
#include "OrvalinServices/Packs/PackService.h"
#include "Platform/Fakes/FakeClickMonitor.h"
#include "Platform/Fakes/FakeDesktopNotifications.h"
#include "Platform/Fakes/FakePointerButtons.h"
#include "Platform/Fakes/FakeHotKeys.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "Platform/Fakes/FakeLoginItem.h"
#include "Platform/Fakes/FakeMotionPreference.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeScreenWindows.h"
#include "Platform/Fakes/FakeScreens.h"
#include "Platform/Fakes/FakeSignInBrowser.h"
#include "Platform/Fakes/FakeWorkspace.h"
#include "Platform/UnavailableHiddenBrowser.h"
#include "tests/Support/FakeTextDevices.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

// Every desktop piece the app delegate takes, as recording fakes, with time
// that moves only when the test moves it.
struct FakeAppPlatform : FakeTextDevices {
    TemporaryFolder defaultsFolder;
    FakeHotKeys hotKeys;
    FakeKeychain keychain;
    FakeOwnerCheck ownerCheck;
    FakeWorkspace workspace;
    FakeLinkOpener links;
    FakeLoginItem loginItem;
    FakeScreens screens;
    FakeScreenWindows screenWindows;
    FakeClickMonitor clicks;
    FakeMotionPreference motion;
    UnavailableHiddenBrowser hiddenBrowser;
    // Without an engine unless a test gives it one.
    FakeSignInBrowser signInBrowser;
    FakeDesktopNotifications notifications;
    FakePointerButtons pointer;
    ManualScheduler scheduler;
    ManualClock clock;
    QSettings defaults{defaultsFolder.path() + QStringLiteral("/defaults.ini"), QSettings::IniFormat};

    // The app's pack checks go to a local port with no server, never out.
    FakeAppPlatform()
    {
        defaults.setValue(PackService::baseSettingKey, QStringLiteral("http://127.0.0.1:9/api/packs"));
        signInBrowser.available = false;
    }

    // `desktopKeys`: a real desktop's keys in place of the fake ones.
    AppPlatform view(HotKeys* desktopKeys = nullptr)
    {
        return AppPlatform{frontApp, activator, trust,     secureInput, accessibility, clipboard,
                           nullptr,  keys,      desktopKeys ? *desktopKeys : hotKeys,   keychain,    ownerCheck,    workspace,
                           links,    loginItem, screens,   screenWindows, clicks,  scheduler,     clock,
                           defaults, nullptr,   motion,   hiddenBrowser, signInBrowser, notifications, pointer};
    }
};
