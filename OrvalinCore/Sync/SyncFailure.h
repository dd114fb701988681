#pragma once

#include "OrvalinCore/Support/Outcome.h"
#include "OrvalinCore/Sync/SyncSealingError.h"

#include <QString>

#include <optional>
#include <variant>

// Why a step of a sync stopped: a record the sealer refused, or the route
// itself (no connection, the server's answer). Whoever runs the sync decides
// what the user sees; a wrong key is told apart because it locks sync.
class SyncFailure {
public:
    SyncFailure(SyncSealingError error) : m_reason(error) {}
    // `description` is what the user may be told, when the route has a sentence for it.
    static SyncFailure ofRoute(std::optional<QString> description)
    {
        return SyncFailure(Route{std::move(description)});
    }

    std::optional<SyncSealingError> sealingError() const
    {
        if (const auto* error = std::get_if<SyncSealingError>(&m_reason))
            return *error;
        return std::nullopt;
    }
    // The sealing error's message, or the route's description.
    std::optional<QString> description() const
    {
        if (const auto* error = std::get_if<SyncSealingError>(&m_reason))
            return message(*error);
        return std::get<Route>(m_reason).description;
    }

    bool operator==(const SyncFailure&) const = default;

private:
    struct Route {
        std::optional<QString> description;
        bool operator==(const Route&) const = default;
    };
    explicit SyncFailure(Route route) : m_reason(std::move(route)) {}

    std::variant<SyncSealingError, Route> m_reason;
};

// What a sync step gives back, or why it stopped.
template <class T>
using SyncResult = Outcome<T, SyncFailure>;
