#include "OrvalinServices/Sync/SyncRunner.h"

#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Sync/SyncCursor.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "OrvalinCore/Sync/SyncPass.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include <QCoreApplication>
#include <QUrl>

// Everything one run carries from step to step while it waits on the route.
struct SyncRunner::Run {
    SyncEngine engine;
    Route route;
    // Agreements so far; the cursor of the ledger is the stored one until the end.
    SyncLedger ledger;
    SyncTransport::Pulled pulled;
    std::vector<SyncConflict> conflicts;
    std::vector<SyncPushReceipt> receipts;
    bool changed = false;
    bool sent = false;
    Finished done;
};

namespace {

QString settingsName()
{
    //: Sync conflict screen, name of the settings record
    return QCoreApplication::translate("SyncRunner", "Your settings");
}

QString fallbackMessage()
{
    //: Fallback error message
    return QCoreApplication::translate("SyncRunner", "We could not reach %1.").arg(QUrl(Server::root()).host());
}

} // namespace

void SyncRunner::run(std::shared_ptr<SyncTransport> transport, Finished done)
{
    if (m_running)
        return done(Outcome{});
    std::optional<QString> why;
    std::optional<Route> chosen = route(std::move(transport), why);
    if (!chosen)
        return done(Outcome{false, {}, why});
    m_running = true;
    report(10);

    auto run = std::make_shared<Run>(Run{SyncEngine(chosen->transport, chosen->sealer), *chosen,
                                         chosen->onICloud ? m_repository.iCloudSyncLedger()
                                                          : m_repository.syncLedger(),
                                         {}, {}, {}, false, false, std::move(done)});
    run->route.transport->pull(run->ledger.cursor, guarded([this, run](SyncResult<SyncTransport::Pulled> result) {
        pulled(run, std::move(result));
    }));
}

void SyncRunner::pulled(const std::shared_ptr<Run>& run, SyncResult<SyncTransport::Pulled> result)
{
    if (!result.ok())
        return fail(run, *result.error());
    run->pulled = std::move(result.value());
    report(40);
    takeSharedUsage(*run);

    passBoards(run);
}

void SyncRunner::passBoards(const std::shared_ptr<Run>& run)
{
    pass<Board>(
        run, boardKind, m_repository.everyBoard(), [](const Board& board) { return board.name; },
        [this](const Board& board) { m_repository.upsert(board, false); }, 55, [this, run] { passVanels(run); });
}

void SyncRunner::passVanels(const std::shared_ptr<Run>& run)
{
    pass<Vanel>(
        run, vanelKind, m_repository.everyOwnVanel(), [](const Vanel& vanel) { return vanel.name; },
        [this](const Vanel& vanel) { m_repository.upsert(vanel, false); }, 75, [this, run] { passSettings(run); });
}

void SyncRunner::passSettings(const std::shared_ptr<Run>& run)
{
    pass<SyncedSettings>(
        run, SyncedSettings::kind, {m_repository.settings().synced()},
        [](const SyncedSettings&) { return settingsName(); },
        [this](const SyncedSettings& settings) { m_repository.apply(settings); }, 85,
        [this, run] { passSubscriptions(run); });
}

void SyncRunner::passSubscriptions(const std::shared_ptr<Run>& run)
{
    std::vector<SyncedSubscription> subscriptions;
    for (const PackSubscription& subscription : m_repository.everySubscription())
        subscriptions.push_back(subscription.synced());
    pass<SyncedSubscription>(
        run, subscriptionKind, subscriptions,
        [](const SyncedSubscription& subscription) { return SyncedSubscription::name(subscription.packID); },
        [this](const SyncedSubscription& subscription) { m_repository.apply(subscription); }, 100,
        [this, run] { finish(run); });
}

// One usage record overall, the newest; one that does not open is passed over,
// so a wrong recovery code shows in the passes, not here.
void SyncRunner::takeSharedUsage(const Run& run)
{
    std::vector<SharedUsage> received;
    for (const SyncEnvelope& envelope : run.pulled.records) {
        if (envelope.kind != SharedUsage::kind || envelope.isDeleted)
            continue;
        const auto opened = run.engine.open<SharedUsage>(envelope);
        if (opened.ok() && opened.value())
            received.push_back(*opened.value());
    }
    if (const auto newest = SharedUsage::newest(received))
        m_repository.update(*newest);
}

template <class R, class Apply>
void SyncRunner::pass(const std::shared_ptr<Run>& run, const QString& kind, const std::vector<R>& local,
                      std::function<QString(const R&)> name, Apply apply, int percent, std::function<void()> next)
{
    const SyncPass<R> merging(run->engine, run->route.transport, kind, std::move(name));
    merging.merge(run->pulled, local, run->ledger,
                  guarded([this, run, apply, percent, next](SyncResult<typename SyncPass<R>::Result> result) {
                      if (!result.ok())
                          return fail(run, *result.error());
                      auto& done = result.value();
                      for (const R& taken : done.taken)
                          apply(taken);
                      run->changed = run->changed || !done.taken.empty();
                      run->sent = run->sent || !done.sent.empty();
                      run->conflicts.insert(run->conflicts.end(), done.conflicts.begin(), done.conflicts.end());
                      if (done.pushed)
                          run->receipts.push_back(*done.pushed);
                      run->ledger.agreed = done.ledger.agreed;
                      report(percent);
                      next();
                  }));
}

void SyncRunner::finish(const std::shared_ptr<Run>& run)
{
    const bool holding = !run->conflicts.empty();
    SyncLedger ledger = run->ledger;
    ledger.cursor = SyncCursor::after(run->pulled.cursor, run->receipts, holding, run->ledger.cursor);
    if (run->route.onICloud)
        m_repository.updateICloudSyncLedger(ledger);
    else
        m_repository.updateSyncLedger(ledger);

    m_pending = run->conflicts;
    m_pendingOnICloud = run->route.onICloud;
    QString status;
    if (holding) {
        //: Status line
        status = QCoreApplication::translate("SyncRunner", "Waiting on you.");
    } else if (!run->changed && !run->sent) {
        //: Status line
        status = QCoreApplication::translate("SyncRunner", "Up to date.");
    } else {
        //: Status line
        status = QCoreApplication::translate("SyncRunner", "Synced.");
    }
    m_running = false;
    run->done(Outcome{run->changed, run->conflicts, status});
}

void SyncRunner::fail(const std::shared_ptr<Run>& run, const SyncFailure& failure)
{
    QString status;
    if (failure.sealingError() == SyncSealingError::wrongKey) {
        lock();
        //: Status line
        status = QCoreApplication::translate("SyncRunner", "That recovery code does not open these prompts.");
    } else {
        status = failure.description().value_or(fallbackMessage());
    }
    m_running = false;
    run->done(Outcome{false, {}, status});
}

void SyncRunner::report(int percent) const
{
    if (m_onProgress)
        m_onProgress(percent);
}
