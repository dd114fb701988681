/*
 * Ties the snapshot's members to their JSON field names through one record for the whole and one
 * for each slot.
 */
#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"

const QString RuntimeSnapshot::fileName = QStringLiteral("runtime");

const JsonRecord<RuntimeSnapshot::Slot>& RuntimeSnapshot::Slot::jsonRecord()
{
    static const JsonRecord<Slot> record = JsonRecord<Slot>()
        .field("x", &Slot::x)
        .field("y", &Slot::y);
    return record;
}

const JsonRecord<RuntimeSnapshot>& RuntimeSnapshot::jsonRecord()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The member vanelSlots goes by the plain name "slots" in the JSON.
    static const JsonRecord<RuntimeSnapshot> record = JsonRecord<RuntimeSnapshot>()
        .field("buttonX", &RuntimeSnapshot::buttonX)
        .field("buttonY", &RuntimeSnapshot::buttonY)
        .field("ringX", &RuntimeSnapshot::ringX)
        .field("ringY", &RuntimeSnapshot::ringY)
        .field("radius", &RuntimeSnapshot::radius)
        .field("count", &RuntimeSnapshot::count)
        .field("slots", &RuntimeSnapshot::vanelSlots)
        .field("mainScreenHeight", &RuntimeSnapshot::mainScreenHeight);
    return record;
}
