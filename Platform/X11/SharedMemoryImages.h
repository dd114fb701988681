#pragma once

// Qt's X11 backend hands each window's pixels to the server in a shared
// memory segment, and makes a new segment whenever the window outgrows its
// segment or shrinks to half of it. The flower's panel does both at every
// summon (the button, then the ring): the fresh segment is attached and later
// detached with a wait on the server each time, and its pages fault in as
// the first frame clears them, which took several frames' time. Sending the
// pixels over the connection instead costs about a millisecond for a ring.
class SharedMemoryImages {
public:
    // Before the application is made; a choice already in the environment
    // is left as it is.
    static void turnOffUnlessChosen();
};
