#pragma once

#include "OrvalinAppKit/AppPlatform.h"

#include <QDBusConnection>
#include <QSettings>

#include <memory>

// The desktop's real pieces on X11, made once for the app's life.
class DesktopPlatform {
public:
    DesktopPlatform();
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    AppPlatform view();

private:
    struct Pieces;
    std::unique_ptr<Pieces> m_pieces;
    QSettings m_defaults;
    QDBusConnection m_sessionBus;
};
