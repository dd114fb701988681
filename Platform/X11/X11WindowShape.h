#pragma once

#include <QRegion>

#include <cstddef>

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;

// A window's bounding shape, which also bounds where it takes presses. The
// server's shape extension reads its rectangles only from a request of the
// core size: a shape of more rectangles than one holds (a ring of a few
// hundred vanels), sent as one big request, is refused. Such a shape goes in
// several requests instead, the first setting it and the others adding to
// it, sent together.
class X11WindowShape {
public:
    // The most rectangles one request carries on the connection.
    static std::size_t rectanglesPerRequest(xcb_connection_t* connection);
    // Cuts the window to the region, in the server's pixels; an empty region
    // takes the cut off.
    static void set(xcb_connection_t* connection, unsigned long window, const QRegion& region);
    // The window's shape as the server holds it; an unshaped window answers
    // with its whole area, border included.
    static QRegion of(Display* display, unsigned long window);
};
