#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// What a template that uses the selection does when none can be read:
// insert the instruction bare, or let the clipboard stand in.
enum class SelectionFallback { insertBare, useClipboard };

template <>
struct EnumTraits<SelectionFallback> {
    static constexpr std::array cases{
        std::pair{SelectionFallback::insertBare, "insertBare"},
        std::pair{SelectionFallback::useClipboard, "useClipboard"},
    };
};
