#pragma once

#include "OrvalinCore/Sync/SyncFailure.h"

#include <QString>

// How a request to the maker's sync server went wrong, as the user is told.
enum class SyncServerFailure {
    // No reply: no connection, host not found, time-out.
    offline,
    // "signed_out": the session token is no longer valid.
    signedOut,
    // A reply that is not a JSON object.
    server,
};

QString message(SyncServerFailure failure);
SyncFailure syncFailure(SyncServerFailure failure);
