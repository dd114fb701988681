#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

// Which areas the app lock guards.
struct LockCoverage {
    // Opening the flower's ring.
    bool ring = false;
    // Changing the user's prompts.
    bool changes = true;
    // Opening the settings window, which lists the prompts.
    bool prompts = true;

    bool coversAnything() const { return ring || changes || prompts; }

    bool operator==(const LockCoverage&) const = default;

    static const JsonRecord<LockCoverage>& jsonRecord();
};
