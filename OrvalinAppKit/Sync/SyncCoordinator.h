#pragma once

#include "OrvalinCore/Support/GuardedSteps.h"
#include "OrvalinGlance/Sync/ConflictModel.h"
#include "OrvalinServices/Sync/AccountSyncing.h"
#include "OrvalinServices/Sync/SyncFolderChanges.h"
#include "OrvalinServices/Sync/SyncRunner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Scheduler;

// Decides when sync runs (every quarter of an hour while a route is set, when
// the sync folder changed on another computer, whenever the app asks), keeps
// the status line and progress the account screen shows, puts a run's
// conflicts in front of the user and turns the answers into a new run. The
// account side drives sync through it. Main thread only.
class SyncCoordinator final : public AccountSyncing {
public:
    static constexpr std::chrono::seconds interval{900};

    SyncCoordinator(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud, Scheduler& scheduler,
                    const Clock& clock = Clock::system());
    SyncCoordinator(const SyncCoordinator&) = delete;
    SyncCoordinator& operator=(const SyncCoordinator&) = delete;

    SyncRunner& runner() { return m_runner; }
    ConflictModel& conflicts() { return m_conflicts; }

    // Hands this computer's usage reading on to the other devices.
    void share(const SharedUsage& usage);
    // The shared store changed on another device.
    void cloudChangedExternally() { run(); }
    // Runs whenever another computer's writes reach the sync folder; an
    // empty folder stops the watch.
    void watchSyncFolder(const QString& folder);

    // The store changed through sync; the app reloads what it shows.
    std::function<void()> onChanged;
    // Conflicts wait for the user; the app shows the Sync window.
    std::function<void()> onNeedsAnAnswer;
    // The last question is answered; the app hides the Sync window.
    std::function<void()> onAnswered;

    bool isUnlocked() const override { return m_runner.isUnlocked(); }
    std::optional<QString> status() const override { return m_status; }
    std::optional<int> progress() const override { return m_progress; }
    const std::function<void()>& onStatusChanged() const override { return m_onStatusChanged; }
    void setOnStatusChanged(std::function<void()> changed) override { m_onStatusChanged = std::move(changed); }
    std::optional<QString> iCloudProblem() const override { return m_runner.iCloudProblem(); }
    bool iCloudIsBuiltIn() const override { return m_runner.iCloudIsBuiltIn(); }
    std::optional<RecoveryCode> recoveryCode() const override { return m_runner.recoveryCode(); }
    void check(const RecoveryCode& code, std::function<void(std::optional<QString>)> done) override
    {
        m_runner.check(code, std::move(done));
    }
    // Clears the status line; starts nothing.
    void unlock(const RecoveryCode& code) override;
    // Clears the conflict pages, not the twin page; starts nothing.
    void lock() override;
    // Asked for while a run is in flight, one more run follows it, so that a
    // slow or stuck exchange never swallows a request.
    void run() override;

private:
    void tick();
    void finished(const SyncRunner::Outcome& outcome);
    void present(const std::vector<SyncConflict>& conflicts);
    void resolve(const SyncRunner::Answers& answers);
    void statusChanged() const;

    SyncRunner m_runner;
    ConflictModel m_conflicts;
    std::optional<QString> m_status;
    std::optional<int> m_progress;
    std::function<void()> m_onStatusChanged;
    Scheduler& m_scheduler;
    GuardedSteps m_timer;
    std::unique_ptr<SyncFolderChanges> m_folderChanges;
    bool m_runAgain = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
