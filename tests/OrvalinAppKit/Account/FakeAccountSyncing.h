#pragma once

#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QStringList>

// Holds the code it is unlocked with and records "unlock <code>", "lock" and "run".
class FakeAccountSyncing final : public AccountSyncing {
public:
    std::optional<RecoveryCode> code;
    std::optional<QString> statusLine;
    std::optional<int> percent;
    std::optional<QString> problem;
    bool builtIn = true;
    std::function<void()> statusChanged;
    QStringList calls;

    bool isUnlocked() const override { return code.has_value(); }
    std::optional<QString> status() const override { return statusLine; }
    std::optional<int> progress() const override { return percent; }
    const std::function<void()>& onStatusChanged() const override { return statusChanged; }
    void setOnStatusChanged(std::function<void()> changed) override { statusChanged = std::move(changed); }
    std::optional<QString> iCloudProblem() const override { return problem; }
    bool iCloudIsBuiltIn() const override { return builtIn; }
    std::optional<RecoveryCode> recoveryCode() const override { return code; }
    void unlock(const RecoveryCode& given) override
    {
        calls.append(QStringLiteral("unlock ") + given.value());
        code = given;
    }
    void lock() override
    {
        calls.append(QStringLiteral("lock"));
        code.reset();
    }
    void run() override { calls.append(QStringLiteral("run")); }
};
