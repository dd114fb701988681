#pragma once

#include <QString>

#include <optional>

// The route a sync run takes: the maker's sync server with the account's
// session token, the user's shared folder, or none (with why, when the user
// should be told).
class SyncPath {
public:
    enum class Route { ours, none, iCloud };

    static SyncPath ours(QString token) { return SyncPath(Route::ours, std::move(token), std::nullopt); }
    static SyncPath none(std::optional<QString> reason = std::nullopt)
    {
        return SyncPath(Route::none, QString(), std::move(reason));
    }
    static SyncPath iCloud() { return SyncPath(Route::iCloud, QString(), std::nullopt); }

    Route route() const { return m_route; }
    // The session token of the server route; empty on the others.
    const QString& token() const { return m_token; }
    // Why there is no route, when there is something to say.
    const std::optional<QString>& reason() const { return m_reason; }

    bool operator==(const SyncPath&) const = default;

private:
    SyncPath(Route route, QString token, std::optional<QString> reason)
        : m_route(route), m_token(std::move(token)), m_reason(std::move(reason))
    {
    }

    Route m_route;
    QString m_token;
    std::optional<QString> m_reason;
};
