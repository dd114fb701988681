/*
 * Tells installed handlers where the left or right button was pressed on the X screen. The first
 * install opens a separate Xlib connection, and a socket notifier on its descriptor lets the Qt
 * event loop call readEvents, which turns each raw press into a screen point and passes it on. The
 * server is asked for presses only while at least one handler is installed.
 */
#include "Platform/X11/X11ClickMonitor.h"

#include "Platform/DesktopSpace.h"
#include "Platform/X11/X11Display.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;

} // namespace

X11ClickMonitor::X11ClickMonitor() = default;

X11ClickMonitor::~X11ClickMonitor()
{
    // The notifier goes first: closing the display closes the descriptor it watches.
    m_notifier.reset();
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11ClickMonitor::connectOnce()
{
    if (m_connectTried)
        return m_display != nullptr;
    // Set before the checks, so that one failure is final and later installs return without trying
    // again.
    m_connectTried = true;
    // Under another Qt platform $DISPLAY may name the user's own desktop.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(display, "XInputExtension", &m_inputOpcode, &event, &error)
        || XIQueryVersion(display, &major, &minor) != Success) {
        XCloseDisplay(display);
        return false;
    }
    m_display = display;
    m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

std::optional<ClickMonitor::Handle> X11ClickMonitor::install(Handler handler)
{
    if (!connectOnce())
        return std::nullopt;
    if (m_handlers.empty())
        selectPresses(true);
    const Handle handle = m_next++;
    m_handlers[handle] = std::move(handler);
    return handle;
}

void X11ClickMonitor::remove(Handle handle)
{
    // An unknown handle erases nothing and stops here, as does one that leaves other handlers
    // behind.
    if (!m_handlers.erase(handle) || !m_handlers.empty())
        return;
    selectPresses(false);
}

void X11ClickMonitor::selectPresses(bool on)
{
    // Left all zero, the mask replaces the earlier selection and ends the events.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on)
        XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    XFlush(m_display);
}

void X11ClickMonitor::readEvents()
{
    // Xlib may read several events off the socket at once, and the notifier stays silent about
    // those already queued, so the queue is emptied here.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != m_inputOpcode
            || !XGetEventData(m_display, cookie))
            continue;
        unsigned button = 0;
        if (cookie->evtype == XI_RawButtonPress)
            button = static_cast<unsigned>(static_cast<XIRawEvent*>(cookie->data)->detail);
        XFreeEventData(m_display, cookie);
        if (button != leftButton && button != rightButton)
            continue;
        // Raw events carry no position; the pointer is still where it pressed.
        const auto pointer = X11Display::pointer(m_display);
        if (!pointer)
            continue;
        const QPointF where = DesktopSpace::current().toScreen(QPointF(pointer->rootX, pointer->rootY));
        // Iterates over a copy, so a handler may install or remove handlers; one removed meanwhile
        // still gets this press.
        const auto handlers = m_handlers;
        for (const auto& [handle, handler] : handlers)
            handler(where);
    }
}
