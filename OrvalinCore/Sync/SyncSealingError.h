#pragma once

#include <QString>

// Why a sealed record could not be opened or a record not sealed. Callers tell
// a damaged record from a wrong recovery code by the case.
enum class SyncSealingError {
    // The box is well formed but the key does not open it.
    wrongKey,
    // Not a box this sealer can read, or sealing produced no box.
    malformed,
};

// What the user is shown.
QString message(SyncSealingError error);
