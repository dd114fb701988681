#pragma once

#include "OrvalinAppKit/Startup/AppPlatform.h"
#include "Platform/DesktopRoad.h"

#include <QDBusConnection>
#include <QSettings>

#include <memory>

class PamOwnerCheck;

// The desktop's real pieces, made once for the app's life: those of the road
// taken at start (X11, a wlroots compositor on Wayland, or the desktop portals
// of GNOME and KDE Plasma) and those every road shares.
class DesktopPlatform {
public:
    explicit DesktopPlatform(DesktopRoad road);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    AppPlatform view();
    // The owner check asks for the password through a window the app sets.
    PamOwnerCheck& ownerCheck();

private:
    struct Shared;
    struct Road;
    struct X11Road;
    struct WaylandRoad;
    struct PortalRoad;
    struct PortalX11Road;
    std::unique_ptr<Shared> m_shared;
    QSettings m_defaults;
    QDBusConnection m_sessionBus;
    std::unique_ptr<Road> m_road;
};
