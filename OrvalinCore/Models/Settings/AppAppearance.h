#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// The light or dark look of the app's windows; `system` follows the desktop.
enum class AppAppearance { system, light, dark };

template <>
struct EnumTraits<AppAppearance> {
    static constexpr std::array cases{
        std::pair{AppAppearance::system, "system"},
        std::pair{AppAppearance::light, "light"},
        std::pair{AppAppearance::dark, "dark"},
    };
};

QString title(AppAppearance appearance);
