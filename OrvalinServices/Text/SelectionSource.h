#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// How a selection was read, if at all.
enum class SelectionSource { accessibility, clipboard, none };

template <>
struct EnumTraits<SelectionSource> {
    static constexpr std::array cases{
        std::pair{SelectionSource::accessibility, "accessibility"},
        std::pair{SelectionSource::clipboard, "clipboard"},
        std::pair{SelectionSource::none, "none"},
    };
};
