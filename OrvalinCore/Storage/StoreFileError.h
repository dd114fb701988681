#pragma once

#include <QString>

// Why a store file could not be read or written. A failed read decides whether
// a file may be replaced; a failed write is what an edit reports to its caller.
enum class StoreFileError {
    missing,
    unreadable,
    tooLarge,
    wouldBeTooLarge,
    undecodable,
    folderNotCreated,
    notWritten,
    notKeptAside,
    notLocked,
};

QString message(StoreFileError error);
