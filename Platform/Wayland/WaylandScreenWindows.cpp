/*
 * Answers questions about windows from the compositor's toplevels and about screens from Qt, and
 * passes every toplevel change on as a front change.
 */
#include "Platform/Wayland/WaylandScreenWindows.h"

#include "Platform/Wayland/ForeignToplevels.h"

#include <QGuiApplication>
#include <QScreen>

WaylandScreenWindows::WaylandScreenWindows(ForeignToplevels& toplevels) : m_toplevels(toplevels)
{
    m_toplevels.onChange = [this] {
        if (onFrontChange)
            onFrontChange();
    };
}

std::optional<ScreenWindows::Placement> WaylandScreenWindows::placement(quint64 window)
{
    const std::optional<ForeignToplevels::Toplevel> toplevel = m_toplevels.byID(window);
    // A minimized window is answered like an unknown one: it has no placement.
    if (!toplevel || toplevel->minimized)
        return std::nullopt;
    return Placement{QRectF(), toplevel->fullScreen};
}

QList<QRectF> WaylandScreenWindows::screens()
{
    QList<QRectF> frames;
    // The primary screen comes first and is skipped below, so it is listed once.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        frames << QRectF(primary->geometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            frames << QRectF(screen->geometry());
    return frames;
}
