#include "OrvalinUI/Windows/RootViewHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class PressCounter final : public QWidget {
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// The other app's window, where the user is typing.
struct TypingWindow {
    QLineEdit field;

    TypingWindow()
    {
        field.resize(200, 30);
        field.show();
        bringForward();
    }

    void bringForward()
    {
        field.activateWindow();
        field.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&field));
    }
};

TEST(RootViewHostTest, TheFirstPressActsAtOnceAndTheTypingWindowKeepsTheKeyboard)
{
    TypingWindow typing;
    RootViewHost<PressCounter> host(std::make_unique<PressCounter>());
    host.resize(120, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The offscreen platform activates every window it shows; a desktop does
    // not activate one that shows without activating.
    typing.bringForward();
    EXPECT_EQ(host.rootView().geometry(), host.rect()) << "the root view is the whole content";

    // Routed through the window as the window system delivers it.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(host.rootView().presses, 1);
    EXPECT_EQ(host.rootView().releases, 1);
    EXPECT_EQ(QApplication::focusWidget(), &typing.field);
    EXPECT_EQ(QApplication::activeWindow(), &typing.field);
    EXPECT_EQ(host.rootView().focusPolicy(), Qt::NoFocus);
}

} // namespace
