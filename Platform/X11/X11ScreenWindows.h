#pragma once

#include "Platform/ScreenWindows.h"
#include "Platform/X11/XcbConnection.h"

#include <memory>
#include <vector>


// Windows and monitors as the X server and an EWMH window manager tell them:
// news comes from the root window's _NET_ACTIVE_WINDOW and
// _NET_CURRENT_DESKTOP and from the active window's _NET_WM_STATE; monitors
// come from RandR.
class X11ScreenWindows final : public ScreenWindows {
public:
    X11ScreenWindows();
    ~X11ScreenWindows() override;
    X11ScreenWindows(const X11ScreenWindows&) = delete;
    X11ScreenWindows& operator=(const X11ScreenWindows&) = delete;

    std::optional<Placement> placement(quint64 window) override;
    QList<QRectF> screens() override;

private:
    std::vector<quint32> atomsOf(quint32 window, quint32 property);
    std::optional<quint32> activeWindow();
    void watchActiveWindow();
    void handle(const std::vector<xcb_generic_event_t*>& events);

    std::unique_ptr<XcbConnection> m_x;
    quint32 m_activeWindow = 0;
    quint32 m_activeAtom = 0;
    quint32 m_desktopAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_fullScreenAtom = 0;
    quint32 m_hiddenAtom = 0;
};
