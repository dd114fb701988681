#pragma once

#include "OrvalinCore/Sync/SyncLedger.h"
#include "OrvalinCore/Sync/SyncSide.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// The per-record three-way decision of a sync pass. It compares version tags
// only: not revisions, not times, not deletion (a tombstone is a change of
// content like any other).
class SyncMerge {
public:
    // How a remote record that differs from the agreed one stands to it.
    enum class Standing {
        // Made after it: the ordinary three-way decision holds.
        newer,
        // A copy from before it (a route handing back an old version): never
        // taken over what was agreed since.
        older,
        // Changed apart from it, so that taking it would silently drop the
        // agreed change: a conflict even when nothing changed here.
        apart,
    };

    struct Step {
        QUuid id;
        SyncSide side;
        bool operator==(const Step&) const = default;
    };

    // `local` and `remote` are this device's and the route's versions, `agreed`
    // the ledger's; `localUntouched` settles the two both-changed cases in the
    // route's favour for records never changed on this device.
    static SyncSide decide(const std::optional<QString>& local, const std::optional<QString>& remote,
                           const std::optional<QString>& agreed, bool localUntouched);

    // The side of every id that either map holds, in ascending id order.
    static std::vector<Step> plan(const SyncVersions& local, const SyncVersions& remote,
                                  const SyncLedger& ledger, const QSet<QUuid>& untouched);

    // For a remote version other than the agreed one: one this device held
    // with the route before (`heldBefore`) is older. Else clocks decide where
    // both sides have one; else a revision above the agreed one is newer, and
    // one at or below it, which this device never held, was changed apart.
    static Standing standing(qint64 remoteRevision, const SyncClock& remoteClock, const SyncAgreement& agreed,
                             bool heldBefore);

    // Newer than both sides: the larger plus one, held at the largest revision
    // rather than wrapping round to a negative one.
    static qint64 resolvedRevision(qint64 a, qint64 b);
};
