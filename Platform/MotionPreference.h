#pragma once

// Whether the person asked the desktop to keep animations to a minimum.
class MotionPreference {
public:
    virtual ~MotionPreference() = default;

    virtual bool reducesMotion() const = 0;
};
