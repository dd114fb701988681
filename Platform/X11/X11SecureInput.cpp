#include "Platform/X11/X11SecureInput.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>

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
    return result == AlreadyGrabbed;
}
