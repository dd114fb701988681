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

    // Newer than both sides: the larger plus one, held at the largest revision
    // rather than wrapping round to a negative one.
    static qint64 resolvedRevision(qint64 a, qint64 b);
};
