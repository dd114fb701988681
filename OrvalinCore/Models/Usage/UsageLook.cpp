/*
 * Finds a service's flower through UsageFlower::chosen() and lists the JSON fields of the meter's
 * look in a record built once, on first use.
 */
#include "OrvalinCore/Models/Usage/UsageLook.h"

UsageFlower UsageLook::flower(AIService service) const
{
    return UsageFlower::chosen(service, flowers);
}

const JsonRecord<UsageLook>& UsageLook::jsonRecord()
{
    static const JsonRecord<UsageLook> record = JsonRecord<UsageLook>()
        .field("style", &UsageLook::style)
        .field("countsDown", &UsageLook::countsDown)
        .field("flowers", &UsageLook::flowers);
    return record;
}
