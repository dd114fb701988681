#pragma once

#include "Platform/ProviderSignInSheet.h"

#include <QStringList>

#include <utility>

// Records each request as "signIn <nonce>" and keeps the one waiting until
// the test answers it with `finish`.
class FakeProviderSignInSheet final : public ProviderSignInSheet {
public:
    bool available = true;
    QStringList calls;

    bool isAvailable() const override { return available; }
    void signIn(const QString& nonce, Done done) override
    {
        calls.append(QStringLiteral("signIn ") + nonce);
        finish(Cancelled{});
        m_waiting = std::move(done);
    }

    bool isWaiting() const { return static_cast<bool>(m_waiting); }
    // Answers the request that waits, if any.
    void finish(Outcome outcome)
    {
        if (auto waiting = std::exchange(m_waiting, {}))
            waiting(std::move(outcome));
    }

private:
    Done m_waiting;
};
