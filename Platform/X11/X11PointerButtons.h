#pragma once

#include "Platform/PointerButtons.h"

// Asks the X server for the pointer's button state, which a window manager's
// grab during a drag leaves as the user holds it.
class X11PointerButtons final : public PointerButtons {
public:
    bool anyHeld() override;
};
