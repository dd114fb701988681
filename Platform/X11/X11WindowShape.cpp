#include "Platform/X11/X11WindowShape.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

std::size_t X11WindowShape::rectanglesPerRequest(xcb_connection_t* connection)
{
    const std::size_t bytes = std::size_t(xcb_get_setup(connection)->maximum_request_length) * 4;
    return (bytes - sizeof(xcb_shape_rectangles_request_t)) / sizeof(xcb_rectangle_t);
}

namespace {

// A region as a depth-1 image laid out as the server reads bitmaps: each row
// padded to its scanline pad, a set bit wherever the region is.
class ShapeBitmap {
public:
    ShapeBitmap(const xcb_setup_t* setup, const QRegion& region)
        : m_area(region.boundingRect()),
          m_stride(std::size_t((m_area.width() + setup->bitmap_format_scanline_pad - 1)
                               / setup->bitmap_format_scanline_pad * setup->bitmap_format_scanline_pad / 8)),
          m_bits(m_stride * std::size_t(m_area.height())),
          m_leastFirst(setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST)
    {
        for (const QRect& rect : region) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                setRun(y - m_area.top(), rect.left() - m_area.left(), rect.right() + 1 - m_area.left());
        }
        // The bytes of a scanline unit wider than one come in the image byte
        // order; the bits were laid out as if it were the bit order.
        const std::size_t unit = setup->bitmap_format_scanline_unit / 8;
        if (unit > 1 && setup->image_byte_order != setup->bitmap_format_bit_order) {
            for (std::size_t at = 0; at + unit <= m_bits.size(); at += unit)
                std::reverse(m_bits.begin() + std::ptrdiff_t(at), m_bits.begin() + std::ptrdiff_t(at + unit));
        }
    }

    const QRect& area() const { return m_area; }
    std::size_t stride() const { return m_stride; }
    const std::uint8_t* row(int y) const { return m_bits.data() + std::size_t(y) * m_stride; }

private:
    // Bits [from, to) of row y, in bit order.
    void setRun(int y, int from, int to)
    {
        std::uint8_t* row = m_bits.data() + std::size_t(y) * m_stride;
        while (from < to && from % 8 != 0)
            setBit(row, from++);
        const int wholeBytesEnd = to / 8 * 8;
        if (from < wholeBytesEnd) {
            std::memset(row + from / 8, 0xff, std::size_t(wholeBytesEnd - from) / 8);
            from = wholeBytesEnd;
        }
        while (from < to)
            setBit(row, from++);
    }

    void setBit(std::uint8_t* row, int x)
    {
        row[x / 8] |= std::uint8_t(m_leastFirst ? 1u << (x % 8) : 0x80u >> (x % 8));
    }

    QRect m_area;
    std::size_t m_stride;
    std::vector<std::uint8_t> m_bits;
    bool m_leastFirst;
};

// The bitmap into a new pixmap, in as many requests of the core size as it
// takes: drawing into a pixmap costs the server nothing else.
xcb_pixmap_t pixmapOf(xcb_connection_t* connection, unsigned long window, const ShapeBitmap& bitmap)
{
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    const QSize size = bitmap.area().size();
    xcb_create_pixmap(connection, 1, pixmap, xcb_drawable_t(window), uint16_t(size.width()), uint16_t(size.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    const std::size_t bytes = std::size_t(xcb_get_setup(connection)->maximum_request_length) * 4
                              - sizeof(xcb_put_image_request_t);
    const int rowsPerRequest = int(std::max<std::size_t>(1, bytes / bitmap.stride()));
    for (int top = 0; top < size.height(); top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, size.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc, uint16_t(size.width()), uint16_t(rows), 0,
                      int16_t(top), 0, 1, uint32_t(bitmap.stride() * std::size_t(rows)), bitmap.row(top));
    }
    xcb_free_gc(connection, gc);
    return pixmap;
}

// A region's rectangles come in bands from top to bottom, left to right
// within each, as the server keeps them.
void setRectangles(xcb_connection_t* connection, unsigned long window, const QRegion& region)
{
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(std::size_t(region.rectCount()));
    for (const QRect& rect : region)
        rectangles.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window, 0,
                         0, uint32_t(rectangles.size()), rectangles.data());
}

void setBitmap(xcb_connection_t* connection, unsigned long window, const QRegion& region)
{
    const ShapeBitmap bitmap(xcb_get_setup(connection), region);
    const xcb_pixmap_t pixmap = pixmapOf(connection, window, bitmap);
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, int16_t(bitmap.area().x()),
                   int16_t(bitmap.area().y()), pixmap);
    xcb_free_pixmap(connection, pixmap);
}

} // namespace

void X11WindowShape::set(xcb_connection_t* connection, unsigned long window, const QRegion& region)
{
    if (region.isEmpty()) {
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE);
        return;
    }
    if (std::size_t(region.rectCount()) <= rectanglesPerRequest(connection))
        setRectangles(connection, window, region);
    else
        setBitmap(connection, window, region);
}

QRegion X11WindowShape::of(Display* display, unsigned long window)
{
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    std::vector<QRect> rects;
    rects.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        rects.emplace_back(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    if (rectangles)
        XFree(rectangles);
    // The server keeps a shape in bands, as a region does, and answers so;
    // joined one by one instead, many rectangles would take a time that grows
    // with their square.
    QRegion shape;
    if (ordering == YXBanded) {
        shape.setRects(rects.data(), int(rects.size()));
        return shape;
    }
    for (const QRect& rect : rects)
        shape += rect;
    return shape;
}
