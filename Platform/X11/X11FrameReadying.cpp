#include "Platform/X11/X11FrameReadying.h"

#include "OrvalinCore/Support/KeptHeap.h"
#include "Platform/X11/XcbLink.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

namespace X11FrameReadying {

namespace {

constexpr std::size_t pageBytes = 4096;
// What the app makes in small blocks between the readying and the first
// frame, measured at a thousand vanels, with room to spare.
constexpr std::size_t heapMargin = 1024 * 1024;

std::uint8_t depthOf(xcb_connection_t* connection, std::uint32_t window)
{
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? geometry->depth : 0;
}

// Qt's rows per request: as many as the server's request size takes.
int rowsPerRequest(xcb_connection_t* connection, int stride)
{
    const std::size_t requestBytes = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    const std::size_t dataBytes = requestBytes - sizeof(xcb_put_image_request_t);
    return std::max(1, int(dataBytes / std::size_t(stride)));
}

} // namespace

bool readyServer(xcb_connection_t* connection, std::uint32_t window, const QSize& pixels)
{
    if (!connection || !window || pixels.isEmpty())
        return false;
    const std::uint8_t depth = depthOf(connection, window);
    // Depths other than 24 and 32 take other strides; the panel has neither.
    if (depth != 24 && depth != 32)
        return false;
    const int stride = pixels.width() * 4;
    const int rows = rowsPerRequest(connection, stride);
    const std::vector<std::uint8_t> blank(std::size_t(stride) * std::size_t(std::min(rows, pixels.height())));

    std::vector<xcb_void_cookie_t> sent;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    sent.push_back(xcb_create_pixmap_checked(connection, depth, pixmap, window, std::uint16_t(pixels.width()),
                                             std::uint16_t(pixels.height())));
    const xcb_gcontext_t context = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    sent.push_back(xcb_create_gc_checked(connection, context, pixmap, XCB_GC_GRAPHICS_EXPOSURES, &noExposures));
    for (int y = 0; y < pixels.height(); y += rows) {
        const int height = std::min(rows, pixels.height() - y);
        sent.push_back(xcb_put_image_checked(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context,
                                             std::uint16_t(pixels.width()), std::uint16_t(height), 0,
                                             std::int16_t(y), 0, depth, std::uint32_t(stride * height),
                                             blank.data()));
    }
    xcb_free_gc(connection, context);
    xcb_free_pixmap(connection, pixmap);
    // The first check waits for the server to have taken it all in.
    bool taken = true;
    for (const xcb_void_cookie_t cookie : sent) {
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            taken = false;
            std::free(error);
        }
    }
    return taken;
}

void readyHeap(std::size_t bytes)
{
    KeptHeap::giveBackFreedMemory();
    const std::size_t total = bytes + heapMargin;
    auto* block = static_cast<volatile char*>(std::malloc(total));
    if (!block)
        return;
    for (std::size_t at = 0; at < total; at += pageBytes)
        block[at] = 0;
    std::free(const_cast<char*>(block));
}

} // namespace X11FrameReadying
