#pragma once

#include "Platform/HotKeys.h"

// The modifier masks of a hot-key registration; a registration's mask is the
// sum of its modifiers', 0 for none. `option` is the Alt key.
namespace HotkeyModifier {
constexpr quint32 option = HotKeys::alt;
constexpr quint32 shift = HotKeys::shift;
constexpr quint32 control = HotKeys::control;
} // namespace HotkeyModifier
