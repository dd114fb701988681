#pragma once

#include <QtGlobal>

// What one push left on the route: how many records it took, and the route's
// cursor afterwards.
struct SyncPushReceipt {
    qint64 accepted = 0;
    qint64 cursor = 0;

    bool operator==(const SyncPushReceipt&) const = default;
};
