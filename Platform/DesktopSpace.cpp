/*
 * Takes the primary screen's lower edge as the flip line: y 0 and height 1080 give 1080.
 */
#include "Platform/DesktopSpace.h"

#include <QGuiApplication>
#include <QScreen>

DesktopSpace DesktopSpace::current()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return DesktopSpace(0);
    const QRect geometry = primary->geometry();
    return DesktopSpace(geometry.y() + geometry.height());
}
