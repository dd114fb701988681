#include "tests/Platform/Xdotool.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/HeldInputCheck.h"
#include "tests/Platform/TextFieldWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Ctrl+Alt+Space held past the repeat delay, as a summon held until the ring
// opens is, and then let go: no repeat of the space may come after Ctrl is up,
// where openbox takes Alt+Space for its window menu and keeps the keyboard
// for it. Let go several times, as a repeat between two releases is a matter
// of timing.
TEST(XdotoolHeldTest, ASummonKeyLetGoAfterItRepeatedOpensNoWindowMenu)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    HeldInputCheck check;
    for (int round = 0; round < 6; ++round) {
        XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("ctrl+alt+space"));
        waitUntil([] { return false; }, 800ms);
        held.letGo();
        if (waitUntil([&] { return check.leftovers().keyboardGrabbed; }, 300ms)) {
            // Closes the menu, for the tests after this one.
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            FAIL() << "the keyboard was grabbed after letting go, in round " << round;
        }
    }
}

} // namespace
