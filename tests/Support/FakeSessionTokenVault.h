#pragma once

#include "OrvalinCore/Models/Account/SessionTokenVault.h"

#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// Keeps tokens in memory and records what it was asked to do, as
// "save <id>", "delete <id>" and "token <id>". Saves are answered by
// `answerSaves`, as a keyring answers later.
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
    void save(const QString& token, const QString& accountID, Saved done) override
    {
        calls.append(QStringLiteral("save ") + accountID);
        m_saves.push_back([this, token, accountID, done = std::move(done)] {
            if (!refusesTokens)
                tokens[accountID] = token;
            if (done)
                done(refusesTokens ? std::optional(QStringLiteral("refused")) : std::nullopt);
        });
    }
    // Answers every save asked so far, in order.
    void answerSaves()
    {
        for (auto& answer : std::exchange(m_saves, {}))
            answer();
    }
    void delete_(const QString& accountID) override
    {
        calls.append(QStringLiteral("delete ") + accountID);
        tokens.erase(accountID);
    }

    std::map<QString, QString> tokens;
    bool refusesTokens = false;
    mutable QStringList calls;

private:
    std::vector<std::function<void()>> m_saves;
};
