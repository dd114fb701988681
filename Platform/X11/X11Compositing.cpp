/*
 * Watches for a compositing manager starting or stopping, on Qt's own XCB connection. The
 * constructor finds the XFIXES event code and the atom of the manager's selection; the native
 * event filter then picks out matching owner changes and emits changed from the event loop. The
 * state itself is read from Qt each time it is asked for.
 */
#include "Platform/X11/X11Compositing.h"

#include "Platform/X11/X11Display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The XFIXES selection-notify event as it comes off the wire.
struct FixesSelectionNotify {
    quint8 responseType;
    quint8 subtype;
    quint16 sequence;
    quint32 window;
    quint32 owner;
    quint32 selection;
};

} // namespace

X11Compositing& X11Compositing::shared()
{
    // The application, as parent, deletes the object; the static pointer only finds it.
    static X11Compositing* watch = new X11Compositing;
    return *watch;
}

X11Compositing::X11Compositing() : QObject(QCoreApplication::instance())
{
    xcb_connection_t* connection = X11Display::qtConnection();
    if (!onX11() || !connection)
        return;
    const char fixes[] = "XFIXES";
    xcb_query_extension_reply_t* extension = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof fixes - 1, fixes), nullptr);
    if (extension && extension->present)
        m_fixesEvent = extension->first_event;
    std::free(extension);
    // The manager owns the selection named after the screen it manages.
    Display* display = X11Display::shared().display();
    // Screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(display ? DefaultScreen(display) : 0);
    // The 0 has the atom created if it is unknown, so the watch works even before a manager has
    // ever run.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr);
    if (atom)
        m_managerSelection = atom->atom;
    std::free(atom);
    // If either lookup failed, no filter is installed and changed is never emitted.
    if (m_fixesEvent && m_managerSelection)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

bool X11Compositing::isActive()
{
    if (!onX11())
        return true;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen("compositingenabled", screen);
}

bool X11Compositing::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    // Selection notify is the extension's first event, hence no offset.
    if ((event->response_type & 0x7f) != m_fixesEvent)
        return false;
    FixesSelectionNotify notify;
    std::memcpy(&notify, event, sizeof notify);
    // Qt takes the news in after this filter; it is read once it has.
    if (notify.selection == m_managerSelection)
        QTimer::singleShot(0, this, &X11Compositing::changed);
    return false;
}
