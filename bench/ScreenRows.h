#pragma once

#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

// A band of the screen's pixels as the X server shows them, read on a
// connection of its own, so that a thread may read while the app's
// connection serves its event loop. The server answers once it has worked
// through all that the app and the window manager sent before: what the user
// sees by then.
class ScreenRows {
public:
    // `band` in the server's pixels, on the default screen.
    explicit ScreenRows(const QRect& band);
    ~ScreenRows();
    ScreenRows(const ScreenRows&) = delete;
    ScreenRows& operator=(const ScreenRows&) = delete;

    bool isOpen() const;
    // The band's pixels now, or nothing when the server did not give them.
    std::optional<std::vector<uint32_t>> read() const;
    // Whether two readings show the same picture. The edges a ring smooths
    // may differ by a few shades where it lands a fraction of a pixel apart.
    static bool alike(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    QRect m_band;
};
