#include "OrvalinServices/Sync/SyncRunner.h"

#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Sync/SyncCursor.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "OrvalinCore/Sync/SyncPass.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

#include <algorithm>

// Everything one run carries from step to step while it waits on the route.
struct SyncRunner::Run {
    SyncEngine engine;
    Route route;
    // Agreements so far; the cursor of the ledger is the stored one until the end.
    SyncLedger ledger;
    SyncTransport::Pulled pulled;
    std::vector<SyncConflict> conflicts;
    std::vector<SyncPushReceipt> receipts;
    // The cursor the run pulled from.
    qint64 since = 0;
    // A record the route sent was neither taken nor asked about: the cursor
    // must not move past it.
    bool notTaken = false;
    // Records met in this run that could not be read.
    std::vector<SyncSetAside> unread;
    // The highest revision of each record that came readable in this run.
    QHash<QUuid, qint64> read;
    bool changed = false;
    bool sent = false;
    // Why the first record or the ledger that the store refused was not saved.
    std::optional<StoreFileError> notSaved;
    // The ledger was already known to belong to the run's code.
    bool confirmed = false;
    // A record of the route opened with the run's code.
    bool opened = false;
    // The account the server route's ledger belongs to, as the run began.
    std::optional<QString> account;
    QString keyCheck;
    Finished done;
};

namespace {

QString settingsName()
{
    //: Sync conflict screen, name of the settings record
    return QCoreApplication::translate("SyncRunner", "Your settings");
}

QString wrongCodeMessage()
{
    //: Status line
    return QCoreApplication::translate("SyncRunner", "That recovery code does not open these prompts.");
}

} // namespace

QString SyncRunner::unreachableMessage()
{
    //: Fallback error message; %1 is the server's host name, such as orvalin.app
    return QCoreApplication::translate("SyncRunner", "We could not reach %1.").arg(UnicodeText::isolated(QUrl(Server::root()).host()));
}

std::optional<QString> SyncRunner::accountID() const
{
    const auto account = m_repository.account();
    return account ? std::optional(account->id) : std::nullopt;
}

QString SyncRunner::keyCheckOf(const SyncSealing& sealer)
{
    return sealer.version(QByteArrayLiteral("orvalin key check"));
}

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

    auto run = std::make_shared<Run>(Run{.engine = SyncEngine(chosen->transport, chosen->sealer), .route = *chosen});
    run->ledger = chosen->onICloud ? m_repository.iCloudSyncLedger() : m_repository.syncLedger();
    run->account = accountID();
    run->keyCheck = keyCheckOf(*chosen->sealer);
    run->done = std::move(done);
    SyncLedger& ledger = run->ledger;
    if (run->route.onICloud) {
        // The folder has no key; clocks name this computer.
        run->confirmed = true;
        if (!ledger.computer)
            ledger.computer = QUuid::createUuid();
    } else {
        // Agreements made under another code say nothing about this one's records.
        if (ledger.keyCheck && *ledger.keyCheck != run->keyCheck)
            ledger = SyncLedger{};
        run->confirmed = ledger.keyCheck == run->keyCheck;
    }
    // A code not yet known to open this route's records is tried on all of them.
    run->since = run->confirmed ? ledger.cursor : 0;
    run->route.transport->pull(run->since, guarded([this, run](SyncResult<SyncTransport::Pulled> result) {
        pulled(run, std::move(result));
    }));
}

void SyncRunner::pulled(const std::shared_ptr<Run>& run, SyncResult<SyncTransport::Pulled> result)
{
    if (!result.ok())
        return fail(run, *result.error());
    run->pulled = std::move(result.value());
    run->unread = run->pulled.unread;
    retrySetAside(*run);
    report(40);
    if (!codeOpens(*run)) {
        lock();
        m_running = false;
        return run->done(Outcome{false, {}, wrongCodeMessage()});
    }
    takeSharedUsage(*run);

    passBoards(run);
}

void SyncRunner::retrySetAside(Run& run)
{
    std::vector<SyncEnvelope> again;
    for (const SyncSetAside& record : run.ledger.setAside) {
        // A value the route refused to file under another record's name must
        // not become that record on its second try.
        auto envelope = SyncEnvelope::decode(record.raw);
        if (envelope && (!record.id || envelope->id == *record.id))
            again.push_back(std::move(*envelope));
        else
            run.unread.push_back(record);
    }
    run.pulled.records.insert(run.pulled.records.begin(), again.begin(), again.end());
}

SyncRunner::Verdict SyncRunner::verdict(const SyncSealing& box, const std::vector<SyncEnvelope>& records)
{
    int refused = 0;
    for (const SyncEnvelope& envelope : records) {
        const auto opened = box.open(envelope.sealed);
        if (opened.ok())
            return Verdict::opens;
        if (opened.error() == SyncSealingError::wrongKey)
            ++refused;
    }
    // One record sealed under another code (a computer that once took a
    // mistyped code) says nothing of this one: alone on an account, it would
    // lock out every computer that holds the right code.
    return refused > 1 ? Verdict::refused : Verdict::untried;
}

bool SyncRunner::codeOpens(Run& run)
{
    if (run.confirmed)
        return true;
    const Verdict judged = verdict(run.engine.box(), run.pulled.records);
    run.opened = judged == Verdict::opens;
    return judged != Verdict::refused;
}

void SyncRunner::passBoards(const std::shared_ptr<Run>& run)
{
    pass<Board>(
        run, boardKind, [](const Board& board) { return board.name; },
        [this](const Board& board) { return m_repository.upsertIfWritten(board, false); }, 55,
        [this, run] { passVanels(run); });
}

void SyncRunner::passVanels(const std::shared_ptr<Run>& run)
{
    pass<Vanel>(
        run, vanelKind, [](const Vanel& vanel) { return vanel.name; },
        [this](const Vanel& vanel) { return m_repository.upsertIfWritten(vanel, false); }, 75,
        [this, run] { passSettings(run); });
}

void SyncRunner::passSettings(const std::shared_ptr<Run>& run)
{
    pass<SyncedSettings>(
        run, SyncedSettings::kind, [](const SyncedSettings&) { return settingsName(); },
        [this](const SyncedSettings& settings) { return m_repository.apply(settings); }, 85,
        [this, run] { passSubscriptions(run); });
}

void SyncRunner::passSubscriptions(const std::shared_ptr<Run>& run)
{
    pass<SyncedSubscription>(
        run, subscriptionKind,
        [](const SyncedSubscription& subscription) { return SyncedSubscription::name(subscription.packID); },
        [this](const SyncedSubscription& subscription) { return m_repository.apply(subscription); }, 100,
        [this, run] { finish(run); });
}

template <>
std::vector<Board> SyncRunner::localRecords<Board>() const
{
    return m_repository.everyBoard();
}

template <>
std::vector<Vanel> SyncRunner::localRecords<Vanel>() const
{
    return m_repository.everyOwnVanel();
}

template <>
std::vector<SyncedSettings> SyncRunner::localRecords<SyncedSettings>() const
{
    return {m_repository.settings().synced()};
}

template <>
std::vector<SyncedSubscription> SyncRunner::localRecords<SyncedSubscription>() const
{
    std::vector<SyncedSubscription> subscriptions;
    for (const PackSubscription& subscription : m_repository.everySubscription())
        subscriptions.push_back(subscription.synced());
    return subscriptions;
}

namespace {

// The highest revision of each record seen readable.
void noteRead(QHash<QUuid, qint64>& read, const QUuid& id, qint64 revision)
{
    const auto before = read.constFind(id);
    if (before == read.cend() || *before < revision)
        read.insert(id, revision);
}

// The revision a record set aside claims, as far as it can be read.
std::optional<qint64> claimedRevision(const SyncSetAside& record)
{
    if (const auto envelope = SyncEnvelope::decode(record.raw); envelope && envelope->id == record.id)
        return envelope->revision;
    const auto value = JsonValue::parse(record.raw);
    const JsonValue* revision = value && value->isObject() ? value->member(u"revision") : nullptr;
    return revision ? revision->toInteger() : std::nullopt;
}

// A record set aside is done with once a readable copy at least as new came:
// a half-carried file read whole, or a later write of a record that did not open.
bool supersededIn(const QHash<QUuid, qint64>& read, const SyncSetAside& record)
{
    if (!record.id)
        return false;
    const auto found = read.constFind(*record.id);
    if (found == read.cend())
        return false;
    const auto claimed = claimedRevision(record);
    return !claimed || *claimed <= *found;
}

template <class R>
std::optional<QString> versionOfRecord(const std::vector<R>& records, const QUuid& id, const SyncSealing& sealer)
{
    const auto found = std::find_if(records.begin(), records.end(), [&](const R& r) { return r.id == id; });
    if (found == records.end())
        return std::nullopt;
    return sealer.version(SyncCoder::encode(*found));
}

// A change that went out at another revision than it has here is kept at
// that revision, unless it changed again meanwhile: the next change then
// goes out one above it.
template <class R, class Apply, class Run>
void keepRestamped(const std::vector<R>& sent, const std::vector<R>& now, const SyncVersions& compared,
                   const SyncSealing& sealer, const Apply& apply, Run& run)
{
    for (const R& record : sent) {
        const auto here = std::find_if(now.begin(), now.end(), [&](const R& r) { return r.id == record.id; });
        if (here == now.end() || here->revision == record.revision
            || sealer.version(SyncCoder::encode(*here)) != versionIn(compared, record.id))
            continue;
        if (const auto failure = apply(record); failure && !run.notSaved)
            run.notSaved = failure;
    }
}

} // namespace

std::optional<QString> SyncRunner::currentVersion(const QString& kind, const QUuid& id, const SyncSealing& sealer) const
{
    if (kind == boardKind)
        return versionOfRecord(localRecords<Board>(), id, sealer);
    if (kind == SyncedSettings::kind)
        return versionOfRecord(localRecords<SyncedSettings>(), id, sealer);
    if (kind == subscriptionKind)
        return versionOfRecord(localRecords<SyncedSubscription>(), id, sealer);
    return versionOfRecord(localRecords<Vanel>(), id, sealer);
}

// One usage record overall, the newest; one that does not open is passed over,
// so a wrong recovery code shows in the passes, not here.
void SyncRunner::takeSharedUsage(Run& run)
{
    std::vector<SharedUsage> received;
    for (const SyncEnvelope& envelope : run.pulled.records) {
        if (envelope.kind != SharedUsage::kind || envelope.isDeleted)
            continue;
        const auto opened = envelope.openBound<SharedUsage>(run.engine.box());
        if (opened.ok() && opened.value()) {
            received.push_back(*opened.value());
            noteRead(run.read, envelope.id, opened.value()->revision);
        }
    }
    if (const auto newest = SharedUsage::newest(received)) {
        if (const auto failure = m_repository.update(*newest); failure && !run.notSaved)
            run.notSaved = failure;
    }
}

// A record taken is stored only over the local record the pass compared it
// with: one the user changed while the pass waited on the route keeps the
// change, and its agreement stays as it was, so the next run meets both sides.
// A record the store refuses is not agreed either: the next run takes it again.
// Either way the route must hand it over again, so the cursor stays.
template <class R, class Apply>
void SyncRunner::pass(const std::shared_ptr<Run>& run, const QString& kind, std::function<QString(const R&)> name,
                      Apply apply, int percent, std::function<void()> next)
{
    const SyncPass<R> merging(run->engine, run->route.transport, kind, std::move(name),
                              run->route.onICloud ? run->ledger.computer : std::nullopt);
    merging.merge(
        run->pulled, localRecords<R>(), run->ledger,
        guarded([this, run, kind, apply, percent, next](SyncResult<typename SyncPass<R>::Result> result) {
            if (!result.ok())
                return fail(run, *result.error());
            auto& done = result.value();
            const SyncLedger before = run->ledger;
            run->ledger = done.ledger;
            const std::vector<R> now = localRecords<R>();
            for (const R& taken : done.taken) {
                if (versionOfRecord(now, taken.id, run->engine.box()) != versionIn(done.compared, taken.id)) {
                    run->ledger.restore(taken.id, before);
                    run->notTaken = true;
                    continue;
                }
                if (const auto failure = apply(taken)) {
                    run->ledger.restore(taken.id, before);
                    run->notTaken = true;
                    if (!run->notSaved)
                        run->notSaved = failure;
                    continue;
                }
                run->changed = true;
            }
            keepRestamped(done.sent, now, done.compared, run->engine.box(), apply, *run);
            run->sent = run->sent || !done.sent.empty();
            run->conflicts.insert(run->conflicts.end(), done.conflicts.begin(), done.conflicts.end());
            run->unread.insert(run->unread.end(), done.unread.begin(), done.unread.end());
            for (auto read = done.read.cbegin(); read != done.read.cend(); ++read)
                noteRead(run->read, read.key(), read.value());
            if (done.pushed)
                run->receipts.push_back(*done.pushed);
            report(percent);
            next();
        }));
}

std::vector<SyncSetAside> SyncRunner::setAsideAfter(const Run& run, std::vector<SyncSetAside>& fresh)
{
    const std::vector<SyncSetAside>& before = run.ledger.setAside;
    std::vector<SyncSetAside> kept;
    for (const SyncSetAside& met : run.unread) {
        if (supersededIn(run.read, met))
            continue;
        const SyncSetAside record =
            met.raw.size() > SyncLedger::maximumSetAsideSize ? SyncSetAside{met.kind, met.id, {}} : met;
        if (std::find(kept.begin(), kept.end(), record) != kept.end())
            continue;
        kept.push_back(record);
        if (std::find(before.begin(), before.end(), record) == before.end())
            fresh.push_back(record);
    }
    if (kept.size() > SyncLedger::maximumSetAside)
        kept.erase(kept.begin(), kept.end() - qsizetype(SyncLedger::maximumSetAside));
    return kept;
}

void SyncRunner::finish(const std::shared_ptr<Run>& run)
{
    const bool holding = !run->conflicts.empty();
    SyncLedger ledger = run->ledger;
    ledger.cursor = SyncCursor::after(run->pulled.cursor, run->receipts, holding || run->notTaken, run->since);
    // The code is known to be this route's once a record opened with it or the
    // route took one sealed with it.
    if (!run->route.onICloud && (run->confirmed || run->sent || run->opened))
        ledger.keyCheck = run->keyCheck;

    std::vector<SyncSetAside> fresh;
    ledger.setAside = setAsideAfter(*run, fresh);

    // A run that outlived its account (signed out meanwhile) keeps nothing of it.
    const bool sameAccount = run->route.onICloud || accountID() == run->account;
    std::optional<StoreFileError> notSaved = run->notSaved;
    if (sameAccount) {
        // A ledger not written agrees nothing: the next run redoes this one.
        const auto written = run->route.onICloud ? m_repository.updateICloudSyncLedger(ledger)
                                                 : m_repository.updateSyncLedger(ledger);
        if (!notSaved)
            notSaved = written;
        m_pending = run->conflicts;
        m_pendingOnICloud = run->route.onICloud;
    }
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
    if (notSaved)
        status = message(*notSaved);
    else if (!fresh.empty())
        status += u' ' + setAsideSentence(fresh);
    else if (!ledger.setAside.empty())
        status += u' ' + stillAsideSentence(ledger.setAside.size());
    m_running = false;
    run->done(Outcome{run->changed, run->conflicts, status});
}

std::optional<QString> SyncRunner::knownName(const SyncSetAside& record) const
{
    if (record.kind == SyncedSettings::kind)
        return settingsName();
    if (!record.id)
        return std::nullopt;
    if (const auto vanel = m_repository.vanel(*record.id))
        return vanel->name;
    if (const auto board = m_repository.board(*record.id))
        return board->name;
    for (const SyncedSubscription& subscription : localRecords<SyncedSubscription>()) {
        if (subscription.id == *record.id)
            return SyncedSubscription::name(subscription.packID);
    }
    return std::nullopt;
}

// An id tells the user nothing: a record this computer knows is named, the
// others can only have come from elsewhere, and are counted.
QString SyncRunner::setAsideSentence(const std::vector<SyncSetAside>& records) const
{
    QStringList names;
    int fromElsewhere = 0;
    for (const SyncSetAside& record : records) {
        if (const auto name = knownName(record))
            //: Status line, the name of a record that could not be read; %1 is the name of a vanel or a set of vanels
            names << QCoreApplication::translate("SyncRunner", "“%1”").arg(UnicodeText::isolated(*name));
        else
            ++fromElsewhere;
    }
    if (names.isEmpty()) {
        if (fromElsewhere == 1) {
            //: Status line: a synced record made on another computer could not be read and is kept aside
            return QCoreApplication::translate(
                "SyncRunner", "One synced record from another computer could not be read and was set aside.");
        }
        //: Status line: synced records made on other computers could not be read and are kept aside
        return QCoreApplication::translate(
            "SyncRunner", "%n synced records from other computers could not be read and were set aside.", nullptr,
            fromElsewhere);
    }
    if (fromElsewhere == 1) {
        //: Status line, after the names of the records set aside: one more, made on another computer
        names << QCoreApplication::translate("SyncRunner", "one from another computer");
    } else if (fromElsewhere > 1) {
        //: Status line, after the names of the records set aside: more, made on other computers
        names << QCoreApplication::translate("SyncRunner", "%n from other computers", nullptr, fromElsewhere);
    }
    const QString listed = QLocale().createSeparatedList(names);
    if (records.size() == 1) {
        //: Status line: a synced record that could not be read is kept aside; %1 names it
        return QCoreApplication::translate("SyncRunner", "One synced record could not be read and was set aside: %1.")
            .arg(listed);
    }
    //: Status line: synced records that could not be read are kept aside; %1 names them
    return QCoreApplication::translate("SyncRunner", "%n synced records could not be read and were set aside: %1.",
                                       nullptr, int(records.size()))
        .arg(listed);
}

QString SyncRunner::stillAsideSentence(std::size_t count)
{
    if (count == 1) {
        //: Status line: a synced record named earlier is still kept aside
        return QCoreApplication::translate("SyncRunner", "One synced record is still set aside.");
    }
    //: Status line: synced records named earlier are still kept aside; %n is how many, always 2 or more
    return QCoreApplication::translate("SyncRunner", "%n synced records are still set aside.", nullptr, int(count));
}

void SyncRunner::fail(const std::shared_ptr<Run>& run, const SyncFailure& failure)
{
    QString status;
    if (failure.sealingError() == SyncSealingError::wrongKey) {
        lock();
        status = wrongCodeMessage();
    } else {
        status = failure.description().value_or(unreachableMessage());
    }
    m_running = false;
    run->done(Outcome{false, {}, status});
}

void SyncRunner::report(int percent) const
{
    if (m_onProgress)
        m_onProgress(percent);
}
