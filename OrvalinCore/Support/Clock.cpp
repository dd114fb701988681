/*
 * Gives callers one shared clock, built on the first call.
 */
#include "OrvalinCore/Support/Clock.h"

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}
