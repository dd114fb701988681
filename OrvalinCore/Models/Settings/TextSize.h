#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// The size of the app's interface text.
enum class TextSize { small, standard, large, larger };

template <>
struct EnumTraits<TextSize> {
    static constexpr std::array cases{
        std::pair{TextSize::small, "small"},
        std::pair{TextSize::standard, "standard"},
        std::pair{TextSize::large, "large"},
        std::pair{TextSize::larger, "larger"},
    };
};

QString title(TextSize size);
// Factor on the sizes of interface text in windows and on the ring.
double scale(TextSize size);
// Points added to the text of the tray menu.
double menuDelta(TextSize size);
