#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>

typedef struct xcb_connection_t xcb_connection_t;

// The first frame of a window larger than any before lands on memory neither
// side has held: Qt, which hands a window's pixels over the connection here
// (SharedMemoryImages), keeps them on this process's heap, and the X server
// copies them into a pixmap and a request buffer of its own; each new page is
// a fault when first written, several milliseconds a frame on a virtual
// machine. Done while idle, these let that frame reuse pages already held.
namespace X11FrameReadying {

// Sends the server a blank image of `pixels` at the window's depth, into a
// pixmap freed right after, as Qt sends a frame, and waits for the server to
// take it in; false when it did not (the window is gone, say).
bool readyServer(xcb_connection_t* connection, std::uint32_t window, const QSize& pixels);

// Gives back what the heap holds freed, then writes each page of a heap block
// of `bytes`, and of a margin that the small blocks made in the meantime may
// take, and frees it: with the freed memory kept (KeptHeap), the next block of
// that size is served from those pages, and the idle app keeps no more.
void readyHeap(std::size_t bytes);

} // namespace X11FrameReadying
