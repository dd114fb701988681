/*
 * Gives a pack subscription its two outward forms, the sync record and the JSON record. The sync
 * form carries only identity, revision and times, so the board and the install state are left out
 * of it; the JSON form holds those too.
 */
#include "OrvalinCore/Models/Packs/PackSubscription.h"

#include "OrvalinCore/Models/Vanels/DefaultVanels.h"

SyncedSubscription PackSubscription::synced() const
{
    // A dropped subscription takes the same path, told apart by deletedAt alone.
    return {SyncedSubscription::recordID(packID), packID, revision,
            updatedAt.value_or(DefaultVanels::seededAt), deletedAt};
}

const JsonRecord<PackSubscription>& PackSubscription::jsonRecord()
{
    using Presence = JsonRecord<PackSubscription>::Presence;
    static const JsonRecord<PackSubscription> record = JsonRecord<PackSubscription>()
        .field("packID", &PackSubscription::packID)
        .field("boardID", &PackSubscription::boardID)
        .field("installedVersion", &PackSubscription::installedVersion)
        .field("lastCheckedAt", &PackSubscription::lastCheckedAt)
        .field("lastError", &PackSubscription::lastError)
        .field("revision", &PackSubscription::revision, Presence::defaulted)
        .field("updatedAt", &PackSubscription::updatedAt)
        .field("deletedAt", &PackSubscription::deletedAt);
    return record;
}
