/*
 * Wraps one Xlib connection, opened on first use and shared by the process, for reading window
 * properties, selection owners and window classes. The typed property readers go through
 * longsProperty, which yields an empty list for a missing display, window or property, and they
 * turn that into an absent value or an empty list. The pointer query works on whichever connection
 * it is given, and Qt's XCB connection is only looked up, not owned.
 */
#include "Platform/X11/X11Display.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xlib-xcb.h>
#include <xcb/xcb.h>

namespace {

// Xlib's default handler ends the process on an error; with this one, the failed call reports
// through its return value.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

X11Display& X11Display::shared()
{
    static X11Display connection;
    return connection;
}

X11Display::X11Display()
{
    // The handler applies to the whole process, so it covers other Xlib connections as well.
    XSetErrorHandler(ignoreError);
    m_display = XOpenDisplay(nullptr);
    // The bits of a resource id that the server keeps for each client.
    if (m_display)
        m_clientMask = ~static_cast<unsigned long>(xcb_get_setup(XGetXCBConnection(m_display))->resource_id_mask);
}

std::optional<unsigned long> X11Display::selectionOwner(const char* selection) const
{
    if (!m_display)
        return std::nullopt;
    const Window owner = XGetSelectionOwner(m_display, atom(selection));
    if (owner == None)
        return std::nullopt;
    return owner;
}

bool X11Display::sameClient(unsigned long window, unsigned long other) const
{
    // With an id mask of 0x1fffff, windows 0x2a00003 and 0x2a00010 both reduce to 0x2a00000 and
    // match, while 0x2c00003 reduces to 0x2c00000 and does not.
    return m_display && window != 0 && other != 0 && (window & m_clientMask) == (other & m_clientMask);
}

void X11Display::touchProperty(unsigned long window, const char* name) const
{
    if (!m_display || window == 0)
        return;
    // Appending zero bytes leaves the content as it was, yet the server still sends the property
    // notice.
    XChangeProperty(m_display, window, atom(name), XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(m_display);
}

std::optional<X11Display::Pointer> X11Display::pointer(Display* display)
{
    if (!display)
        return std::nullopt;
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    Pointer pointer;
    // False also when the pointer is on another screen than the default one.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &pointer.rootX, &pointer.rootY, &x, &y,
                       &pointer.state))
        return std::nullopt;
    return pointer;
}

X11Display::~X11Display()
{
    if (m_display)
        XCloseDisplay(m_display);
}

unsigned long X11Display::root() const
{
    return m_display ? DefaultRootWindow(m_display) : 0;
}

unsigned long X11Display::atom(const char* name) const
{
    // Needs an open display, which callers check first. An unknown name is created.
    return XInternAtom(m_display, name, False);
}

std::vector<unsigned long> X11Display::longsProperty(unsigned long window, const char* name,
                                                     unsigned long type) const
{
    std::vector<unsigned long> values;
    if (!m_display || window == 0)
        return values;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // A bound on what another client can make us read: 4096 longs.
    const int status = XGetWindowProperty(m_display, window, atom(name), 0, 4096, False, type,
                                          &actualType, &format, &count, &remaining, &data);
    // Xlib hands over format 32 items as longs, even where a long is 64 bits wide, so the cast
    // holds for that format only.
    if (status == Success && data && actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    // Outside the check above, since data can be allocated even when the type differs or there are
    // no items.
    if (data)
        XFree(data);
    return values;
}

std::optional<unsigned long> X11Display::windowProperty(unsigned long window, const char* name) const
{
    const auto values = longsProperty(window, name, XA_WINDOW);
    // A window id of 0 means none here, whereas cardinalProperty passes 0 on as a real value.
    if (values.empty() || values.front() == 0)
        return std::nullopt;
    return values.front();
}

std::optional<unsigned long> X11Display::cardinalProperty(unsigned long window, const char* name) const
{
    const auto values = longsProperty(window, name, XA_CARDINAL);
    if (values.empty())
        return std::nullopt;
    return values.front();
}

std::vector<unsigned long> X11Display::windowListProperty(unsigned long window, const char* name) const
{
    return longsProperty(window, name, XA_WINDOW);
}

std::optional<std::pair<QString, QString>> X11Display::windowClass(unsigned long window) const
{
    if (!m_display || window == 0)
        return std::nullopt;
    XClassHint hint{};
    if (!XGetClassHint(m_display, window, &hint))
        return std::nullopt;
    std::pair<QString, QString> names{QString::fromLocal8Bit(hint.res_name),
                                      QString::fromLocal8Bit(hint.res_class)};
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return names;
}

xcb_connection_t* X11Display::qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
