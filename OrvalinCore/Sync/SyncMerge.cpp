#include "OrvalinCore/Sync/SyncMerge.h"

#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <algorithm>

SyncSide SyncMerge::decide(const std::optional<QString>& local, const std::optional<QString>& remote,
                           const std::optional<QString>& agreed, bool localUntouched)
{
    if (!local && !remote)
        return SyncSide::settled;
    if (!local)
        return SyncSide::takeRemote;
    if (!remote)
        return SyncSide::pushLocal;
    if (*local == *remote)
        return SyncSide::settled;
    const SyncSide bothChanged = localUntouched ? SyncSide::takeRemote : SyncSide::conflict;
    if (!agreed)
        return bothChanged;
    if (*agreed == *local)
        return SyncSide::takeRemote;
    if (*agreed == *remote)
        return SyncSide::pushLocal;
    return bothChanged;
}

std::vector<SyncMerge::Step> SyncMerge::plan(const SyncVersions& local, const SyncVersions& remote,
                                             const SyncLedger& ledger, const QSet<QUuid>& untouched)
{
    // Upper-case canonical text order is the order of the 128-bit values.
    std::vector<std::pair<QString, QUuid>> ids;
    ids.reserve(local.size() + remote.size());
    for (auto it = local.cbegin(); it != local.cend(); ++it)
        ids.emplace_back(JsonCodec<QUuid>::text(it.key()), it.key());
    for (auto it = remote.cbegin(); it != remote.cend(); ++it) {
        if (!local.contains(it.key()))
            ids.emplace_back(JsonCodec<QUuid>::text(it.key()), it.key());
    }
    std::sort(ids.begin(), ids.end());

    std::vector<Step> steps;
    steps.reserve(ids.size());
    for (const auto& [text, id] : ids) {
        steps.push_back({id, decide(versionIn(local, id), versionIn(remote, id),
                                    ledger.version(id), untouched.contains(id))});
    }
    return steps;
}

SyncMerge::Standing SyncMerge::standing(qint64 remoteRevision, const SyncClock& remoteClock,
                                        const SyncAgreement& agreed, bool heldBefore)
{
    if (heldBefore)
        return Standing::older;
    if (!remoteClock.isEmpty() && !agreed.clock.isEmpty()) {
        switch (remoteClock.compared(agreed.clock)) {
        case SyncClock::Order::after:
            return Standing::newer;
        case SyncClock::Order::before:
            return Standing::older;
        case SyncClock::Order::apart:
            return Standing::apart;
        case SyncClock::Order::same:
            break;
        }
    }
    // Every change raises a record's revision, and a route that decides keeps
    // only a higher one. One at or below the agreed revision that this device
    // never held is no copy of what it agreed: a server put back to an older
    // copy, or one that takes any revision, took a change made apart.
    if (agreed.revision && remoteRevision <= *agreed.revision)
        return Standing::apart;
    return Standing::newer;
}

qint64 SyncMerge::resolvedRevision(qint64 a, qint64 b)
{
    return nextRevision(std::max(a, b));
}
