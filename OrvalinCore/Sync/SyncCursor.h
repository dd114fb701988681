#pragma once

#include "OrvalinCore/Sync/SyncPushReceipt.h"

#include <vector>

// The cursor to keep after a sync.
class SyncCursor {
public:
    SyncCursor() = delete;

    // While conflicts wait (`holding`) the stored cursor `from` stays, so the
    // same remote records come again. Otherwise the pulled cursor moves on over
    // each push whose cursor is exactly its own records past it: a push that
    // lands further on means another device wrote in between, and its records
    // must still be pulled.
    static qint64 after(qint64 pulled, const std::vector<SyncPushReceipt>& pushes, bool holding,
                        qint64 from);
};
