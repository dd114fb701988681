#pragma once

// Whether a mouse button is held down, wherever the pointer is: over another
// program or over the window manager's frame, which takes the presses that
// move and resize windows, so that no window of the app ever sees them.
class PointerButtons {
public:
    virtual ~PointerButtons() = default;

    // False also when the desktop cannot say.
    virtual bool anyHeld() = 0;
};
