#include "Platform/X11/X11PointerButtons.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>

bool X11PointerButtons::anyHeld()
{
    Display* display = X11Display::shared().display();
    if (!display)
        return false;
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int state = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &state))
        return false;
    return (state & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}
