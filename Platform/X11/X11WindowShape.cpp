#include "Platform/X11/X11WindowShape.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <vector>

std::size_t X11WindowShape::rectanglesPerRequest(xcb_connection_t* connection)
{
    const std::size_t bytes = std::size_t(xcb_get_setup(connection)->maximum_request_length) * 4;
    return (bytes - sizeof(xcb_shape_rectangles_request_t)) / sizeof(xcb_rectangle_t);
}

void X11WindowShape::set(xcb_connection_t* connection, unsigned long window, const QRegion& region)
{
    if (region.isEmpty()) {
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_NONE);
        return;
    }
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(std::size_t(region.rectCount()));
    for (const QRect& rect : region)
        rectangles.push_back({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    // A region's rectangles come in bands from top to bottom, left to right
    // within each; any run of them keeps that order.
    const std::size_t perRequest = rectanglesPerRequest(connection);
    for (std::size_t first = 0; first < rectangles.size(); first += perRequest) {
        const std::size_t count = std::min(perRequest, rectangles.size() - first);
        xcb_shape_rectangles(connection, first == 0 ? XCB_SHAPE_SO_SET : XCB_SHAPE_SO_UNION, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0, uint32_t(count), rectangles.data() + first);
    }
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
