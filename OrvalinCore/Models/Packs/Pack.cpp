/*
 * Lists the JSON keys of a pack and of its entries, each list built once on first use and then
 * shared.
 */
#include "OrvalinCore/Models/Packs/Pack.h"

const JsonRecord<Pack::Entry>& Pack::Entry::jsonRecord()
{
    static const JsonRecord<Entry> record = JsonRecord<Entry>()
        .field("id", &Entry::id)
        .field("name", &Entry::name)
        .field("iconSystemName", &Entry::iconSystemName)
        .field("template", &Entry::templateText);
    return record;
}

const JsonRecord<Pack>& Pack::jsonRecord()
{
    // No field is given a Presence, unlike in records whose keys may be absent, so adding one here
    // makes replies without it fail.
    static const JsonRecord<Pack> record = JsonRecord<Pack>()
        .field("id", &Pack::id)
        .field("name", &Pack::name)
        .field("summary", &Pack::summary)
        .field("iconSystemName", &Pack::iconSystemName)
        .field("version", &Pack::version)
        .field("updatedAt", &Pack::updatedAt)
        .field("entries", &Pack::entries);
    return record;
}
