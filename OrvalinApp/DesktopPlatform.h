#pragma once

#include "OrvalinAppKit/Startup/AppPlatform.h"

#include <QDBusConnection>
#include <QSettings>

#include <memory>

class PamOwnerCheck;

// The desktop's real pieces on X11, made once for the app's life.
class DesktopPlatform {
public:
    DesktopPlatform();
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    AppPlatform view();
    // The owner check asks for the password through a window the app sets.
    PamOwnerCheck& ownerCheck();

private:
    struct Pieces;
    std::unique_ptr<Pieces> m_pieces;
    QSettings m_defaults;
    QDBusConnection m_sessionBus;
};
