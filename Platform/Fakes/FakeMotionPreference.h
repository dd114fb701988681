#pragma once

#include "Platform/MotionPreference.h"

// Says what the test sets.
class FakeMotionPreference final : public MotionPreference {
public:
    bool reduces = false;

    bool reducesMotion() const override { return reduces; }
};
