/*
 * Leaves real keys and buttons down with xdotool and checks that HeldInputCheck notices them,
 * reports them and lets them go. Each test makes its own check and ends it by hand through
 * reportAtTestEnd, which collects the failures so that they do not count against the running test.
 * The tests that leave input down first require a server with nothing held, since older leftovers
 * would mix with their own.
 */
#include "tests/Platform/HeldInputCheck.h"

#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/Xdotool.h"

#include <QRect>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

using ::testing::HasSubstr;

// The window manager's frame around a client window, on the root window.
QRect frameOf(unsigned long client)
{
    Display* display = X11Display::shared().display();
    Window frame = client;
    // Climbs from the client to the ancestor that is a direct child of the root. A window without
    // a frame is such a child already and stands for itself.
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            return {};
        // Xlib allocates the child list even though only the parent is wanted here.
        if (children)
            XFree(children);
        if (parent == root)
            break;
        frame = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, frame, &attributes))
        return {};
    // X leaves the border out of width and height, and it lies on both sides: a width of 400 with
    // a border of 1 gives 402.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

// What the check reports as the test ends, taken in instead of failing this test.
std::vector<::testing::TestPartResult> reportAtTestEnd(HeldInputCheck& check)
{
    ::testing::TestPartResultArray reported;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        check.OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
    }
    // The array cannot be copied and ends with this function, so the results are copied out one by
    // one.
    std::vector<::testing::TestPartResult> results;
    for (int i = 0; i < reported.size(); ++i)
        results.push_back(reported.GetTestPartResult(i));
    return results;
}

// A button left down on a window's frame keeps openbox resizing the window,
// holding the keyboard and the pointer: no window could take the keyboard
// after it. The test that left it fails, and the button is let go.
TEST(HeldInputCheckTest, AButtonLeftOnAFrameFailsTheTestAndOpenboxLetsGo)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front && front->pid == window.pid());
    const QRect frame = frameOf(front->window);
    ASSERT_FALSE(frame.isEmpty());
    HeldInputCheck check;
    ASSERT_TRUE(check.leftovers().none()) << check.describe(check.leftovers()).toStdString();

    // Dragged up from the grip at the right end of the frame's bottom edge.
    const QString x = QString::number(frame.right() - 2);
    // QRect's right and bottom are the last pixels inside, so this point lies on the frame itself,
    // near its corner.
    xdotool({QStringLiteral("mousemove"), x, QString::number(frame.bottom() - 1)});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // The offsets count from the starting point: with the frame's bottom at 299 the pointer goes
    // to 288, 258 and 218.
    for (const int up : {10, 40, 80})
        xdotool({QStringLiteral("mousemove"), x, QString::number(frame.bottom() - 1 - up)});
    HeldInputCheck::Leftovers held;
    // The keyboard grab is the sign to wait for, because a button press alone can already grab the
    // pointer. Assigning inside the condition keeps the last look for the message and the checks
    // below.
    ASSERT_TRUE(waitUntil([&] { return (held = check.leftovers()).keyboardGrabbed; }))
        << "openbox did not start resizing the frame at " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << ": " << check.describe(held).toStdString();
    EXPECT_EQ(held.buttons, std::vector<int>{1});
    EXPECT_TRUE(held.pointerGrabbed);

    // Nothing else lets go of the button, so this takes the whole settling time before it reports.
    const std::vector<::testing::TestPartResult> reported = reportAtTestEnd(check);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].nonfatally_failed());
    EXPECT_THAT(reported[0].message(), HasSubstr("button 1 held"));
    EXPECT_THAT(reported[0].message(), HasSubstr("the keyboard grabbed by another client"));
    // The button is up on the server by now, but openbox ends its grabs in its own time.
    EXPECT_TRUE(waitUntil([&] { return check.leftovers().none(); }))
        << check.describe(check.leftovers()).toStdString();
}

TEST(HeldInputCheckTest, KeysLeftDownFailTheTestAndAreLetGo)
{
    HeldInputCheck check;
    ASSERT_TRUE(check.leftovers().none()) << check.describe(check.leftovers()).toStdString();
    xdotool({QStringLiteral("keydown"), QStringLiteral("shift+x")});
    // Waits for both keys, Shift and x, so that the report cannot come between the two presses.
    ASSERT_TRUE(waitUntil([&] { return check.leftovers().keycodes.size() == 2; }));

    const std::vector<::testing::TestPartResult> reported = reportAtTestEnd(check);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported[0].message(), HasSubstr("key Shift_L held"));
    EXPECT_THAT(reported[0].message(), HasSubstr("key x held"));
    EXPECT_TRUE(waitUntil([&] { return check.leftovers().none(); }))
        << check.describe(check.leftovers()).toStdString();
}

TEST(HeldInputCheckTest, ATestThatLetGoOfEverythingPasses)
{
    HeldInputCheck check;
    XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("shift"));
    held.letGo();
    // A release still on its way is no failure, since the check keeps looking during its settling
    // time.
    EXPECT_TRUE(reportAtTestEnd(check).empty());
}

} // namespace
