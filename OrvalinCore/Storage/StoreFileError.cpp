/*
 * Gives each store file error one fixed English sentence, without a file name or path, so a caller
 * that must say which file failed has to add it.
 */
#include "OrvalinCore/Storage/StoreFileError.h"

QString message(StoreFileError error)
{
    // There is no default case, so a compiler that checks enum switches can point out a new error
    // that has no sentence yet.
    switch (error) {
    case StoreFileError::missing:
        return QStringLiteral("The store file does not exist.");
    case StoreFileError::unreadable:
        return QStringLiteral("The store file cannot be read.");
    case StoreFileError::tooLarge:
        return QStringLiteral("The store file is too large to be read (over 64 MB).");
    case StoreFileError::wouldBeTooLarge:
        return QStringLiteral("The change was not saved: it would make the store file too large "
                              "(over 64 MB) to be read back.");
    case StoreFileError::undecodable:
        return QStringLiteral("The store file does not hold what it should.");
    case StoreFileError::folderNotCreated:
        return QStringLiteral("The store folder cannot be created.");
    case StoreFileError::notWritten:
        return QStringLiteral("The store file cannot be written.");
    case StoreFileError::notKeptAside:
        return QStringLiteral("The unreadable store file cannot be kept aside.");
    case StoreFileError::notLocked:
        return QStringLiteral("The store is busy: another program kept it locked for too long.");
    }
    // Reached only by a value that no case above names; it gets a null string.
    return {};
}
