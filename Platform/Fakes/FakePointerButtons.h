#pragma once

#include "Platform/PointerButtons.h"

// A button is held while `held` says so; every question is counted.
class FakePointerButtons final : public PointerButtons {
public:
    bool held = false;
    int asked = 0;

    bool anyHeld() override
    {
        ++asked;
        return held;
    }
};
