/*
 * Drives real panels with mouse events sent to their native window and records what gets through
 * to the two hooks and to the view inside. A press goes to the hook first. A hook that returns
 * true keeps it, while one that returns false, or no hook at all, lets it go on to the view. The
 * last test swaps in a fake floating panel before the panel is built, since that choice decides
 * whether the right button acts on its press or on its release.
 */
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "Platform/Fakes/FakeFloatingPanel.h"
#include "Platform/Fakes/FakePopupHost.h"
#include "Platform/FloatingPanelMaker.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The flower's view as far as presses go.
class PressCountingView final : public QWidget {
public:
    int presses = 0;

protected:
    // Leaves out the base class call, which would ignore the event and let it travel on to the
    // parent. The press ends here and counts once.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The flower's view as far as its menu goes: where each was asked for.
class MenuRecordingView final : public QWidget {
public:
    std::vector<QPoint> menus;

protected:
    // The position is relative to this view, not to the panel, so a test has to map its own point
    // before comparing.
    void contextMenuEvent(QContextMenuEvent* event) override { menus.push_back(event->pos()); }
};

TEST(VanelPanelTest, IsAFramelessToolWindowThatNeverTakesTheFocus)
{
    // The flags are read from the native window before anything is shown, so that window must
    // exist as soon as the panel is constructed.
    VanelPanel panel;
    const Qt::WindowFlags flags = panel.windowHandle()->flags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(panel.windowHandle()->type(), Qt::Tool);

    panel.setFrame(QRectF(100, 120, 86, 86));
    panel.orderFront();
    EXPECT_TRUE(panel.isOnScreen());
    EXPECT_EQ(panel.frame(), QRectF(100, 120, 86, 86));
    panel.orderOut();
    EXPECT_FALSE(panel.isOnScreen());
}

TEST(VanelPanelTest, PressesAreOfferedToTheHooksBeforeTheView)
{
    // An empty hook and one that declines are separate cases, as an empty std::function must not
    // be called, yet both let the press through to the view.
    enum class Hook { none, declines, takes };
    struct Case {
        const char* name;
        Qt::MouseButton button;
        Hook hook;
        int offered;
        int reachedView;
    };
    const Case cases[] = {
        {"left, no hook", Qt::LeftButton, Hook::none, 0, 1},
        {"left, declined", Qt::LeftButton, Hook::declines, 1, 1},
        {"left, taken", Qt::LeftButton, Hook::takes, 1, 0},
        {"right, declined", Qt::RightButton, Hook::declines, 1, 1},
        {"right, taken", Qt::RightButton, Hook::takes, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VanelPanel panel;
        auto* view = new PressCountingView;
        panel.setContentView(view);
        panel.setFrame(QRectF(50, 50, 120, 120));
        panel.orderFront();
        // Events are sent to the window once it is exposed, so that its geometry and content are
        // in place when the press arrives.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.windowHandle()));
        int offered = 0;
        std::function<bool(QMouseEvent&)> hook;
        if (c.hook != Hook::none) {
            // The answer is copied into the hook, while the counter is shared by reference with
            // the checks below.
            hook = [&, takes = c.hook == Hook::takes](QMouseEvent&) {
                ++offered;
                return takes;
            };
        }
        (c.button == Qt::LeftButton ? panel.onLeftMouse : panel.onRightMouseDown) = hook;
        QTest::mousePress(panel.windowHandle(), c.button, {}, QPoint(60, 60));
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(view->presses, c.reachedView);
        // The next case starts with no button held.
        panel.onLeftMouse = {};
        // The hook refers to this round's counter, which is destroyed before the panel, so both
        // hooks are emptied while the counter still lives.
        panel.onRightMouseDown = {};
        QTest::mouseRelease(panel.windowHandle(), c.button, {}, QPoint(60, 60));
    }
}

// Where the panel's menus are its popups, the right button's press reaches
// neither the hook nor the view: the click's own release would close a menu
// opened then. The release goes to the hook, and one it declines asks the
// view under the pointer for its menu there. Elsewhere Qt asks on the press.
TEST(VanelPanelTest, WhereMenusArePopupsTheRightButtonsReleaseOpensTheMenu)
{
    struct Case {
        const char* name;
        bool popups;
        bool hookTakes;
        std::vector<QEvent::Type> offered;
        int menusOnPress;
        int menusOnRelease;
    };
    const Case cases[] = {
        {"popups, declined", true, false, {QEvent::MouseButtonRelease}, 0, 1},
        {"popups, taken", true, true, {QEvent::MouseButtonRelease}, 0, 0},
        {"plain, declined", false, false, {QEvent::MouseButtonPress}, 1, 0},
        {"plain, taken", false, true, {QEvent::MouseButtonPress}, 0, 0},
    };
    FakePopupHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The maker is replaced before the panel is constructed and emptied straight after, so the
        // fake serves this one panel.
        FloatingPanelMaker::set(
            [&host, popups = c.popups](QWindow&) {
                auto panel = std::make_unique<FakeFloatingPanel>();
                // The host is declared outside the loop and so outlives each panel that points to
                // it.
                panel->popups = popups ? &host : nullptr;
                return panel;
            },
            Qt::Tool | Qt::FramelessWindowHint);
        VanelPanel panel;
        FloatingPanelMaker::set({});
        auto* view = new MenuRecordingView;
        panel.setContentView(view);
        panel.resize(120, 120);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.windowHandle()));
        std::vector<QEvent::Type> offered;
        panel.onRightMouseDown = [&](QMouseEvent& event) {
            offered.push_back(event.type());
            return c.hookTakes;
        };
        const QPoint where(70, 40);
        QTest::mousePress(panel.windowHandle(), Qt::RightButton, {}, where);
        // Counting between press and release shows which of the two opened the menu. A total taken
        // at the end could not tell them apart.
        EXPECT_EQ(int(view->menus.size()), c.menusOnPress);
        QTest::mouseRelease(panel.windowHandle(), Qt::RightButton, {}, where);
        EXPECT_EQ(offered, c.offered);
        // The list only grows, so the expected size is the sum: for "plain, declined" it is 1 + 0,
        // and the release must add nothing.
        ASSERT_EQ(int(view->menus.size()), c.menusOnPress + c.menusOnRelease);
        for (const QPoint& asked : view->menus)
            EXPECT_EQ(asked, view->mapFrom(&panel, where));
    }
}

} // namespace
