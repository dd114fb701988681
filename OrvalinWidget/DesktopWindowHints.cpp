#include "OrvalinWidget/DesktopWindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>

namespace {

constexpr quint32 allDesktops = 0xFFFFFFFF;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Asks the window manager to add or take away one state of a shown window.
void changeState(QWidget& window, bool add, const char* state)
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom(connection, "_NET_WM_STATE");
    event.data.data32[0] = add ? 1 : 0;
    event.data.data32[1] = atom(connection, state);
    // From an application, not a pager.
    event.data.data32[3] = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Sends the window back below the others once the pointer has left it.
class BackBelowOnLeave final : public QObject {
public:
    static inline const QString name = QStringLiteral("backBelowOnLeave");

    explicit BackBelowOnLeave(QWidget& window) : QObject(&window), m_window(&window) { setObjectName(name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Leave) {
            changeState(*m_window, true, "_NET_WM_STATE_BELOW");
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

// Qt sets "below" itself from its flag; it has no flag for every workspace,
// nor for the task bar and pager. The window manager reads those as it takes
// the window on, and Qt adds its own states to the ones it finds there when
// it maps the window, on the same connection, so nothing is lost between.
void DesktopWindowHints::apply(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                          | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    const std::array<xcb_atom_t, 3> states{atom(connection, "_NET_WM_STATE_STICKY"),
                                           atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

void DesktopWindowHints::bringForward(QWidget& window)
{
    window.show();
    changeState(window, false, "_NET_WM_STATE_BELOW");
    window.raise();
    delete window.findChild<QObject*>(BackBelowOnLeave::name, Qt::FindDirectChildrenOnly);
    window.installEventFilter(new BackBelowOnLeave(window));
}
