/*
 * Asks the window manager to bring a window to the front. The target is picked from the manager's
 * stacking list and named in a _NET_ACTIVE_WINDOW message to the root window. A true result means
 * that the message was sent, not that the window came forward.
 */
#include "Platform/X11/X11AppActivator.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>

#include <algorithm>

namespace {

// The given window when the window manager still manages it, else the topmost
// window of the process.
unsigned long windowToActivate(const X11Display& x, qint32 pid, quint64 window)
{
    const auto stacking = x.windowListProperty(x.root(), "_NET_CLIENT_LIST_STACKING");
    if (window != 0 && std::find(stacking.begin(), stacking.end(), window) != stacking.end())
        return window;
    if (pid <= 0)
        return 0;
    // The list runs from bottom to top, so walking it backwards meets the topmost window first.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (x.cardinalProperty(*it, "_NET_WM_PID") == static_cast<unsigned long>(pid))
            return *it;
    }
    return 0;
}

} // namespace

bool X11AppActivator::activate(qint32 pid, quint64 window)
{
    const X11Display& x = X11Display::shared();
    Display* display = x.display();
    if (!display)
        return false;
    const unsigned long target = windowToActivate(x, pid, window);
    if (target == 0)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // source: a pager, acting for the user
    event.xclient.data.l[1] = CurrentTime;
    // A window manager selects substructure redirection on the root window, so this mask makes the
    // server deliver the message to it.
    const Status sent = XSendEvent(display, x.root(), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return sent != 0;
}
