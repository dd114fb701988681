#pragma once

#include <QString>

#include <optional>

// Where the repository keeps the signed-in account's session token, apart from
// the store files, each token under its account id. The app gives one over the
// keyring; the widget and the MCP server have none.
class SessionTokenVault {
public:
    virtual ~SessionTokenVault() = default;

    virtual std::optional<QString> token(const QString& accountID) const = 0;
    // True when the vault kept the token.
    virtual bool save(const QString& token, const QString& accountID) = 0;
    virtual void deleteToken(const QString& accountID) = 0;
};
