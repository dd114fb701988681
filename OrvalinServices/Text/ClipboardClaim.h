#pragma once

#include "OrvalinCore/Support/GuardedSteps.h"
#include "Platform/Clipboard.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The desktop may give a clipboard write effect a moment later (X11 claims
// go by server time; GNOME hands an X11 claim to its Wayland programs after
// it took), or never (a Wayland desktop ignores a write made while none of
// our windows has the keyboard). A step that needs the write in place
// (a paste key, or telling the caller the user's clipboard is back) waits for
// it, checking often, for a bound at most.
class ClipboardClaim {
public:
    static constexpr std::chrono::milliseconds check{10};
    static constexpr std::chrono::milliseconds bound{400};

    // `step` runs once the write took, or at the bound all the same.
    static void whenTaken(GuardedSteps& later, std::vector<const Clipboard*> clipboards, std::function<void()> step)
    {
        whenSettled(later, std::move(clipboards), [step = std::move(step)](bool) { step(); });
    }

    // `step` is told whether the write took by the bound.
    static void whenSettled(GuardedSteps& later, std::vector<const Clipboard*> clipboards,
                            std::function<void(bool taken)> step,
                            std::chrono::milliseconds waited = std::chrono::milliseconds(0))
    {
        const bool taken = std::all_of(clipboards.begin(), clipboards.end(), [](const Clipboard* clipboard) {
            return clipboard->lastReplaceReachedEveryProgram();
        });
        if (taken || waited >= bound)
            return step(taken);
        later.after(check, [&later, clipboards = std::move(clipboards), step = std::move(step), waited]() mutable {
            whenSettled(later, std::move(clipboards), std::move(step), waited + check);
        });
    }
};
