/*
 * Ties the three areas to JSON keys that may be missing; a missing one takes its default, ring off
 * and the other two on.
 */
#include "OrvalinCore/Models/Settings/LockCoverage.h"

const JsonRecord<LockCoverage>& LockCoverage::jsonRecord()
{
    using Presence = JsonRecord<LockCoverage>::Presence;
    static const JsonRecord<LockCoverage> record = JsonRecord<LockCoverage>()
        .field("ring", &LockCoverage::ring, Presence::defaulted)
        .field("changes", &LockCoverage::changes, Presence::defaulted)
        .field("prompts", &LockCoverage::prompts, Presence::defaulted);
    return record;
}
