/*
 * Looks at the X server's held keys, buttons and grabs over a connection of its own, and turns
 * what outlasts the settling time into a test failure. OnTestEnd repeats leftovers until nothing
 * remains or time runs out, then reports and releases what the last look saw. With no display it
 * does nothing; the other methods need an open one.
 */
#include "tests/Platform/HeldInputCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <chrono>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// A test's own processes end in its last moments; what they held is let go
// just after.
constexpr std::chrono::milliseconds settling{3000};

} // namespace

// A separate connection matters for the grab probe: a client may grab again what it already holds,
// so grabs by Qt's connection in this process show only from another client.
HeldInputCheck::HeldInputCheck() : m_display(XOpenDisplay(nullptr)) {}

HeldInputCheck::~HeldInputCheck()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void HeldInputCheck::OnTestEnd(const ::testing::TestInfo&)
{
    if (!m_display)
        return;
    // Paced: each look tries two grabs, and the window in front is told of each.
    QElapsedTimer waited;
    waited.start();
    Leftovers seen;
    while (!(seen = leftovers()).none()) {
        // With 20 ms between looks this allows at most about 150 of them.
        if (waited.elapsed() > settling.count())
            break;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    if (seen.none())
        return;
    ADD_FAILURE() << "The test left on the X server: " << describe(seen).toStdString();
    release(seen);
}

HeldInputCheck::Leftovers HeldInputCheck::leftovers() const
{
    Leftovers seen;
    const Window root = DefaultRootWindow(m_display);
    char keys[32];
    XQueryKeymap(m_display, keys);
    // The map has one bit per keycode, and X keycodes start at 8. Keycode 50, for example, is bit
    // 2 of byte 6.
    for (int code = 8; code < 256; ++code) {
        if (keys[code / 8] & (1 << (code % 8)))
            seen.keycodes.push_back(code);
    }
    Window rootSeen, child;
    int rootX, rootY, x, y;
    unsigned int state = 0;
    XQueryPointer(m_display, root, &rootSeen, &child, &rootX, &rootY, &x, &y, &state);
    for (int button = 1; button <= 5; ++button) {
        // The button masks are consecutive bits, so button 3 tests Button1Mask shifted by two,
        // which is Button3Mask.
        if (state & (Button1Mask << (button - 1)))
            seen.buttons.push_back(button);
    }
    // Only a grab of our own tells whether another client holds one.
    const int keyboard = XGrabKeyboard(m_display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    // Given back at once, or the check itself would keep the keyboard from everyone else.
    if (keyboard == GrabSuccess)
        XUngrabKeyboard(m_display, CurrentTime);
    const int pointer = XGrabPointer(m_display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (pointer == GrabSuccess)
        XUngrabPointer(m_display, CurrentTime);
    // Ungrab requests wait in Xlib's buffer; this sends them and returns once the server has
    // handled them.
    XSync(m_display, False);
    seen.keyboardGrabbed = keyboard == AlreadyGrabbed;
    seen.pointerGrabbed = pointer == AlreadyGrabbed;
    return seen;
}

QString HeldInputCheck::describe(const Leftovers& seen) const
{
    QStringList parts;
    for (const int code : seen.keycodes) {
        // Level 0 names the key without modifiers, so x reads as "x" even while Shift is held. A
        // key without a name is given by its keycode.
        const KeySym symbol = XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(code), 0, 0);
        const char* name = symbol == NoSymbol ? nullptr : XKeysymToString(symbol);
        parts << QStringLiteral("key %1 held").arg(name ? QString::fromLatin1(name) : QString::number(code));
    }
    for (const int button : seen.buttons)
        parts << QStringLiteral("button %1 held").arg(button);
    if (seen.keyboardGrabbed)
        parts << QStringLiteral("the keyboard grabbed by another client");
    if (seen.pointerGrabbed)
        parts << QStringLiteral("the pointer grabbed by another client");
    return parts.join(QStringLiteral(", "));
}

void HeldInputCheck::release(const Leftovers& seen) const
{
    for (const int code : seen.keycodes)
        XTestFakeKeyEvent(m_display, static_cast<unsigned int>(code), False, CurrentTime);
    for (const int button : seen.buttons)
        XTestFakeButtonEvent(m_display, static_cast<unsigned int>(button), False, CurrentTime);
    // The releases must have reached the server before the next test starts.
    XSync(m_display, False);
}
