/*
 * Maps each summon shortcut to the modifier keys held with Space, using nullopt rather than an
 * empty set for off.
 */
#include "OrvalinCore/Models/Settings/SummonShortcut.h"

std::optional<std::set<SummonModifier>> modifiers(SummonShortcut shortcut)
{
    switch (shortcut) {
    case SummonShortcut::optionSpace: return std::set{SummonModifier::option};
    case SummonShortcut::controlOptionSpace:
        return std::set{SummonModifier::control, SummonModifier::option};
    case SummonShortcut::optionShiftSpace: return std::set{SummonModifier::option, SummonModifier::shift};
    case SummonShortcut::off: return std::nullopt;
    }
    // Reached only by a value outside the enum, which then counts as off.
    return std::nullopt;
}
