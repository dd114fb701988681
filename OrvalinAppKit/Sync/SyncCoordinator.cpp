/*
 * Turns timer ticks, folder changes and direct requests into sync runs, and carries the outcome to
 * the status line, the conflict pages or the app. The triggers meet in run(), which hands its
 * outcome to finished(); that one presents conflicts or reports a change, and resolve() passes the
 * answers to the runner and runs again. Callbacks given to the runner and the conflict model hold
 * a weak reference to m_alive and do nothing once the coordinator is gone.
 */
#include "OrvalinAppKit/Sync/SyncCoordinator.h"

#include <QCoreApplication>

SyncCoordinator::SyncCoordinator(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud,
                                 Scheduler& scheduler, const Clock& clock)
    //: Sync conflict screen, this device's own name
    : m_runner(repository, std::move(cloud), QCoreApplication::translate("SyncCoordinator", "On this computer"),
               clock)
    , m_scheduler(scheduler)
    , m_timer(scheduler)
{
    // m_alive is declared last and so destroyed first: a callback that arrives while the other
    // members are torn down already finds it expired.
    m_conflicts.onKeep = [this, alive = std::weak_ptr<int>(m_alive)](std::map<QUuid, bool> chosen) {
        if (alive.lock())
            resolve(chosen);
    };
    m_conflicts.onLater = [this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.lock())
            return;
        m_runner.postpone();
        m_conflicts.setItems({});
    };
    m_timer.after(interval, [this] { tick(); });
}

// A tick without a route starts nothing: a locked or switched-off sync stays quiet.
void SyncCoordinator::tick()
{
    if (m_runner.path().route() != SyncPath::Route::none)
        run();
    // The timer is set again whether or not this tick started a run, so a route that appears later
    // is picked up at a following tick.
    m_timer.after(interval, [this] { tick(); });
}

void SyncCoordinator::run()
{
    if (m_runner.isRunning()) {
        // Requests made during one run share this flag, so three of them still bring one further
        // run.
        m_runAgain = true;
        return;
    }
    m_runAgain = false;
    m_runner.setOnProgress([this, alive = std::weak_ptr<int>(m_alive)](int percent) {
        if (!alive.lock())
            return;
        m_progress = percent;
        statusChanged();
    });
    m_progress = 0;
    statusChanged();
    m_runner.run(nullptr, [this, alive = std::weak_ptr<int>(m_alive)](SyncRunner::Outcome outcome) {
        if (alive.lock())
            finished(outcome);
    });
}

void SyncCoordinator::watchSyncFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        m_folderChanges.reset();
        return;
    }
    m_folderChanges = std::make_unique<SyncFolderChanges>(folder, [this] { cloudChangedExternally(); }, m_scheduler);
}

void SyncCoordinator::finished(const SyncRunner::Outcome& outcome)
{
    // What the run wrote to the sync folder is no news from elsewhere.
    if (m_folderChanges)
        m_folderChanges->seen();
    m_progress.reset();
    m_status = outcome.status;
    statusChanged();
    if (!outcome.conflicts.empty())
        present(outcome.conflicts);
    else if (outcome.changed && onChanged)
        onChanged();
    // With conflicts open the further run waits: resolve() starts one after the answers, and run()
    // clears the flag.
    if (m_runAgain && outcome.conflicts.empty())
        run();
}

void SyncCoordinator::present(const std::vector<SyncConflict>& conflicts)
{
    //: Sync conflict screen, the other side's device name
    const QString otherDevice = QCoreApplication::translate("SyncCoordinator", "On your other device");
    std::vector<ConflictModel::Item> items;
    for (const SyncConflict& conflict : conflicts) {
        const auto versions = m_runner.versions(conflict);
        if (!versions)
            continue;
        const auto& [mine, theirs] = *versions;
        items.push_back(ConflictModel::Item{
            conflict.id,
            ConflictModel::Side{mine.title, mine.body, conflict.localSavedAt, m_runner.thisDevice()},
            ConflictModel::Side{theirs.title, theirs.body, conflict.remoteSavedAt, otherDevice},
            conflict.kind});
    }
    m_conflicts.setItems(std::move(items));
    // Choices made for an earlier set of conflicts must not carry over to this one.
    m_conflicts.setChosen({});
    m_conflicts.setPage(0);
    if (onNeedsAnAnswer)
        onNeedsAnAnswer();
}

void SyncCoordinator::resolve(const SyncRunner::Answers& answers)
{
    m_runner.resolve(answers);
    m_conflicts.setItems({});
    m_conflicts.setPage(0);
    // The twin page may still be waiting in the same model, so the app is told only when no page
    // is left.
    if (m_conflicts.pageCount() == 0 && onAnswered)
        onAnswered();
    if (onChanged)
        onChanged();
    run();
}

void SyncCoordinator::share(const SharedUsage& usage)
{
    m_runner.share(usage, nullptr, [this, alive = std::weak_ptr<int>(m_alive)] {
        if (alive.lock() && m_folderChanges)
            m_folderChanges->seen();
    });
}

void SyncCoordinator::unlock(const RecoveryCode& code)
{
    m_runner.unlock(code);
    m_status.reset();
}

void SyncCoordinator::lock()
{
    m_runner.lock();
    m_conflicts.setItems({});
}

void SyncCoordinator::statusChanged() const
{
    if (m_onStatusChanged)
        m_onStatusChanged();
}
