/*
 * Lets a test play the account side of syncing by hand. The test sets the public fields to shape
 * what the overrides answer, runs the code that uses AccountSyncing, then reads `calls` to see
 * which commands came and in what order. Nothing changes by itself: `statusChanged` runs only when
 * the test calls it, even after an unlock or a lock.
 */
#pragma once

#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QStringList>

#include <vector>

// Holds the code it is unlocked with and records "check <code>", "unlock
// <code>", "lock" and "run". A checked code is refused with `refusal` when one
// is set; while `holdsChecks` is on, checks wait in `heldChecks`.
class FakeAccountSyncing final : public AccountSyncing {
public:
    std::optional<RecoveryCode> code;
    std::optional<QString> refusal;
    bool holdsChecks = false;
    std::vector<std::function<void()>> heldChecks;
    std::optional<QString> statusLine;
    std::optional<int> percent;
    std::optional<QString> problem;
    bool builtIn = true;
    std::function<void()> statusChanged;
    // Oldest first; the plain getters leave no entry.
    QStringList calls;

    bool isUnlocked() const override { return code.has_value(); }
    std::optional<QString> status() const override { return statusLine; }
    std::optional<int> progress() const override { return percent; }
    const std::function<void()>& onStatusChanged() const override { return statusChanged; }
    void setOnStatusChanged(std::function<void()> changed) override { statusChanged = std::move(changed); }
    std::optional<QString> iCloudProblem() const override { return problem; }
    bool iCloudIsBuiltIn() const override { return builtIn; }
    std::optional<RecoveryCode> recoveryCode() const override { return code; }
    void check(const RecoveryCode& given, std::function<void(std::optional<QString>)> done) override
    {
        calls.append(QStringLiteral("check ") + given.value());
        // `refusal` is copied now, so changing it while a check is held does not alter that
        // check's answer. An empty refusal reaches `done` as nullopt.
        auto answer = [done = std::move(done), refused = refusal] { done(refused); };
        // The test runs a held answer itself; running it does not remove it from `heldChecks`.
        if (holdsChecks)
            heldChecks.push_back(std::move(answer));
        else
            answer();
    }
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
