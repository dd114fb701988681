#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinCore/Support/EnumTraits.h"

#include <optional>
#include <vector>

// Which window's percentage a usage flower shows: the five-hour one, the
// seven-day one, or whichever is more used.
enum class UsageLimit { session, week, higher };

template <>
struct EnumTraits<UsageLimit> {
    static constexpr std::array cases{
        std::pair{UsageLimit::session, "session"},
        std::pair{UsageLimit::week, "week"},
        std::pair{UsageLimit::higher, "higher"},
    };
};

// The percentage a flower with this limit shows; none for no windows. A list
// without the limit's span shows its first window.
std::optional<double> percentUsed(UsageLimit limit, const std::vector<UsageWindow>& windows);
