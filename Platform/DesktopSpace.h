#pragma once

#include <QPointF>
#include <QRectF>

// The flower places itself in screen points whose origin is the lower-left
// corner of the primary screen, y growing upward; Qt and X11 count y downward
// from the top of the desktop. This turns one into the other.
class DesktopSpace {
public:
    // `primaryBottom`: the desktop y just below the primary screen.
    explicit DesktopSpace(double primaryBottom) : m_primaryBottom(primaryBottom) {}

    // The space of the running application's primary screen; an application
    // without screens counts from y 0.
    static DesktopSpace current();

    QPointF toScreen(const QPointF& desktop) const { return {desktop.x(), m_primaryBottom - desktop.y()}; }
    QPointF toDesktop(const QPointF& screen) const { return {screen.x(), m_primaryBottom - screen.y()}; }
    QRectF toScreen(const QRectF& desktop) const
    {
        return {desktop.x(), m_primaryBottom - desktop.y() - desktop.height(), desktop.width(), desktop.height()};
    }
    QRectF toDesktop(const QRectF& screen) const
    {
        return {screen.x(), m_primaryBottom - screen.y() - screen.height(), screen.width(), screen.height()};
    }

private:
    double m_primaryBottom;
};
