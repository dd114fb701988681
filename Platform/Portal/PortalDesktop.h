#pragma once

#include "Platform/Portal/KWinAppActivator.h"
#include "Platform/Portal/KWinFrontApp.h"
#include "Platform/Portal/PortalClipboard.h"
#include "Platform/Portal/PortalKeyboardTrust.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "Platform/Portal/UnnamedAppActivator.h"
#include "Platform/Portal/UnnamedFrontApp.h"
#include "Platform/SystemClipboard.h"
#include "Platform/Wayland/WaylandDesktop.h"

#include <QDBusConnection>
#include <QStringList>

class PanelKeyboard;
class QSettings;

// The desktop's pieces on a Wayland compositor that keeps the wlroots
// protocols to itself (GNOME, KDE Plasma): keys typed through the remote
// desktop portal, the summon shortcut through the global shortcuts portal,
// and whatever of the Wayland road the compositor offers (KWin: the layer
// shell and data-control). Without data-control the clipboard is the remote
// desktop session's where the desktop gives it (GNOME 48), else the one Qt
// sees, which the compositor shows only while one of our windows has the
// keyboard.
class PortalDesktop {
public:
    // `state`: where the remote desktop's restore token is kept;
    // `scriptFolder`: where KWin is given our script.
    // `socket`: the compositor's, WAYLAND_DISPLAY's when empty.
    // `windowsOnX11`: where the app's windows go through the desktop's X11
    // server (GNOME's Xwayland), what hands them the keyboard; the flower
    // floats above the others there, and the clipboard is X11's, which the
    // desktop shares with its own.
    PortalDesktop(const QDBusConnection& bus, QSettings& state, const QString& scriptFolder = defaultScriptFolder(),
                  const QString& socket = {}, PanelKeyboard* windowsOnX11 = nullptr);

    static QString defaultScriptFolder();

    QStringList problems() const;
    // `clipboardThroughPortal`: the remote desktop session gives the
    // clipboard (GNOME 48), in place of data-control.
    static QStringList problemsFor(const QString& desktop, bool connected, QStringList missing, bool windowsOnX11,
                                   bool frontAppNamed, bool clipboardThroughPortal);
    // The desktop's name for the status menu, from XDG_CURRENT_DESKTOP.
    static QString desktopName(const QString& currentDesktop);

    bool hasDataControl() const { return wayland.selections.isAvailable(); }
    Clipboard& clipboard() { return hasDataControl() ? static_cast<Clipboard&>(wayland.clipboard) : portalBoard; }
    Clipboard& primary() { return hasDataControl() ? static_cast<Clipboard&>(wayland.primary) : selection; }
    // KWin's script, else the compositor's foreign-toplevel list, else an
    // app in front that has no name.
    FrontApp& frontApp();
    // KWin's, else the compositor's, which the desktop stands in for where
    // the window has no name.
    AppActivator& activator();

    WaylandDesktop wayland;
    RemoteDesktopKeyboard keyboard;
    PortalKeyboardTrust trust{keyboard};
    SystemClipboard board{SystemClipboard::Selection::clipboard};
    SystemClipboard selection{SystemClipboard::Selection::primary};
    PortalClipboard portalBoard;
    KWinFrontApp kwinFront;
    KWinAppActivator kwinActivator{kwinFront, wayland.layerShell};
    UnnamedFrontApp unnamedFront{wayland.frontApp};
    UnnamedAppActivator unnamedActivator{wayland.activator};

private:
    bool m_windowsOnX11;
};
