#pragma once

#include "OrvalinCore/Models/RecoveryCode.h"

#include <QString>

#include <functional>
#include <optional>

// What the account side asks of sync: unlock it with the recovery code after
// sign-in, at start and by passcode or QR code, lock it on sign-out, ask for
// runs, and show its status and progress. Main thread only.
class AccountSyncing {
public:
    virtual ~AccountSyncing() = default;

    // Sync holds a recovery code and can seal and open records.
    virtual bool isUnlocked() const = 0;
    virtual std::optional<QString> status() const = 0;
    // Percent done of the run in progress; nothing while none runs.
    virtual std::optional<int> progress() const = 0;
    // Called by the sync side when its status or progress changes; locking and
    // unlocking do not call it.
    virtual void setOnStatusChanged(std::function<void()> changed) = 0;
    // Why sync through the shared folder cannot run; nothing when it can.
    virtual std::optional<QString> iCloudProblem() const = 0;
    virtual bool iCloudIsBuiltIn() const = 0;
    // The code sync is unlocked with.
    virtual std::optional<RecoveryCode> recoveryCode() const = 0;
    virtual void unlock(const RecoveryCode& code) = 0;
    // Forgets the code.
    virtual void lock() = 0;
    // Asks for one run; the sync side decides whether one can start.
    virtual void run() = 0;
};
