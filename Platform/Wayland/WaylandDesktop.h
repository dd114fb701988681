#pragma once

#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/QtScreens.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/UnavailableClickMonitor.h"
#include "Platform/Wayland/DataControlClipboard.h"
#include "Platform/Wayland/DataControlSelections.h"
#include "Platform/Wayland/ForeignToplevels.h"
#include "Platform/Wayland/LayerShell.h"
#include "Platform/Wayland/LayerShellPopups.h"
#include "Platform/Wayland/WaylandAccessibilityTrust.h"
#include "Platform/Wayland/WaylandAppActivator.h"
#include "Platform/Wayland/WaylandConnection.h"
#include "Platform/Wayland/WaylandFrontApp.h"
#include "Platform/Wayland/WaylandHotKeys.h"
#include "Platform/Wayland/WaylandKeySender.h"
#include "Platform/Wayland/WaylandScreenWindows.h"
#include "Platform/Wayland/WaylandSecureInput.h"
#include "Platform/Wayland/WaylandWindowPing.h"

#include <QDBusConnection>
#include <QStringList>

#include <memory>

// The desktop's pieces on a wlroots compositor (sway, Hyprland, labwc,
// river), for an app that runs as a native Wayland client; made after the
// application, kept for its life. The flower's windows become layers.
class WaylandDesktop {
public:
    // `socket`: the compositor's, WAYLAND_DISPLAY's when empty. `portalBus`:
    // the session bus whose desktop portal may bind the summon shortcut.
    // `panelKeyboard`: what hands the flower's windows the keyboard where they
    // are no layers of this compositor's (X11 windows under Xwayland).
    explicit WaylandDesktop(const QString& socket = {}, const QDBusConnection* portalBus = nullptr,
                            PanelKeyboard* panelKeyboard = nullptr);
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    // What does not work on this compositor, one sentence each: the protocols
    // it lacks, named, and what goes without them.
    QStringList problems() const;
    static QStringList problemsFor(const QString& compositor, bool connected, const QStringList& missing);
    static QString compositorName(WaylandHotKeys::Desktop desktop);

    WaylandConnection connection;
    ForeignToplevels toplevels{connection};
    DataControlSelections selections{connection};
    DataControlClipboard clipboard{selections, DataControlSelections::Which::clipboard};
    DataControlClipboard primary{selections, DataControlSelections::Which::primary};
    WaylandFrontApp frontApp{toplevels};
    LayerShell layerShell;
    LayerShellPopups popups{layerShell};
    WaylandAppActivator activator{toplevels, layerShell};
    WaylandKeySender keys{connection};
    WaylandAccessibilityTrust trust{keys};
    WaylandSecureInput secureInput;
    UnavailableAccessibility accessibility;
    std::unique_ptr<GlobalShortcutsPortal> portal;
    WaylandHotKeys hotKeys;
    QtScreens screens{false};
    WaylandScreenWindows screenWindows{toplevels};
    UnavailableClickMonitor clicks;
    WaylandWindowPing ping{connection};

private:
    // The window that had the keyboard before the flower took it, and since when.
    struct KeyboardOwner {
        quint64 window = 0;
        qint64 since = 0;
    };
    std::optional<KeyboardOwner> m_keyboardOwner;
};
