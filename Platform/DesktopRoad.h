#pragma once

#include <QProcessEnvironment>

#include <functional>

// The way the app reaches the desktop, chosen once at start: X11 (an X server,
// Xwayland included), or Wayland as a native client of a wlroots compositor.
enum class DesktopRoad { x11, wayland };

class DesktopRoadChoice {
public:
    // Whether the compositor that the environment names offers the wlroots
    // protocols the Wayland road is built on.
    using CompositorProbe = std::function<bool()>;

    // The road the environment asks for, before the application exists: the
    // Qt platform the user chose, else Wayland wherever a compositor is named
    // that offers the wlroots protocols. One that offers none of them (GNOME,
    // KDE Plasma) leaves the X11 road through its X11 server, where there is one.
    static DesktopRoad wanted(const QProcessEnvironment& environment, const CompositorProbe& probe);
    // Asks the compositor of WAYLAND_DISPLAY itself.
    static bool compositorOffersWlrootsProtocols();
    // Sets what Qt needs to take that road; a platform the user chose stays.
    static void prepare(DesktopRoad road);
    // The road the application took: Qt falls back to X11 when no compositor
    // answers.
    static DesktopRoad taken();
};
