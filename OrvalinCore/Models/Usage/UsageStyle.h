#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// How the usage meter draws usage: as flowers, as bars, or as both.
enum class UsageStyle { flowers, bars, both };

template <>
struct EnumTraits<UsageStyle> {
    static constexpr std::array cases{
        std::pair{UsageStyle::flowers, "flowers"},
        std::pair{UsageStyle::bars, "bars"},
        std::pair{UsageStyle::both, "both"},
    };
};
