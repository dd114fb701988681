#pragma once

#include "Platform/Screens.h"

// Monitors and a pointer a test sets by hand; `plugged` plays the system's
// news of a change.
class FakeScreens final : public Screens {
public:
    std::vector<ScreenFrame> frames;
    // Index into `frames`; absent means no primary monitor.
    std::optional<size_t> mainIndex = 0;
    QPointF pointer;
    bool pointerKnown = true;

    std::vector<ScreenFrame> screens() const override { return frames; }
    std::optional<ScreenFrame> mainScreen() const override
    {
        if (!mainIndex || *mainIndex >= frames.size())
            return std::nullopt;
        return frames[*mainIndex];
    }
    QPointF pointerLocation() const override { return pointer; }
    bool knowsPointer() const override { return pointerKnown; }

    void plugged(std::vector<ScreenFrame> now)
    {
        frames = std::move(now);
        if (onChange)
            onChange();
    }
};
