#pragma once

#include <QRegion>

#include <cstddef>

typedef struct _XDisplay Display;
typedef struct xcb_connection_t xcb_connection_t;

// A window's bounding shape, which also bounds where it takes presses. The
// server's shape extension reads rectangles only from a request of the core
// size, and takes in each request, with the window manager's copy onto its
// frame, at a cost that grows with all the shape's rectangles: a ring of a
// thousand vanels has tens of thousands. A shape of more rectangles than one
// request holds goes as a bitmap, in one request.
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
