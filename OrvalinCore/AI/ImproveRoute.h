#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

// How Improve reaches an AI: the user's own key, the model built into the
// device, or a request the user copies into another AI chat.
enum class ImproveRoute { ownKey, builtIn, copyRequest };

template <>
struct EnumTraits<ImproveRoute> {
    static constexpr std::array cases{
        std::pair{ImproveRoute::ownKey, "ownKey"},
        std::pair{ImproveRoute::builtIn, "builtIn"},
        std::pair{ImproveRoute::copyRequest, "copyRequest"},
    };
};

ImproveRoute chooseImproveRoute(bool hasKey, bool builtInAvailable);
