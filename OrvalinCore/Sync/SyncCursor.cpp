/*
 * Walks the push receipts in order from the pulled cursor: with 10 pulled, 2 accepted at 12 and 1
 * at 15 keep 12.
 */
#include "OrvalinCore/Sync/SyncCursor.h"

qint64 SyncCursor::after(qint64 pulled, const std::vector<SyncPushReceipt>& pushes, bool holding,
                         qint64 from)
{
    if (holding)
        return from;
    qint64 cursor = pulled;
    for (const SyncPushReceipt& push : pushes) {
        if (push.cursor != cursor + push.accepted)
            break;
        cursor = push.cursor;
    }
    return cursor;
}
