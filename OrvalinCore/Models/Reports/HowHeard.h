#pragma once

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>

#include <optional>
#include <vector>

// The walkthrough's how-did-you-hear question: its answers and the request
// that reports the chosen one to the maker's site.
struct HowHeard {
    struct Choice {
        // The value sent to the maker's site.
        QString id;
        QString title;
        bool operator==(const Choice&) const = default;
    };

    // The store the running edition came from.
    enum class Store { appStore, googlePlay, microsoftStore };
    // The device kind sent with the answer; this build sends `linux_`.
    enum class Platform { iphone, ipad, mac, linux_ };

    // The answers in display order; a store's own answer comes second when given.
    static std::vector<Choice> choices(std::optional<Store> store);
    static HttpRequest request(const QString& choice, Platform platform);
};

template <>
struct EnumTraits<HowHeard::Store> {
    static constexpr std::array cases{
        std::pair{HowHeard::Store::appStore, "appstore"},
        std::pair{HowHeard::Store::googlePlay, "googleplay"},
        std::pair{HowHeard::Store::microsoftStore, "microsoftstore"},
    };
};

template <>
struct EnumTraits<HowHeard::Platform> {
    static constexpr std::array cases{
        std::pair{HowHeard::Platform::iphone, "iphone"},
        std::pair{HowHeard::Platform::ipad, "ipad"},
        std::pair{HowHeard::Platform::mac, "mac"},
        std::pair{HowHeard::Platform::linux_, "linux"},
    };
};
