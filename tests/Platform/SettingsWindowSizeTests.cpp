#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "Platform/X11/X11PointerButtons.h"
#include "tests/OrvalinAppKit/Settings/MainWindowControllerTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/Xdotool.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The settings window under a real window manager, which resizes windows
// by itself too: it fits a window that asks for more than the screen.
struct SettingsWindowSizeTest : MainWindowControllerTest {
    X11PointerButtons buttons;

    void SetUp() override
    {
        MainWindowControllerTest::SetUp();
        controller->pointer = &buttons;
        controller->visibleFrame = [] {
            return std::optional<QRectF>(QRectF(QGuiApplication::primaryScreen()->availableGeometry()));
        };
        detachThePage();
    }

    void TearDown() override
    {
        if (controller->window())
            controller->hide();
        MainWindowControllerTest::TearDown();
    }

    SettingsWindow& shown()
    {
        controller->present();
        SettingsWindow& window = *controller->window();
        EXPECT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        // The window manager's frame is known once it said how wide it is.
        EXPECT_TRUE(waitUntil([&] { return window.frameGeometry().height() > window.height(); }));
        return window;
    }

    // Serves the event loop a while for the window manager's answers.
    static void settle()
    {
        waitUntil([] { return false; }, std::chrono::milliseconds(300));
    }
};

// The window manager fits the window to the screen, and it or another
// program may size it as it likes: no button is held, no height is the user's.
TEST_F(SettingsWindowSizeTest, ResizesNoButtonWasHeldForAreNotTheUsers)
{
    SettingsWindow& window = shown();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    controller->growWindow(screen.height() * 2);
    ASSERT_TRUE(waitUntil([&] { return window.height() > 640; }));
    // The window manager's fit, seen by the window.
    EXPECT_TRUE(waitUntil([&] { return window.frameGeometry().height() <= screen.height() + 1; }));

    const int asked = window.height() - 150;
    xdotool({QStringLiteral("windowsize"), QString::number(window.winId()), QString::number(window.width()),
             QString::number(asked)});
    ASSERT_TRUE(waitUntil([&] { return window.height() == asked; })) << "openbox sized it";
    EXPECT_FALSE(controller->sizedByHand());
    EXPECT_FALSE(defaults.contains(MainWindowController::heightKey));
    controller->growWindow(-100);
    ASSERT_TRUE(waitUntil([&] { return window.height() == asked - 100; })) << "the window still follows its content";
}

TEST_F(SettingsWindowSizeTest, DraggingTheFramesBottomEdgeIsRememberedAndStopsTheGrowth)
{
    SettingsWindow& window = shown();
    settle();
    const QRect frame = window.frameGeometry();
    const int before = window.height();
    // The grip at the right end of the frame's bottom edge.
    const QString x = QString::number(frame.right() - 2);
    xdotool({QStringLiteral("mousemove"), x, QString::number(frame.bottom() - 1)});
    XdotoolHeld press = XdotoolHeld::button(1);
    for (const int up : {10, 40, 80})
        xdotool({QStringLiteral("mousemove"), x, QString::number(frame.bottom() - 1 - up)});
    ASSERT_TRUE(waitUntil([&] { return window.height() < before - 40; })) << "openbox resized it";
    press.letGo();
    settle();
    EXPECT_TRUE(controller->sizedByHand());
    EXPECT_EQ(defaults.value(MainWindowController::heightKey).toInt(), window.height());
    const int dragged = window.height();
    controller->growWindow(100);
    settle();
    EXPECT_EQ(window.height(), dragged);
}

} // namespace
