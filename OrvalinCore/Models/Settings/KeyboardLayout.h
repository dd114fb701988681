/*
 * Pairs each arrangement with a fixed text name, kept apart from the translated title so that
 * wording can change without touching the name.
 */
#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// How vanels are arranged on a keyboard-sized area.
enum class KeyboardLayout { flower, halfFlower, rows };

template <>
struct EnumTraits<KeyboardLayout> {
    static constexpr std::array cases{
        std::pair{KeyboardLayout::flower, "flower"},
        std::pair{KeyboardLayout::halfFlower, "halfFlower"},
        std::pair{KeyboardLayout::rows, "rows"},
    };
};

QString title(KeyboardLayout layout);
