#pragma once

#include "OrvalinAppKit/Settings/SettingsSyncSide.h"

class ConflictWindowController;
class SyncCoordinator;

// The settings window's view of the sync coordinator and its Sync window.
// The coordinator's callbacks come through here; the conflict model's
// "later" answer goes on postponing the conflicts before the window's own
// step. Both outlive it.
class SyncCoordinatorSide final : public SettingsSyncSide {
public:
    SyncCoordinatorSide(SyncCoordinator& coordinator, ConflictWindowController& window);
    ~SyncCoordinatorSide() override;
    SyncCoordinatorSide(const SyncCoordinatorSide&) = delete;
    SyncCoordinatorSide& operator=(const SyncCoordinatorSide&) = delete;

    bool hasRoute() const override;
    void run() override;
    void showConflictWindow() override;
    void closeConflictWindow() override;

private:
    SyncCoordinator& m_coordinator;
    ConflictWindowController& m_window;
};
