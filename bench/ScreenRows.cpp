/*
 * Grabs a rectangle of the root window over XCB and compares two such grabs with a tolerance. The
 * constructor connects and looks up the default screen's root; read() needs both and gives nothing
 * if either failed. alike() works on the pixel vectors alone.
 */
#include "bench/ScreenRows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

ScreenRows::ScreenRows(const QRect& band) : m_band(band)
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even on failure, so the error state is checked instead of
    // null, and the destructor disconnects either way.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        m_root = screens.data->root;
}

ScreenRows::~ScreenRows()
{
    xcb_disconnect(m_connection);
}

bool ScreenRows::isOpen() const
{
    return !xcb_connection_has_error(m_connection) && m_root;
}

std::optional<std::vector<uint32_t>> ScreenRows::read() const
{
    if (!isOpen())
        return std::nullopt;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(m_band.x()), int16_t(m_band.y()),
                      uint16_t(m_band.width()), uint16_t(m_band.height()), ~uint32_t(0));
    // A band reaching past the screen's edge is refused by the server, which shows here as a null
    // reply.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(m_connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::vector<uint32_t>> pixels;
    const size_t count = size_t(m_band.width()) * size_t(m_band.height());
    // Depth 24 and 32 lie in 32 bits a pixel; other depths are not read.
    if (size_t(xcb_get_image_data_length(reply)) == count * sizeof(uint32_t)) {
        pixels.emplace(count);
        std::memcpy(pixels->data(), xcb_get_image_data(reply), count * sizeof(uint32_t));
    }
    std::free(reply);
    return pixels;
}

bool ScreenRows::alike(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    if (a.size() != b.size())
        return false;
    constexpr int shades = 40;
    constexpr size_t strayPixels = 2;
    const auto near = [](uint32_t p, uint32_t q) {
        // The top byte is skipped, as it is padding at depth 24. Channel values 100 and 140 still
        // match; 100 and 141 do not.
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > shades)
                return false;
        return true;
    };
    // Two stray pixels pass; a third ends the loop early.
    size_t apart = 0;
    for (size_t i = 0; i < a.size() && apart <= strayPixels; ++i)
        apart += near(a[i], b[i]) ? 0 : 1;
    return apart <= strayPixels;
}
