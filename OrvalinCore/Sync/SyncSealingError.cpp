/*
 * Picks the user's sentence for a sealing error; the switch has no default, so a malformed record
 * falls through to the last return.
 */
#include "OrvalinCore/Sync/SyncSealingError.h"

#include <QCoreApplication>

QString message(SyncSealingError error)
{
    switch (error) {
    case SyncSealingError::wrongKey:
        //: Sync error
        return QCoreApplication::translate(
            "SyncSealingError", "That recovery code does not open these prompts. Check it and try again.");
    case SyncSealingError::malformed:
        break;
    }
    return QStringLiteral("One of your synced prompts arrived damaged. We will look into it.");
}
