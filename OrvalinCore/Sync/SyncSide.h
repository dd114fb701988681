#pragma once

// Which way one record must go in a sync pass.
enum class SyncSide {
    // Both sides hold the same content, or neither holds the record.
    settled,
    takeRemote,
    pushLocal,
    // Both sides changed since they last agreed: the user chooses.
    conflict,
};
