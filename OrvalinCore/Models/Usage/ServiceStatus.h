#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// The coarse health of an AI service. `unknown`: the status document was
// missing, did not parse or said nothing that maps to the other three.
enum class ServiceStatus { up, degraded, down, unknown };

template <>
struct EnumTraits<ServiceStatus> {
    static constexpr std::array cases{
        std::pair{ServiceStatus::up, "up"},
        std::pair{ServiceStatus::degraded, "degraded"},
        std::pair{ServiceStatus::down, "down"},
        std::pair{ServiceStatus::unknown, "unknown"},
    };
};
