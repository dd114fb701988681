/*
 * Checks when the front window counts as full screen and which changes the watcher reports. The
 * front app names a window, the window fake holds its bounds and full-screen state under that
 * number, and the bounds are compared with the screen frames. After changing the fakes, a test
 * calls frontChanged() to make the watcher measure again.
 */
#include "OrvalinServices/Desktop/FullScreenWatcher.h"
#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Fakes/FakeScreenWindows.h"

#include <gtest/gtest.h>

namespace {

const QRectF primary(0, 0, 1920, 1080);
// Lies right of the primary screen and starts above it, so a match cannot assume an origin of zero
// or positive coordinates.
const QRectF secondary(1920, -200, 1280, 1024);
constexpr quint64 playerWindow = 42;

RunningApp player()
{
    RunningApp app;
    app.appID = QStringLiteral("Player");
    app.pid = 4242;
    app.window = playerWindow;
    return app;
}

struct FullScreenWatcherTest : ::testing::Test {
    FakeFrontApp frontApp;
    FakeScreenWindows windows;
    std::vector<bool> changes;

    FullScreenWatcherTest()
    {
        frontApp.ownID = QStringLiteral("Orvalin");
        windows.screenFrames = {primary, secondary};
    }
    // Puts the player in front with the given bounds. It also restores the app and the screens,
    // since a previous case may have removed them.
    void show(QRectF bounds, bool fullScreenState = false)
    {
        frontApp.front = player();
        windows.screenFrames = {primary, secondary};
        windows.windows[playerWindow] = {bounds, fullScreenState};
    }
};

TEST_F(FullScreenWatcherTest, AWindowCountsWhenItFillsAScreenWithinOnePixel)
{
    // The third case is off by 0.9, 1, 0.5 and 1 in x, y, width and height, so each value is
    // within one pixel. Its right edge ends 1.4 past the screen's, so the tolerance applies to
    // position and size, not to that edge. A left offset of 1.5 is too much, and so is a strip of
    // 28 left free at the top.
    const struct {
        QRectF bounds;
        bool fullScreenState;
        bool expected;
    } cases[] = {
        {primary, false, true},
        {secondary, false, true},
        {QRectF(0.9, -1, 1920.5, 1081), false, true},
        {QRectF(1.5, 0, 1920, 1080), false, false},
        {QRectF(0, 28, 1920, 1052), false, false},
        {QRectF(100, 100, 800, 600), false, false},
        // The window manager's full-screen state counts even when the
        // window is not the screen's size yet.
        {QRectF(100, 100, 800, 600), true, true},
    };
    for (const auto& c : cases) {
        show(c.bounds, c.fullScreenState);
        FullScreenWatcher watcher(frontApp, windows);
        EXPECT_EQ(watcher.isFrontmostFullScreen(), c.expected)
            << c.bounds.x() << ',' << c.bounds.y() << ' ' << c.bounds.width() << 'x' << c.bounds.height();
    }
}

TEST_F(FullScreenWatcherTest, NothingToMeasureIsNotFullScreen)
{
    const struct {
        const char* what;
        std::function<void(FullScreenWatcherTest&)> arrange;
    } cases[] = {
        {"no front app", [](FullScreenWatcherTest& t) { t.frontApp.front.reset(); }},
        {"this app in front", [](FullScreenWatcherTest& t) { t.frontApp.front->appID = QStringLiteral("Orvalin"); }},
        {"window minimised", [](FullScreenWatcherTest& t) { t.windows.windows.clear(); }},
        {"no screens", [](FullScreenWatcherTest& t) { t.windows.screenFrames.clear(); }},
    };
    for (const auto& c : cases) {
        show(primary);
        FullScreenWatcher watcher(frontApp, windows);
        // Each case must start from full screen, otherwise the false answer afterwards would not
        // be a change and nothing would be reported.
        ASSERT_TRUE(watcher.isFrontmostFullScreen());
        watcher.onChange = [this](bool answer) { changes.push_back(answer); };
        c.arrange(*this);
        windows.frontChanged();
        EXPECT_FALSE(watcher.isFrontmostFullScreen()) << c.what;
    }
    // The list gathers reports across all four cases, one false from each.
    EXPECT_EQ(changes, std::vector<bool>(4, false));
}

TEST_F(FullScreenWatcherTest, OnlyChangesAreReportedAndNeverTheFirstAnswer)
{
    show(primary);
    FullScreenWatcher watcher(frontApp, windows);
    watcher.onChange = [this](bool answer) { changes.push_back(answer); };
    EXPECT_TRUE(watcher.isFrontmostFullScreen());

    // Starting from true, the secondary screen keeps the answer true and reports nothing. The
    // first small window reports false, the second changes nothing, and the return to the primary
    // screen reports true.
    const QRectF steps[] = {secondary, QRectF(10, 10, 300, 200), QRectF(20, 20, 300, 200), primary};
    for (const QRectF& bounds : steps) {
        show(bounds);
        windows.frontChanged();
    }

    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(FullScreenWatcherTest, NewsStopsReachingAWatcherThatIsGone)
{
    {
        FullScreenWatcher watcher(frontApp, windows);
        EXPECT_TRUE(windows.onFrontChange);
    }
    // The watcher must clear its handler when destroyed, or the next front change would call into
    // an object that no longer exists.
    EXPECT_FALSE(windows.onFrontChange);
}

} // namespace
