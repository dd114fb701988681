#pragma once

#include "OrvalinCore/Models/Account/RecoveryCode.h"

#include <QString>

#include <functional>
#include <optional>

// What the account side may do with sync and show of it: unlock it with the
// recovery code, lock it, ask for a run, and read its state. Main thread only.
class AccountSyncing {
public:
    virtual ~AccountSyncing() = default;

    // Sync holds a recovery code and can seal and open records.
    virtual bool isUnlocked() const = 0;
    // The status line of the last finished run.
    virtual std::optional<QString> status() const = 0;
    // The running run's progress in percent; nothing while none runs.
    virtual std::optional<int> progress() const = 0;
    // Told when the status or the progress changes; locking and unlocking do not tell it.
    virtual const std::function<void()>& onStatusChanged() const = 0;
    virtual void setOnStatusChanged(std::function<void()> changed) = 0;
    // Why sync through the sync folder cannot run; nothing when it can.
    virtual std::optional<QString> iCloudProblem() const = 0;
    // This build offers sync through a sync folder.
    virtual bool iCloudIsBuiltIn() const = 0;
    // The code sync is unlocked with.
    virtual std::optional<RecoveryCode> recoveryCode() const = 0;
    // Tries a code on the records already synced before it is stored or used:
    // `done` gets nothing when it opens them (or there are none to try), else
    // the message that refuses it. `done` runs once, on the main thread.
    virtual void check(const RecoveryCode& code, std::function<void(std::optional<QString> refusal)> done) = 0;
    virtual void unlock(const RecoveryCode& code) = 0;
    // Forgets the code; sync is locked.
    virtual void lock() = 0;
    // Asks for one run; sync decides whether one can start.
    virtual void run() = 0;
};
