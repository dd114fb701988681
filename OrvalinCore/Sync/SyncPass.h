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
// hold. It writes nothing locally; on any failure the caller gets nothing and
// keeps its ledger, so nothing is left half done here.
template <Syncable R>
class SyncPass {
public:
    struct Result {
        // Remote records to store here, tombstones included, in id order.
        std::vector<R> taken;
        // Local records the route accepted, in id order.
        std::vector<R> sent;
        std::vector<SyncConflict> conflicts;
        // The given ledger with this pass's agreements; its cursor untouched.
        SyncLedger ledger;
        // The pull's own word that the route holds more.
        bool more = false;
        // Absent when nothing was pushed.
        std::optional<SyncPushReceipt> pushed;
    };
    using Done = std::function<void(SyncResult<Result>)>;
    using Describe = std::function<QString(const R&)>;

    // Pushes go to `transport`, not to the engine's.
    SyncPass(SyncEngine engine, std::shared_ptr<SyncTransport> transport, QString kind, Describe describe)
        : m_engine(std::move(engine)), m_transport(std::move(transport)), m_kind(std::move(kind)),
          m_describe(std::move(describe))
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

        Side remote;
        if (const auto failure = openRemote(pulled, remote)) {
            done(*failure);
            return;
        }
        const Side mine = versioned(local);
        QSet<QUuid> untouched;
        for (const R& record : local) {
            if (record.revision == 0)
                untouched.insert(record.id);
        }

        std::vector<R> outgoing;
        for (const SyncMerge::Step& step :
             SyncMerge::plan(mine.versions, remote.versions, ledger, untouched))
            act(step, mine, remote, result, outgoing);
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
    };

    std::optional<SyncFailure> openRemote(const SyncTransport::Pulled& pulled, Side& remote) const
    {
        for (const SyncEnvelope& envelope : pulled.records) {
            if (envelope.kind != m_kind)
                continue;
            auto opened = m_engine.template open<R>(envelope);
            if (!opened.ok())
                return SyncFailure(*opened.error());
            // A payload that is no R counts as not pulled at all.
            if (!opened.value())
                continue;
            remote.records.insert(envelope.id, std::move(*opened.value()));
            remote.versions.insert(envelope.id, envelope.version);
        }
        return std::nullopt;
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

    void act(const SyncMerge::Step& step, const Side& mine, const Side& remote, Result& result,
             std::vector<R>& outgoing) const
    {
        const bool here = mine.records.contains(step.id);
        const bool there = remote.records.contains(step.id);
        switch (step.side) {
        case SyncSide::settled:
            if (here || there)
                result.ledger.agree(step.id, (here ? mine : remote).versions.value(step.id));
            break;
        case SyncSide::takeRemote:
            if (there) {
                result.taken.push_back(remote.records.value(step.id));
                result.ledger.agree(step.id, remote.versions.value(step.id));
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
        return made;
    }

    void push(std::vector<R> outgoing, Result result, Done done) const
    {
        std::vector<SyncEnvelope> envelopes;
        envelopes.reserve(outgoing.size());
        for (const R& record : outgoing) {
            auto envelope = m_engine.envelope(record, m_kind);
            if (!envelope.ok()) {
                done(SyncFailure(*envelope.error()));
                return;
            }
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
                result.ledger.agree(envelope.id, envelope.version);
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
};
