#pragma once

#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

// A window manager on a connection of its own that names itself on its
// check window, as EWMH asks. Its reads of the clipboard go as mutter's do:
// each from a new window of that connection, whether it keeps a copy of a new
// owner or hands the text to a Wayland program's paste. The root's check
// window is put back afterwards.
class WindowManagerReads {
public:
    explicit WindowManagerReads(const QByteArray& name) : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_before = X11Display::shared().windowProperty(m_root, "_NET_SUPPORTING_WM_CHECK");
        m_check = newWindow();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_check, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            name.size(), name.constData());
        setCheck(m_check);
    }

    ~WindowManagerReads()
    {
        if (m_before)
            setCheck(xcb_window_t(*m_before));
        else
            xcb_delete_property(m_connection, m_root, atom("_NET_SUPPORTING_WM_CHECK"));
        xcb_flush(m_connection);
        xcb_disconnect(m_connection);
    }

    // The clipboard's text, read while this program's event loop answers.
    std::optional<QByteArray> readClipboard()
    {
        const xcb_window_t window = newWindow();
        const xcb_atom_t property = atom("ORVALIN_TEST_READ");
        xcb_convert_selection(m_connection, window, atom("CLIPBOARD"), atom("UTF8_STRING"), property,
                              XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        bool notified = false;
        waitUntil([&] {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                notified = notified || (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
                std::free(event);
            }
            return notified;
        });
        if (!notified)
            return std::nullopt;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        std::optional<QByteArray> text;
        if (reply && reply->format == 8)
            text = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        std::free(reply);
        return text;
    }

private:
    xcb_window_t newWindow()
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }

    void setCheck(xcb_window_t window)
    {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_SUPPORTING_WM_CHECK"),
                            XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_flush(m_connection);
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_window_t m_check = 0;
    std::optional<unsigned long> m_before;
};
