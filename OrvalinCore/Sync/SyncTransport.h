#pragma once

#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "OrvalinCore/Sync/SyncFailure.h"
#include "OrvalinCore/Sync/SyncLedger.h"

#include <QUuid>

#include <functional>
#include <vector>

// One sync route: where envelopes are pulled from and pushed to. The cursor is
// the route's own count of writes; a pull since a cursor brings what was written
// after it. Each call answers through its callback exactly once, on the
// caller's thread, possibly before the call returns.
class SyncTransport {
public:
    struct Pulled {
        std::vector<SyncEnvelope> records;
        // Where the next pull starts.
        qint64 cursor = 0;
        // The route holds more records than this pull brought.
        bool more = false;
        // What the route sent that reads as no envelope, each as it came.
        std::vector<SyncSetAside> unread;
    };
    struct Pushed {
        std::vector<QUuid> accepted;
        std::vector<QUuid> rejected;
        // The route's cursor after the push.
        qint64 cursor = 0;
    };
    using PullDone = std::function<void(SyncResult<Pulled>)>;
    using PushDone = std::function<void(SyncResult<Pushed>)>;

    virtual ~SyncTransport() = default;

    virtual void pull(qint64 since, PullDone done) = 0;
    virtual void push(std::vector<SyncEnvelope> envelopes, PushDone done) = 0;
};
