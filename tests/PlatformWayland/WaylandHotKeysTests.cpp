#include "Platform/PanelKeyboard.h"
#include "Platform/Wayland/WaylandHotKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace {

class LentKeyboard final : public PanelKeyboard {
public:
    bool wanted = false;
    void setKeyboardWanted(bool want) override { wanted = want; }
    bool keyboardWanted() const override { return wanted; }
};

// A window of the app's, as far as the keys that reach it go.
class KeyCountingWindow final : public QWindow {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

// While the flower has the keyboard a ring key is the ring's; while a menu
// of the app's is open, the same key goes on to the window, whose menu takes
// it (Escape closes the menu, not the ring).
TEST(WaylandHotKeysTest, ARingKeyGoesToAnOpenMenuInstead)
{
    LentKeyboard keyboard;
    WaylandHotKeys keys(keyboard, WaylandHotKeys::Desktop::sway);
    bool menuOpen = false;
    keys.isMenuOpen = [&] { return menuOpen; };
    std::vector<quint32> heard;
    keys.onEvent = [&](quint32 id, bool pressed) {
        if (pressed)
            heard.push_back(id);
    };
    const HotKeys::Registration escape = keys.registerHotKey(XK_Escape, 0, 4);
    ASSERT_FALSE(escape.refusal);
    ASSERT_TRUE(keyboard.wanted);

    KeyCountingWindow window;
    const auto pressEscape = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, XK_Escape, 0);
        QCoreApplication::sendEvent(&window, &press);
    };
    pressEscape();
    EXPECT_EQ(heard, std::vector<quint32>{4});
    EXPECT_EQ(window.presses, 0);

    menuOpen = true;
    pressEscape();
    EXPECT_EQ(heard, std::vector<quint32>{4});
    EXPECT_EQ(window.presses, 1);

    menuOpen = false;
    pressEscape();
    EXPECT_EQ(heard, (std::vector<quint32>{4, 4}));
    EXPECT_EQ(window.presses, 1);
    keys.unregisterHotKey(escape.ref);
}

} // namespace
