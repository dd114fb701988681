/*
 * Maps what was learned about an app to its JSON keys, through one record built on first use.
 */
#include "OrvalinCore/Models/Settings/AppCapability.h"

const JsonRecord<AppCapability>& AppCapability::jsonRecord()
{
    static const JsonRecord<AppCapability> record = JsonRecord<AppCapability>()
        .field("bundleID", &AppCapability::bundleID)
        .field("selectionPath", &AppCapability::selectionPath)
        .field("lastVerified", &AppCapability::lastVerified);
    return record;
}
