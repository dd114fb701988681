#pragma once

#include "OrvalinCore/Support/MonotonicClock.h"
#include "OrvalinServices/Lock/BiometricLock.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class VanelRepository;

// Decides whether an action must first ask the owner of the computer to
// prove who they are, asks, and runs the action after a passed check. The
// settings are read afresh at every decision; an unlock lasts for the chosen
// delay, measured on a steady clock, and is never stored.
class LockGate {
public:
    enum class Area { ring, changes, prompts };

    LockGate(const VanelRepository& repository, OwnerCheck& check,
             const MonotonicClock& clock = MonotonicClock::system());
    ~LockGate();
    LockGate(const LockGate&) = delete;
    LockGate& operator=(const LockGate&) = delete;

    // Shows a modal alert; set by the app.
    std::function<void(const QString& title, const QString& text)> showAlert;

    bool isGuarding(const std::set<Area>& areas) const;
    bool needsOwner() const;
    // Asks whenever the lock is on and the unlock has run out, whatever it
    // covers; a failed check is dropped silently.
    void confirmOwner(const QString& reason, std::function<void()> action);
    // A failed check shows an alert; a cancelled one shows nothing. Either
    // way `refused` runs, so that a caller waiting on the action can stop.
    void perform(const std::set<Area>& areas, const QString& reason, std::function<void()> action,
                 std::function<void()> refused = {});

    // For the settings: why the lock cannot work on this computer; absent
    // when it can.
    std::optional<QString> unavailableNotice() const;

    const BiometricLock& lock() const { return m_lock; }
    static QString alertTitle();

private:
    bool lockOnAndExpired() const;
    void ask(const QString& reason, std::function<void()> action, bool alertOnFailure,
             std::function<void()> refused);

    const VanelRepository& m_repository;
    BiometricLock m_lock;
    const MonotonicClock& m_clock;
    std::optional<std::chrono::milliseconds> m_unlockedAt;
    // Checks outlive the gate; their answers must not reach a gate that is gone.
    std::shared_ptr<LockGate*> m_self;
};
