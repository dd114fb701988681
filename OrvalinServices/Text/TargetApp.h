#pragma once

#include <QString>

#include <optional>

// The app that is to receive text. `window` is the X11 window that was in
// front (0 when unknown), so that a switch to another window of the same app
// counts as a switch too.
struct TargetApp {
    std::optional<QString> bundleID;
    std::optional<QString> name;
    qint32 pid = 0;
    quint64 window = 0;
    // The window's class, which tells terminals apart.
    std::optional<QString> windowClass;

    bool operator==(const TargetApp&) const = default;
};
