/*
 * Settles the road to the desktop around the start of the Qt application. The environment and a
 * probe of the compositor give the road to aim for, and the Qt variables are set to match. Once
 * the application runs, its real platform corrects the choice. The variables must be set before
 * the application is created, because Qt reads them as it starts.
 */
#include "Platform/DesktopRoad.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstring>

DesktopRoad DesktopRoadChoice::wanted(const QProcessEnvironment& environment, const CompositorProbe& probe)
{
    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    const bool waylandNamed = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                              || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    const bool waylandChosen = platform.startsWith(QLatin1String("wayland"));
    if (!platform.isEmpty() && !waylandChosen)
        return DesktopRoad::x11;
    if (!waylandChosen && !waylandNamed)
        return DesktopRoad::x11;
    // The probe connects to the compositor, so it runs only once Wayland is chosen or named.
    if (probe())
        return DesktopRoad::wayland;
    const bool gnome = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                           .split(u':')
                           .contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // "ubuntu:GNOME" with DISPLAY ":0" and no platform chosen gives portalX11; with
    // QT_QPA_PLATFORM set to "wayland" it gives portal.
    return gnome && xwayland && !waylandChosen ? DesktopRoad::portalX11 : DesktopRoad::portal;
}

bool DesktopRoadChoice::compositorOffersWlrootsProtocols()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            // KWin offers the layer shell too, but lets no other program type.
            if (std::strcmp(interface, "zwp_virtual_keyboard_manager_v1") == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    // Blocks until the compositor has announced its globals to the listener; without it `offered`
    // would still be false.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

void DesktopRoadChoice::prepare(DesktopRoad road)
{
    if (road == DesktopRoad::x11) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    }
    // Should Xwayland not answer, Qt falls back to the compositor itself.
    if (road == DesktopRoad::portalX11) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        return;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    // Lets the flower's window go without Qt's own shell role, so that the
    // layer shell can give it one.
    qputenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1");
}

DesktopRoad DesktopRoadChoice::taken(DesktopRoad wanted)
{
    // The prefix also matches variants such as "wayland-egl". A wanted wayland or portal road that
    // ended up on "xcb" becomes x11.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return wanted == DesktopRoad::portalX11 ? DesktopRoad::portalX11 : DesktopRoad::x11;
    // Qt went past "xcb" to the second platform of "xcb;wayland", so the windows are native and
    // only the portals remain.
    if (wanted == DesktopRoad::portalX11)
        return DesktopRoad::portal;
    return wanted == DesktopRoad::x11 ? DesktopRoad::wayland : wanted;
}
