/*
 * Carries the settings window's requests to the sync coordinator and conflict window, and their
 * callbacks back. The constructor hooks the callbacks and the destructor unhooks them. Each
 * forwarder looks up its callback when it fires, so the settings window may set or replace one
 * later.
 */
#include "OrvalinAppKit/Settings/SyncCoordinatorSide.h"

#include "OrvalinAppKit/Sync/ConflictWindowController.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"

namespace {

// Calling an empty std::function throws, and these callbacks may still be unset.
void callIfSet(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

SyncCoordinatorSide::SyncCoordinatorSide(SyncCoordinator& coordinator, ConflictWindowController& window)
    : m_coordinator(coordinator)
    , m_window(window)
{
    ConflictModel& conflicts = coordinator.conflicts();
    // Taken out before the next line overwrites it, so the model's own step stays reachable
    // through onLater.
    onLater = std::move(conflicts.onLater);
    conflicts.onLater = [this] { callIfSet(onLater); };
    coordinator.onChanged = [this] { callIfSet(onChanged); };
    coordinator.onNeedsAnAnswer = [this] { callIfSet(onNeedsAnAnswer); };
    coordinator.onAnswered = [this] { callIfSet(onAnswered); };
}

SyncCoordinatorSide::~SyncCoordinatorSide()
{
    // The lambdas hold this object's address and the coordinator lives on, so none may stay
    // behind.
    ConflictModel& conflicts = m_coordinator.conflicts();
    conflicts.onLater = nullptr;
    m_coordinator.onChanged = nullptr;
    m_coordinator.onNeedsAnAnswer = nullptr;
    m_coordinator.onAnswered = nullptr;
}

bool SyncCoordinatorSide::hasRoute() const
{
    return m_coordinator.runner().path().route() != SyncPath::Route::none;
}

void SyncCoordinatorSide::run()
{
    m_coordinator.run();
}

void SyncCoordinatorSide::showConflictWindow()
{
    m_window.show();
}

void SyncCoordinatorSide::closeConflictWindow()
{
    m_window.hide();
}
