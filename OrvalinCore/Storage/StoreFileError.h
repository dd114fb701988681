#pragma once

#include <QString>

// Why a store file could not be read or written. The repository does not show
// these to the user; they decide whether a file may be replaced.
enum class StoreFileError {
    missing,
    unreadable,
    tooLarge,
    undecodable,
    folderNotCreated,
    notWritten,
    notKeptAside,
};

QString message(StoreFileError error);
