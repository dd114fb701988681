/*
 * Tries the X11 classes for the front app, activation, secure input and accessibility trust
 * against the running server, with TextFieldWindow programs as the other side. Changes that the
 * server or window manager makes in its own time are waited for, not read once.
 */
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11SecureInput.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(X11FrontAppTest, NamesTheActiveWindowsProcessAndClass)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front);
    EXPECT_EQ(front->pid, window.pid());
    // No desktop entry claims the window, so its class stands for the app.
    EXPECT_EQ(front->appID, QStringLiteral("OrvalinTextField"));
    EXPECT_EQ(front->windowClass, QStringLiteral("OrvalinTextField"));
    EXPECT_NE(front->window, 0u);
}

TEST(X11AppActivatorTest, BringsAProcessesWindowBackToTheFront)
{
    TextFieldWindow first;
    ASSERT_TRUE(first.isReady());
    const auto firstFront = frontWhenItIs(first.pid());
    ASSERT_TRUE(firstFront);
    TextFieldWindow second;
    ASSERT_TRUE(second.isReady());
    // The second window must be in front first, or the activation could succeed with nothing to
    // do.
    ASSERT_TRUE(frontWhenItIs(second.pid()));

    X11AppActivator activator;
    ASSERT_TRUE(activator.activate(first.pid(), 0));
    const auto front = frontWhenItIs(first.pid());
    ASSERT_TRUE(front);
    // The very window from before has to return, not just some window of that process.
    EXPECT_EQ(front->window, firstFront->window);

    // A pid expected to have no window: the activator has to report failure.
    EXPECT_FALSE(activator.activate(999999, 0));
}

TEST(X11SecureInputTest, IsActiveWhileAnotherClientHoldsTheKeyboard)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    X11SecureInput secureInput;
    // Checked before the grab, so that the change to active can only follow from it.
    EXPECT_FALSE(secureInput.isActive());
    window.grabKeyboard();
    EXPECT_TRUE(waitUntil([&] { return secureInput.isActive(); }));
    window.releaseKeyboard();
    EXPECT_TRUE(waitUntil([&] { return !secureInput.isActive(); }));
}

TEST(X11AccessibilityTrustTest, IsTrustedWhereTheServerTakesSyntheticKeys)
{
    X11AccessibilityTrust trust;
    EXPECT_TRUE(trust.isTrusted());
    EXPECT_TRUE(trust.requestTrust());
}

} // namespace
