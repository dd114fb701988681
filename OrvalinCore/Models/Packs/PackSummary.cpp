/*
 * Maps a catalogue row to its JSON keys through a record built on the first call and then shared,
 * so the returned reference stays valid between calls.
 */
#include "OrvalinCore/Models/Packs/PackSummary.h"

const JsonRecord<PackSummary>& PackSummary::jsonRecord()
{
    static const JsonRecord<PackSummary> record = JsonRecord<PackSummary>()
        .field("id", &PackSummary::id)
        .field("name", &PackSummary::name)
        .field("summary", &PackSummary::summary)
        .field("iconSystemName", &PackSummary::iconSystemName)
        .field("version", &PackSummary::version)
        .field("count", &PackSummary::count)
        .field("updatedAt", &PackSummary::updatedAt);
    return record;
}
