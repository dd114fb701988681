#pragma once

#include "Platform/OwnerCheck.h"

#include <QStringList>

#include <vector>

// Keeps every reason it was asked with; each check waits until the test
// answers it with `finish`, oldest first.
class FakeOwnerCheck final : public OwnerCheck {
public:
    bool available = true;
    QString name = QStringLiteral("your password");
    QStringList reasons;

    bool isAvailable() override { return available; }
    QString checkName() override { return name; }
    void check(const QString& reason, std::function<void(Outcome)> done) override
    {
        reasons.append(reason);
        m_waiting.push_back(std::move(done));
    }

    std::size_t waitingCount() const { return m_waiting.size(); }
    // Answers the oldest check that waits; false when none does.
    bool finish(Outcome outcome)
    {
        if (m_waiting.empty())
            return false;
        auto done = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        done(outcome);
        return true;
    }

private:
    std::vector<std::function<void(Outcome)>> m_waiting;
};
