/*
 * Tests the server's pointer state for the first three buttons; no answer means none held.
 */
#include "Platform/X11/X11PointerButtons.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>

bool X11PointerButtons::anyHeld()
{
    const auto pointer = X11Display::pointer(X11Display::shared().display());
    return pointer && (pointer->state & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}
