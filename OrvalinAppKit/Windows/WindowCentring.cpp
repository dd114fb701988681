/*
 * Places windows in the middle of the primary screen's available area and brings them to the
 * front. The arithmetic is kept apart from the widgets, in whole pixels.
 */
#include "OrvalinAppKit/Windows/WindowCentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

QPointF WindowCentring::centredOrigin(const QRectF& available, const QSizeF& window)
{
    // std::round takes halves away from zero.
    const double x = std::round(available.center().x() - window.width() / 2);
    // In an area from 0 to 1000, a window 1100 high gets -50, would end at 1050, and is moved to
    // -100 so that its bottom meets the area's.
    double y = std::round(available.center().y() - window.height() / 2);
    if (y + window.height() > available.bottom())
        y = available.bottom() - window.height();
    return {x, y};
}

void WindowCentring::centreOnScreen(QWidget& window)
{
    // The primary screen carries the panels, whichever screen the window is on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar and borders, and move() places a top-level window by that
    // same frame.
    const QRect frame = window.frameGeometry();
    const QPointF origin = centredOrigin(QRectF(screen->availableGeometry()), QSizeF(frame.size()));
    window.move(QPoint(int(origin.x()), int(origin.y())));
}

void WindowCentring::bringForward(QWidget& window)
{
    if (!window.isVisible())
        centreOnScreen(window);
    window.show();
    window.raise();
    window.activateWindow();
}
