/*
 * Defines the label setting with its raw texts; callers ask showsIcon() and showsText() instead of
 * comparing cases.
 */
#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// What a vanel on the ring shows.
enum class VanelLabels { iconAndText, textOnly, iconOnly };

// Renaming a case need not change its text, which is listed separately here.
template <>
struct EnumTraits<VanelLabels> {
    static constexpr std::array cases{
        std::pair{VanelLabels::iconAndText, "iconAndText"},
        std::pair{VanelLabels::textOnly, "textOnly"},
        std::pair{VanelLabels::iconOnly, "iconOnly"},
    };
};

QString title(VanelLabels labels);
bool showsIcon(VanelLabels labels);
bool showsText(VanelLabels labels);
