#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// How long an unlock of the app lock lasts before the owner is asked again.
enum class LockDelay { immediately, afterAMinute, afterFiveMinutes, afterAnHour, whenIQuit };

template <>
struct EnumTraits<LockDelay> {
    static constexpr std::array cases{
        std::pair{LockDelay::immediately, "immediately"},
        std::pair{LockDelay::afterAMinute, "afterAMinute"},
        std::pair{LockDelay::afterFiveMinutes, "afterFiveMinutes"},
        std::pair{LockDelay::afterAnHour, "afterAnHour"},
        std::pair{LockDelay::whenIQuit, "whenIQuit"},
    };
};

// The grace after an unlock; none for `whenIQuit`, which lasts until the app quits.
std::optional<double> seconds(LockDelay delay);
// A lower-case phrase that completes "Ask again ...".
QString label(LockDelay delay);
// Whether an unlock at `since` still holds at `now`. An unlock in the future
// (the clock was set back) still holds.
bool stillUnlocked(LockDelay delay, const std::optional<QDateTime>& since, const QDateTime& now);
// The same rule for an unlock that happened `elapsed` ago, measured on a
// steady clock; absent when there was none.
bool stillUnlocked(LockDelay delay, std::optional<std::chrono::milliseconds> elapsed);
// The text with its first character upper-cased for the current locale.
QString capitalized(const QString& text);
