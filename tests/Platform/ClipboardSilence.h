#pragma once

#include "Platform/Clipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// How the program that holds the user's clipboard fails to give it: one type
// comes only after a reader's patience, or the program answers nothing.
enum class ClipboardSilence { oneType, everything };

inline std::string clipboardSilenceName(const ::testing::TestParamInfo<ClipboardSilence>& silence)
{
    return silence.param == ClipboardSilence::oneType ? "OneTypeTooLate" : "NothingAnswered";
}

// What the silent owner holds: the user's copy, and the type it is slow to give.
inline const ClipboardItem silentOwnersCopy = {{QStringLiteral("text/plain"), "what the user copied"},
                                               {QStringLiteral("text/html"), "<b>what the user copied</b>"}};
inline const ClipboardItem silentOwnersSlowType = {{QStringLiteral("application/x-orvalin-slow"), "kept all along"}};
// Longer than a reader waits for one type, shorter than Qt's own wait, so
// that another program can still read the whole clipboard in the end.
inline constexpr std::chrono::milliseconds silentOwnersStall{2500};
