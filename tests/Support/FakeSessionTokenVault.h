#pragma once

#include "OrvalinCore/Models/Account/SessionTokenVault.h"

#include <QStringList>

#include <map>

// Keeps tokens in memory and records what it was asked to do, as
// "save <id>", "delete <id>" and "token <id>".
class FakeSessionTokenVault final : public SessionTokenVault {
public:
    std::optional<QString> token(const QString& accountID) const override
    {
        calls.append(QStringLiteral("token ") + accountID);
        const auto found = tokens.find(accountID);
        if (found == tokens.end())
            return std::nullopt;
        return found->second;
    }
    bool save(const QString& token, const QString& accountID) override
    {
        calls.append(QStringLiteral("save ") + accountID);
        if (refusesTokens)
            return false;
        tokens[accountID] = token;
        return true;
    }
    void delete_(const QString& accountID) override
    {
        calls.append(QStringLiteral("delete ") + accountID);
        tokens.erase(accountID);
    }

    std::map<QString, QString> tokens;
    bool refusesTokens = false;
    mutable QStringList calls;
};
