#include "OrvalinAppKit/Flower/VanelPanel.h"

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
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(VanelPanelTest, IsAFramelessToolWindowThatNeverTakesTheFocus)
{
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.windowHandle()));
        int offered = 0;
        std::function<bool(QMouseEvent&)> hook;
        if (c.hook != Hook::none) {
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
        panel.onRightMouseDown = {};
        QTest::mouseRelease(panel.windowHandle(), c.button, {}, QPoint(60, 60));
    }
}

} // namespace
