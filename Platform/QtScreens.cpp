/*
 * Reads Qt's monitors and pointer afresh on each call, converts them through the current
 * DesktopSpace, and turns Qt's separate screen signals into the one onChange callback.
 */
#include "Platform/QtScreens.h"

#include "Platform/DesktopSpace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

ScreenFrame frameOf(const QScreen& screen, const DesktopSpace& space)
{
    return {screen.name(), space.toScreen(QRectF(screen.geometry()))};
}

} // namespace

QtScreens::QtScreens(bool knowsPointer) : m_knowsPointer(knowsPointer)
{
    // Qt emits screenAdded only for later arrivals, so monitors already present are hooked up
    // here.
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        changed();
    });
    // Nothing to unwatch: Qt drops the geometry connection when the screen object is destroyed.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { changed(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { changed(); });
}

void QtScreens::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { changed(); });
}

void QtScreens::changed()
{
    if (onChange)
        onChange();
}

std::vector<ScreenFrame> QtScreens::screens() const
{
    // Taken once, so that every frame in the list is converted alike.
    const DesktopSpace space = DesktopSpace::current();
    std::vector<ScreenFrame> frames;
    for (const QScreen* screen : QGuiApplication::screens())
        frames.push_back(frameOf(*screen, space));
    return frames;
}

std::optional<ScreenFrame> QtScreens::mainScreen() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    return frameOf(*primary, DesktopSpace::current());
}

QPointF QtScreens::pointerLocation() const
{
    // Gives a point even when knowsPointer() is false, so ask that first.
    return DesktopSpace::current().toScreen(QPointF(QCursor::pos()));
}
