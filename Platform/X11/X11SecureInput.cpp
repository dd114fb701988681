#include "Platform/X11/X11SecureInput.h"

#include "Platform/X11/X11Display.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include <X11/Xlib.h>

X11SecureInput::X11SecureInput(std::function<bool()> ownGrab)
    : m_ownGrab(ownGrab ? std::move(ownGrab) : std::function<bool()>(&X11SecureInput::ownPopupShown))
{
}

// Qt grabs the keyboard for a popup while it is shown; that grab is the
// flower's own menu, never a password prompt.
bool X11SecureInput::ownPopupShown()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return window->isVisible() && window->type() == Qt::Popup; });
}

bool X11SecureInput::isActive()
{
    const X11Display& x = X11Display::shared();
    Display* display = x.display();
    if (!display)
        return false;
    // Trying to grab is the only way to learn of another client's grab; ours
    // is let go at once.
    const int result = XGrabKeyboard(display, x.root(), False, GrabModeAsync, GrabModeAsync,
                                     CurrentTime);
    if (result == GrabSuccess)
        XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    return result == AlreadyGrabbed && !m_ownGrab();
}
