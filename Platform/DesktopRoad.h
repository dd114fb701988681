#pragma once

#include <QProcessEnvironment>

#include <functional>

// The way the app reaches the desktop, chosen once at start: X11 (an X server,
// Xwayland included); Wayland as a native client of a wlroots compositor; or,
// on a compositor that keeps those protocols to itself (GNOME, KDE Plasma), a
// native client that types and binds its shortcut through the desktop portals.
// On GNOME, whose windows a native client can neither place nor keep above
// the others, the app's windows go through the desktop's X11 server
// (Xwayland) where it runs one, while typing and the summon key still go
// through the portals: `portalX11`.
enum class DesktopRoad { x11, wayland, portal, portalX11 };

class DesktopRoadChoice {
public:
    // Whether the compositor that the environment names offers the wlroots
    // protocols the Wayland road is built on.
    using CompositorProbe = std::function<bool()>;

    // The road the environment asks for, before the application exists: the
    // Qt platform the user chose, else Wayland wherever a compositor is named.
    // On Wayland, a compositor that lets other programs type (the wlroots
    // virtual keyboard) is the Wayland road, any other the portal road.
    static DesktopRoad wanted(const QProcessEnvironment& environment, const CompositorProbe& probe);
    // Asks the compositor of WAYLAND_DISPLAY itself.
    static bool compositorOffersWlrootsProtocols();
    // Sets what Qt needs to take that road; a platform the user chose stays.
    static void prepare(DesktopRoad road);
    // The road the application took: Qt falls back to X11 when no compositor
    // answers.
    static DesktopRoad taken(DesktopRoad wanted);
};
