#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>

#include <optional>

// The ways to open the app: the tray icon and the floating button. At least
// one stays on.
struct Presence {
    bool menuBar = true;
    bool floatingButton = true;

    bool isReachable() const { return menuBar || floatingButton; }
    // The presence with the given switches changed, or nothing when that would
    // leave both off.
    std::optional<Presence> setting(std::optional<bool> newMenuBar,
                                    std::optional<bool> newFloatingButton) const;
    // Why a way to open the app cannot be switched off while the other is off.
    static QString refusal(const QString& turningOff, const QString& leaving);

    bool operator==(const Presence&) const = default;

    static const JsonRecord<Presence>& jsonRecord();
};
