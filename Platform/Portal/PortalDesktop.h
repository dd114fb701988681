#pragma once

#include "Platform/Portal/KWinAppActivator.h"
#include "Platform/Portal/KWinFrontApp.h"
#include "Platform/Portal/PortalKeyboardTrust.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "Platform/Portal/UnnamedFrontApp.h"
#include "Platform/SystemClipboard.h"
#include "Platform/Wayland/WaylandDesktop.h"

#include <QDBusConnection>
#include <QStringList>

class QSettings;

// The desktop's pieces on a Wayland compositor that keeps the wlroots
// protocols to itself (GNOME, KDE Plasma): keys typed through the remote
// desktop portal, the summon shortcut through the global shortcuts portal,
// and whatever of the Wayland road the compositor offers (KWin: the layer
// shell and data-control). Without data-control the clipboard is the one Qt
// sees, which the compositor shows only while one of our windows has the
// keyboard.
class PortalDesktop {
public:
    // `state`: where the remote desktop's restore token is kept;
    // `scriptFolder`: where KWin is given our script.
    // `socket`: the compositor's, WAYLAND_DISPLAY's when empty.
    PortalDesktop(const QDBusConnection& bus, QSettings& state, const QString& scriptFolder = defaultScriptFolder(),
                  const QString& socket = {});

    static QString defaultScriptFolder();

    QStringList problems() const;
    // The desktop's name for the status menu, from XDG_CURRENT_DESKTOP.
    static QString desktopName(const QString& currentDesktop);

    bool hasDataControl() const { return wayland.selections.isAvailable(); }
    Clipboard& clipboard() { return hasDataControl() ? static_cast<Clipboard&>(wayland.clipboard) : board; }
    Clipboard& primary() { return hasDataControl() ? static_cast<Clipboard&>(wayland.primary) : selection; }
    // KWin's script, else the compositor's foreign-toplevel list, else an
    // app in front that has no name.
    FrontApp& frontApp();
    AppActivator& activator();

    WaylandDesktop wayland;
    RemoteDesktopKeyboard keyboard;
    PortalKeyboardTrust trust{keyboard};
    SystemClipboard board{SystemClipboard::Selection::clipboard};
    SystemClipboard selection{SystemClipboard::Selection::primary};
    KWinFrontApp kwinFront;
    KWinAppActivator kwinActivator{kwinFront, wayland.layerShell};
    UnnamedFrontApp unnamedFront{wayland.frontApp};
};
