/*
 * Checks where a window is placed when centred in a screen's usable area, first as plain
 * arithmetic and then by moving a real widget on the primary screen.
 */
#include "OrvalinAppKit/Windows/WindowCentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowCentringTest, CentresOnWholePointsAndKeepsTheBottomInside)
{
    struct Case {
        const char* name;
        QRectF available;
        QSizeF window;
        QPointF origin;
    };
    // (1440 - 401) / 2 is 519.5 and becomes 520. With a panel, the top offset is added: 28 + (872
    // - 401) / 2 is 263.5, so 264. A 1000-high window would centre at -36, but keeping its bottom
    // at 900 gives -100.
    const Case cases[] = {
        {"a 401-wide window rounds half a point away from zero", {0, 0, 1440, 900}, {401, 300}, {520, 300}},
        {"an even window sits exactly in the middle", {0, 0, 1440, 900}, {400, 300}, {520, 300}},
        {"the usable area may start below a top panel", {0, 28, 1440, 872}, {600, 401}, {420, 264}},
        {"on the right-hand half of a wide desktop", {1920, 0, 1280, 1024}, {301, 200}, {2410, 412}},
        {"a window taller than the area rests on its bottom and reaches above", {0, 28, 1440, 872}, {500, 1000},
         {470, -100}},
        {"a window exactly as tall as the area fills it", {0, 28, 1440, 872}, {500, 872}, {470, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowCentring::centredOrigin(c.available, c.window), c.origin);
    }
}

TEST(WindowCentringTest, MovesAWindowToThePrimaryScreenWithoutResizingIt)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    QWidget window;
    window.resize(401, 233);
    window.move(5, 7);
    WindowCentring::centreOnScreen(window);

    const QRect area = screen->availableGeometry();
    // Uses the frame's size, since title bar and borders count towards the centring.
    const QPointF expected = WindowCentring::centredOrigin(QRectF(area), QSizeF(window.frameGeometry().size()));
    EXPECT_EQ(window.frameGeometry().topLeft(), expected.toPoint());
    EXPECT_EQ(window.size(), QSize(401, 233));
}

} // namespace
