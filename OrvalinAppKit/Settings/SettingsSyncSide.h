#pragma once

#include <functional>

class ConflictModel;

// What the settings window needs of syncing: a pass, whether any route is
// set up, and the conflict window. The sync coordinator gives it; the window
// works without one.
class SettingsSyncSide {
public:
    virtual ~SettingsSyncSide() = default;

    // False when no sync route is set up: a pass would do nothing.
    virtual bool hasRoute() const = 0;
    virtual void run() = 0;
    // The window in which the user answers a sync conflict.
    virtual void showConflictWindow() = 0;
    // Orders the conflict window out, when it exists.
    virtual void closeConflictWindow() = 0;
    // The questions the conflict window puts; absent when the side has none.
    virtual ConflictModel* conflicts() { return nullptr; }

    // Set by the settings window.
    std::function<void()> onChanged;
    std::function<void()> onNeedsAnAnswer;
    std::function<void()> onAnswered;
    // The conflict model's "later" answer; the settings window keeps what
    // was set and adds to it.
    std::function<void()> onLater;
};
