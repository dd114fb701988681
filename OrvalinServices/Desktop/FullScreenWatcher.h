#pragma once

#include "Platform/FrontApp.h"
#include "Platform/ScreenWindows.h"

#include <functional>

// Whether the app in front (other than this one) shows a window that fills a
// whole screen, so that the flower can step aside. Recomputed whenever the
// desktop says the front may have changed; only changes are reported.
class FullScreenWatcher {
public:
    // A window counts as filling a screen within this many pixels.
    static constexpr double tolerance = 1.0;

    FullScreenWatcher(FrontApp& frontApp, ScreenWindows& windows);
    ~FullScreenWatcher();
    FullScreenWatcher(const FullScreenWatcher&) = delete;
    FullScreenWatcher& operator=(const FullScreenWatcher&) = delete;

    // Called with the new answer when it changes; the first answer, computed
    // on creation, is only stored.
    std::function<void(bool)> onChange;

    bool isFrontmostFullScreen() const { return m_isFrontmostFullScreen; }
    void recompute();

private:
    bool frontmostAppIsFullScreen();

    FrontApp& m_frontApp;
    ScreenWindows& m_windows;
    bool m_isFrontmostFullScreen = false;
};
