#pragma once

#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncConflict.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "OrvalinCore/Sync/SyncLedger.h"
#include "OrvalinCore/Sync/SyncMerge.h"
#include "OrvalinCore/Sync/SyncPushReceipt.h"
#include "OrvalinCore/Sync/SyncTransport.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Reconciles one kind of record between this device and a route: decides every
// id three ways against the ledger, hands back what to take, collects what the
// user must choose, pushes this device's changes and agrees what both sides now
// hold. It writes nothing locally; on a failure of the route the caller gets
// nothing and keeps its ledger, so nothing is left half done here. A record
// that cannot be opened or read is handed back as unread, not passed over.
template <Syncable R>
class SyncPass {
public:
    struct Result {
        // Remote records to store here, tombstones included, in id order.
        std::vector<R> taken;
        // Local records the route accepted, in id order, at the revision they
        // went out with.
        std::vector<R> sent;
        std::vector<SyncConflict> conflicts;
        // The given ledger with this pass's agreements; its cursor untouched.
        SyncLedger ledger;
        // The pull's own word that the route holds more.
        bool more = false;
        // Absent when nothing was pushed.
        std::optional<SyncPushReceipt> pushed;
        // This device's version of each record as the pass compared it: a
        // record taken may only replace the local one it was compared with.
        SyncVersions compared;
        // Envelopes of this kind that did not open, did not read as a record,
        // or held another record than they named.
        std::vector<SyncSetAside> unread;
        // The highest revision of each record of this kind that came readable.
        QHash<QUuid, qint64> read;
    };
    using Done = std::function<void(SyncResult<Result>)>;
    using Describe = std::function<QString(const R&)>;

    // Pushes go to `transport`, not to the engine's. On a route that keeps
    // clocks, `computer` is this computer's name in them.
    SyncPass(SyncEngine engine, std::shared_ptr<SyncTransport> transport, QString kind, Describe describe,
             std::optional<QUuid> computer = std::nullopt)
        : m_engine(std::move(engine)), m_transport(std::move(transport)), m_kind(std::move(kind)),
          m_describe(std::move(describe)), m_computer(std::move(computer))
    {
    }

    // `local` holds every local record of the kind, tombstones included. `done`
    // runs once: before the call returns when nothing needs pushing, else when
    // the route has answered the push.
    void merge(const SyncTransport::Pulled& pulled, const std::vector<R>& local, const SyncLedger& ledger,
               Done done) const
    {
        Result result;
        result.ledger = ledger;
        result.more = pulled.more;

        Side remote = opened(pulled, result);
        const Side mine = versioned(local);
        result.compared = mine.versions;
        QSet<QUuid> untouched;
        for (const R& record : local) {
            if (record.revision == 0)
                untouched.insert(record.id);
        }
        const QSet<QUuid> apart = placeAgainstAgreed(mine, remote, ledger);

        std::vector<R> outgoing;
        for (SyncMerge::Step step : SyncMerge::plan(mine.versions, remote.versions, ledger, untouched)) {
            if (step.side == SyncSide::takeRemote && apart.contains(step.id) && mine.records.contains(step.id)
                && !untouched.contains(step.id)) {
                step.side = SyncSide::conflict;
                result.ledger.metApart.insert(step.id);
            }
            act(step, mine, remote, result, outgoing);
        }
        if (outgoing.empty()) {
            done(std::move(result));
            return;
        }
        push(std::move(outgoing), std::move(result), std::move(done));
    }

private:
    struct Side {
        QHash<QUuid, R> records;
        SyncVersions versions;
        QHash<QUuid, SyncClock> clocks;
    };

    // Every envelope of this kind that holds the record it names; the others go
    // to `unread`. Of two with one id the later wins, unless it is an older
    // revision (a route repeating an old write beside the new one).
    Side opened(const SyncTransport::Pulled& pulled, Result& result) const
    {
        Side remote;
        for (const SyncEnvelope& envelope : pulled.records) {
            if (envelope.kind != m_kind)
                continue;
            auto record = envelope.template openBound<R>(m_engine.box());
            if (!record.ok() || !record.value()) {
                result.unread.push_back(SyncSetAside{envelope.kind, envelope.id, envelope.encoded()});
                continue;
            }
            const auto readBefore = result.read.constFind(envelope.id);
            if (readBefore == result.read.cend() || *readBefore < record.value()->revision)
                result.read.insert(envelope.id, record.value()->revision);
            const auto earlier = remote.records.constFind(envelope.id);
            if (earlier != remote.records.cend() && earlier->revision > record.value()->revision) {
                result.ledger.noteEarlier(envelope.id, envelope.version);
                continue;
            }
            if (earlier != remote.records.cend() && earlier->revision < record.value()->revision)
                result.ledger.noteEarlier(envelope.id, remote.versions.value(envelope.id));
            remote.records.insert(envelope.id, std::move(*record.value()));
            remote.versions.insert(envelope.id, envelope.version);
            remote.clocks.insert(envelope.id, envelope.clock);
        }
        return remote;
    }

    Side versioned(const std::vector<R>& local) const
    {
        Side side;
        for (const R& record : local) {
            side.records.insert(record.id, record);
            side.versions.insert(record.id, m_engine.version(record));
        }
        return side;
    }

    // A remote record that is neither this device's nor the agreed one is
    // weighed against the agreement: an older copy (one this device held
    // before, or whose clock says so) is dropped as if it had not come (this
    // device then offers its own again), and the ids of records changed apart
    // from the agreed one are returned; once met apart, a record stays so
    // until a version is agreed.
    QSet<QUuid> placeAgainstAgreed(const Side& mine, Side& remote, const SyncLedger& ledger) const
    {
        QSet<QUuid> apart;
        for (auto it = remote.records.begin(); it != remote.records.end();) {
            const QUuid id = it.key();
            const auto agreed = ledger.agreement(id);
            const QString version = remote.versions.value(id);
            if (!agreed || !mine.records.contains(id) || version == agreed->version
                || version == mine.versions.value(id)) {
                ++it;
                continue;
            }
            SyncMerge::Standing standing =
                SyncMerge::standing(it->revision, remote.clocks.value(id), *agreed, ledger.held(id, version));
            if (standing == SyncMerge::Standing::newer && ledger.metApart.contains(id))
                standing = SyncMerge::Standing::apart;
            switch (standing) {
            case SyncMerge::Standing::newer:
                ++it;
                break;
            case SyncMerge::Standing::apart:
                apart.insert(id);
                ++it;
                break;
            case SyncMerge::Standing::older:
                remote.versions.remove(id);
                remote.clocks.remove(id);
                it = remote.records.erase(it);
                break;
            }
        }
        return apart;
    }

    void act(const SyncMerge::Step& step, const Side& mine, const Side& remote, Result& result,
             std::vector<R>& outgoing) const
    {
        const bool here = mine.records.contains(step.id);
        const bool there = remote.records.contains(step.id);
        const SyncClock agreedClock = result.ledger.clocks.value(step.id);
        switch (step.side) {
        case SyncSide::settled:
            if (here || there) {
                const R& record = here ? mine.records[step.id] : remote.records[step.id];
                result.ledger.agree(step.id, SyncAgreement{(here ? mine : remote).versions.value(step.id),
                                                           record.revision,
                                                           agreedClock.joined(remote.clocks.value(step.id))});
            }
            break;
        case SyncSide::takeRemote:
            if (there) {
                const R& record = remote.records[step.id];
                result.taken.push_back(record);
                result.ledger.agree(step.id, SyncAgreement{remote.versions.value(step.id), record.revision,
                                                           agreedClock.joined(remote.clocks.value(step.id))});
            }
            break;
        case SyncSide::pushLocal:
            if (here)
                outgoing.push_back(mine.records.value(step.id));
            break;
        case SyncSide::conflict:
            if (here && there)
                result.conflicts.push_back(conflict(step.id, mine, remote));
            break;
        }
    }

    SyncConflict conflict(const QUuid& id, const Side& mine, const Side& remote) const
    {
        const R local = mine.records.value(id);
        const R theirs = remote.records.value(id);
        SyncConflict made;
        made.id = id;
        made.kind = m_kind;
        made.localName = m_describe(local);
        made.remoteName = m_describe(theirs);
        made.localSavedAt = local.updatedAt;
        made.remoteSavedAt = theirs.updatedAt;
        made.local = SyncCoder::encode(local);
        made.remote = SyncCoder::encode(theirs);
        made.localRevision = local.revision;
        made.remoteRevision = theirs.revision;
        made.localVersion = mine.versions.value(id);
        made.remoteVersion = remote.versions.value(id);
        made.remoteClock = remote.clocks.value(id);
        return made;
    }

    // A record offered again unchanged keeps the clock it was agreed with; a
    // changed one counts one more change of this computer's.
    SyncClock clockFor(const SyncEnvelope& envelope, const SyncLedger& ledger) const
    {
        if (!m_computer)
            return {};
        const auto agreed = ledger.agreement(envelope.id);
        if (agreed && agreed->version == envelope.version)
            return agreed->clock;
        return (agreed ? agreed->clock : SyncClock()).ticked(*m_computer);
    }

    // Where no clocks travel, a change goes out one above the revision agreed
    // with the route, however often it was edited here: two changes made from
    // the same agreed record then meet at one revision, which a route that
    // decides takes only once (the other side meets it as a conflict), instead
    // of the one edited more often silently replacing the other. A record
    // offered again unchanged keeps its revision.
    R restamped(R record, const SyncLedger& ledger) const
    {
        if (m_computer)
            return record;
        const auto agreed = ledger.agreement(record.id);
        if (agreed && agreed->revision && agreed->version != m_engine.version(record))
            record.revision = nextRevision(*agreed->revision);
        return record;
    }

    void push(std::vector<R> outgoing, Result result, Done done) const
    {
        std::vector<SyncEnvelope> envelopes;
        envelopes.reserve(outgoing.size());
        for (R& record : outgoing) {
            record = restamped(std::move(record), result.ledger);
            auto envelope = m_engine.envelope(record, m_kind);
            if (!envelope.ok()) {
                done(SyncFailure(*envelope.error()));
                return;
            }
            envelope.value().clock = clockFor(envelope.value(), result.ledger);
            envelopes.push_back(std::move(envelope.value()));
        }
        const std::vector<SyncEnvelope> offered = envelopes;
        m_transport->push(std::move(envelopes),
                          [offered, outgoing = std::move(outgoing), result = std::move(result),
                           done = std::move(done)](SyncResult<SyncTransport::Pushed> reply) mutable {
                              if (!reply.ok()) {
                                  done(*reply.error());
                                  return;
                              }
                              settle(reply.value(), offered, outgoing, result);
                              done(std::move(result));
                          });
    }

    // An id the route names as accepted without having been offered counts in
    // the receipt but is agreed at no version.
    static void settle(const SyncTransport::Pushed& reply, const std::vector<SyncEnvelope>& offered,
                       const std::vector<R>& outgoing, Result& result)
    {
        const QSet<QUuid> accepted(reply.accepted.begin(), reply.accepted.end());
        for (const SyncEnvelope& envelope : offered) {
            if (accepted.contains(envelope.id))
                result.ledger.agree(envelope.id, SyncAgreement{envelope.version, envelope.revision, envelope.clock});
        }
        for (const R& record : outgoing) {
            if (accepted.contains(record.id))
                result.sent.push_back(record);
        }
        result.pushed = SyncPushReceipt{static_cast<qint64>(reply.accepted.size()), reply.cursor};
    }

    SyncEngine m_engine;
    std::shared_ptr<SyncTransport> m_transport;
    QString m_kind;
    Describe m_describe;
    std::optional<QUuid> m_computer;
};
