/*
 * Reads screens and window placements from a real X server and follows one window into full screen
 * and back. X11FrontApp tells which window is in front and X11ScreenWindows where it stands;
 * FullScreenWatcher combines the two and reports changes through onChange.
 */
#include "OrvalinServices/Desktop/FullScreenWatcher.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"

#include <gtest/gtest.h>

namespace {

// The test X server has one 1280 x 800 screen.
const QRectF theScreen(0, 0, 1280, 800);

TEST(X11ScreenWindowsTest, TellsTheScreensAndWhereTheFrontWindowStands)
{
    X11ScreenWindows windows;
    EXPECT_EQ(windows.screens(), QList<QRectF>{theScreen});

    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front);
    const auto placement = windows.placement(front->window);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->bounds.size(), QSizeF(400, 200));
    EXPECT_FALSE(placement->fullScreenState);
    // An id that belongs to no window has to give an empty result, not an error.
    EXPECT_FALSE(windows.placement(0x7ffffff0));
}

TEST(FullScreenWatcherX11Test, AWindowGoingFullScreenAndBackIsReportedOnce)
{
    X11FrontApp frontApp;
    X11ScreenWindows windows;
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front);

    FullScreenWatcher watcher(frontApp, windows);
    std::vector<bool> changes;
    watcher.onChange = [&](bool answer) { changes.push_back(answer); };
    // Sets the starting state. Finding nothing full screen is not a change, so onChange stays
    // silent: the list checked at the end has no leading false.
    watcher.recompute();
    EXPECT_FALSE(watcher.isFrontmostFullScreen());

    window.showFullScreen(true);
    EXPECT_TRUE(waitUntil([&] { return watcher.isFrontmostFullScreen(); }));
    // The window manager states the window full screen, then resizes it.
    EXPECT_TRUE(waitUntil([&] {
        const auto placement = windows.placement(front->window);
        return placement && placement->bounds == theScreen;
    })) << "the window never filled the screen";
    const auto placement = windows.placement(front->window);
    ASSERT_TRUE(placement);
    EXPECT_TRUE(placement->fullScreenState);

    window.showFullScreen(false);
    EXPECT_TRUE(waitUntil([&] { return !watcher.isFrontmostFullScreen(); }));
    // Exactly two reports: the resize that follows the full-screen state must not add another
    // true.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
