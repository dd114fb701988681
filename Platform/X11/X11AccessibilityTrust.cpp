/*
 * Reports trust by asking the X server for the XTest extension; without a display connection the
 * answer is no.
 */
#include "Platform/X11/X11AccessibilityTrust.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

bool X11AccessibilityTrust::isTrusted()
{
    Display* display = X11Display::shared().display();
    if (!display)
        return false;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}
