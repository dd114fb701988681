#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

// The three broad kinds of what a vanel does.
enum class VanelKind { prompt, workflow, group };

template <>
struct EnumTraits<VanelKind> {
    static constexpr std::array cases{
        std::pair{VanelKind::prompt, "prompt"},
        std::pair{VanelKind::workflow, "workflow"},
        std::pair{VanelKind::group, "group"},
    };
};

// The fixed English word for the kind.
QString displayName(VanelKind kind);
