#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/SystemClipboard.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/X11Accessibility.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/X11WindowPing.h"
#include "Platform/X11/XTestKeySender.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// The selection and insertion services on the test X server: the real front
// app, keys and clipboard, and by default no accessibility interface, as in an
// app that offers none, so text is read by a synthetic copy and put in by a
// paste; or the desktop's accessibility, as the app makes it.
// Keys go out as the app sends them: `releaseGrabs` runs before each one.
struct X11TextDesk {
    enum class Route { clipboard, desktopAccessibility };

    explicit X11TextDesk(Route route = Route::clipboard)
        : accessibility(route == Route::desktopAccessibility
                            ? X11Accessibility::make(frontApp)
                            : std::make_unique<UnavailableAccessibility>())
    {
    }

    QTemporaryDir state;
    X11FrontApp frontApp;
    X11AppActivator activator;
    X11AccessibilityTrust trust;
    // Tells whether a hot key of the test's own is held, whose keyboard grab
    // is then ours, as the app wires it.
    std::function<bool()> holdsOwnKey;
    X11SecureInput secureInput{
        [this] { return X11SecureInput::ownPopupShown() || (holdsOwnKey && holdsOwnKey()); }};
    std::unique_ptr<Accessibility> accessibility;
    SystemClipboard clipboard;
    XTestKeySender xtest;
    std::function<void()> releaseGrabs;
    GrabReleasingKeySender keys{xtest, [this] {
                                    if (releaseGrabs)
                                        releaseGrabs();
                                }};
    TimerScheduler scheduler;
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    X11WindowPing ping;
    SelectionService selection{permissions, JSONFileStore(state.path()), true,
                               {*accessibility, clipboard, keys, scheduler, Clock::system(), nullptr, false, &ping}};
    InsertionService insertion{permissions, activeApp, true, {*accessibility, clipboard, keys, scheduler}};
};
