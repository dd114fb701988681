#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// The app's icon: its own, or the user's flower.
enum class AppIconChoice { standard, flower };

template <>
struct EnumTraits<AppIconChoice> {
    static constexpr std::array cases{
        std::pair{AppIconChoice::standard, "standard"},
        std::pair{AppIconChoice::flower, "flower"},
    };
};

QString title(AppIconChoice choice);
