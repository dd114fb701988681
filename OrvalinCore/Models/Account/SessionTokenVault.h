#pragma once

#include <QString>

#include <functional>
#include <optional>

// Keeps the account's session token outside account.json, one entry per
// account identifier.
class SessionTokenVault {
public:
    virtual ~SessionTokenVault() = default;

    // Nothing when the token was stored; else why not, for the user.
    using Saved = std::function<void(std::optional<QString> failure)>;

    virtual std::optional<QString> token(const QString& accountID) const = 0;
    // Answers later, never before it returns: a keyring may first wait for
    // its password, and nothing may wait for it.
    virtual void save(const QString& token, const QString& accountID, Saved done) = 0;
    virtual void delete_(const QString& accountID) = 0;
};
