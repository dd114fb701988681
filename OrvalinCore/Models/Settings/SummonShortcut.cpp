#include "OrvalinCore/Models/Settings/SummonShortcut.h"

QString label(SummonShortcut shortcut)
{
    switch (shortcut) {
    case SummonShortcut::optionSpace: return QStringLiteral("Alt + Space");
    case SummonShortcut::controlOptionSpace: return QStringLiteral("Control + Alt + Space");
    case SummonShortcut::optionShiftSpace: return QStringLiteral("Alt + Shift + Space");
    case SummonShortcut::off: return QStringLiteral("Off");
    }
    return {};
}

std::optional<std::set<SummonModifier>> modifiers(SummonShortcut shortcut)
{
    switch (shortcut) {
    case SummonShortcut::optionSpace: return std::set{SummonModifier::option};
    case SummonShortcut::controlOptionSpace:
        return std::set{SummonModifier::control, SummonModifier::option};
    case SummonShortcut::optionShiftSpace: return std::set{SummonModifier::option, SummonModifier::shift};
    case SummonShortcut::off: return std::nullopt;
    }
    return std::nullopt;
}
