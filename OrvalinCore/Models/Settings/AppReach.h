#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// How an app's board meets the default board while that app is in front.
enum class AppReach { joins, only, everywhere };

template <>
struct EnumTraits<AppReach> {
    static constexpr std::array cases{
        std::pair{AppReach::joins, "joins"},
        std::pair{AppReach::only, "only"},
        std::pair{AppReach::everywhere, "everywhere"},
    };
};
