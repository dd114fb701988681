#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

#include <optional>
#include <set>

// The global hot key that opens the flower: always Space, with modifiers.
enum class SummonShortcut { optionSpace, controlOptionSpace, optionShiftSpace, off };

// The modifier keys of a summon shortcut; `option` is the Alt key here.
enum class SummonModifier { control, option, shift };

template <>
struct EnumTraits<SummonShortcut> {
    static constexpr std::array cases{
        std::pair{SummonShortcut::optionSpace, "optionSpace"},
        std::pair{SummonShortcut::controlOptionSpace, "controlOptionSpace"},
        std::pair{SummonShortcut::optionShiftSpace, "optionShiftSpace"},
        std::pair{SummonShortcut::off, "off"},
    };
};

// Absent for `off`: no hot key is registered at all.
std::optional<std::set<SummonModifier>> modifiers(SummonShortcut shortcut);
