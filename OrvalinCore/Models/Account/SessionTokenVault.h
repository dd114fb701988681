#pragma once

#include <QString>

#include <optional>

// Keeps the account's session token outside account.json, one entry per
// account identifier.
class SessionTokenVault {
public:
    virtual ~SessionTokenVault() = default;

    virtual std::optional<QString> token(const QString& accountID) const = 0;
    // True when the token was stored.
    virtual bool save(const QString& token, const QString& accountID) = 0;
    virtual void delete_(const QString& accountID) = 0;
};
