/*
 * Reads the lock's settings, decides whether the owner must be asked, and either runs the action
 * at once or hands it to the owner check to be run after a pass. perform() looks at the areas the
 * lock covers, while confirmOwner() ignores them; both end in ask(). A pass sets one shared unlock
 * time, so an unlock gained through either also counts for the other until the delay runs out.
 */
#include "OrvalinAppKit/Lock/LockGate.h"

#include "OrvalinCore/Models/Settings/LockDelay.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <QCoreApplication>

LockGate::LockGate(const VanelRepository& repository, OwnerCheck& check, const MonotonicClock& clock)
    : m_repository(repository)
    , m_lock(check)
    , m_clock(clock)
    , m_self(std::make_shared<LockGate*>(this))
{
}

// Nulling the shared slot also covers an answer that has locked its weak pointer already: it finds
// no gate in it and stops.
LockGate::~LockGate()
{
    *m_self = nullptr;
}

QString LockGate::alertTitle()
{
    return QCoreApplication::translate("LockGate", "Orvalin is locked", "Alert title, one line, no full stop");
}

bool LockGate::lockOnAndExpired() const
{
    const Settings settings = m_repository.settings();
    if (!settings.requireBiometricsForSettings)
        return false;
    // A computer with no way to check its owner never blocks them.
    if (!m_lock.isAvailable())
        return false;
    std::optional<std::chrono::milliseconds> elapsed;
    if (m_unlockedAt)
        elapsed = m_clock.now() - *m_unlockedAt;
    // An absent elapsed time means that no check has passed since this gate was made; the unlock
    // time is not kept anywhere else.
    return !stillUnlocked(settings.lockAfter, elapsed);
}

bool LockGate::isGuarding(const std::set<Area>& areas) const
{
    const LockCoverage coverage = m_repository.settings().lockCoverage;
    // One area that is both asked for and covered is enough: {ring, changes} is guarded when just
    // changes is covered. An empty set is never guarded.
    const bool covered = (areas.count(Area::ring) && coverage.ring) || (areas.count(Area::changes) && coverage.changes)
        || (areas.count(Area::prompts) && coverage.prompts);
    return covered && lockOnAndExpired();
}

bool LockGate::needsOwner() const
{
    return lockOnAndExpired();
}

std::optional<QString> LockGate::unavailableNotice() const
{
    if (m_lock.isAvailable())
        return std::nullopt;
    return QCoreApplication::translate(
        "LockGate", "The lock cannot work on this computer: it has no way to check your password here.",
        "Shown to the customer");
}

// Unguarded, the action has already run when this returns, and `refused` is dropped. Guarded, it
// waits for the check, so whatever it captures must stay valid until then.
void LockGate::perform(const std::set<Area>& areas, const QString& reason, std::function<void()> action,
                       std::function<void()> refused)
{
    if (!isGuarding(areas)) {
        action();
        return;
    }
    ask(reason, std::move(action), true, std::move(refused));
}

void LockGate::confirmOwner(const QString& reason, std::function<void()> action)
{
    if (!needsOwner()) {
        action();
        return;
    }
    ask(reason, std::move(action), false, {});
}

// While the gate lives, an answer leads to either the action or `refused`, not both. If the gate
// is gone, neither runs.
void LockGate::ask(const QString& reason, std::function<void()> action, bool alertOnFailure,
                   std::function<void()> refused)
{
    std::weak_ptr<LockGate*> self = m_self;
    m_lock.authenticate(reason, [self, action = std::move(action), alertOnFailure, refused = std::move(refused)](
                                    std::optional<BiometricLock::Failure> failure) {
        const auto gate = self.lock();
        if (!gate || !*gate)
            return;
        LockGate& lockGate = **gate;
        if (!failure) {
            // Stamped before the action runs, so that a gate call made inside the action already
            // measures its delay from this pass.
            lockGate.m_unlockedAt = lockGate.m_clock.now();
            action();
            return;
        }
        const std::optional<QString> description = BiometricLock::description(*failure);
        // A failure that has no description, or a gate without an alert handler, passes silently;
        // `refused` still runs.
        if (alertOnFailure && description && lockGate.showAlert)
            lockGate.showAlert(alertTitle(), *description);
        if (refused)
            refused();
    });
}
