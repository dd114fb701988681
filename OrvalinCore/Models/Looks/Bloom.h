#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"
#include "OrvalinCore/Models/Looks/FlowerTint.h"
#include "OrvalinCore/Support/JsonRecord.h"

// The user's flower: a shape in a colour.
struct Bloom {
    FlowerKind kind = FlowerKind::daisy;
    FlowerTint tint = FlowerTint::graphite;

    static const Bloom default_;

    // The bloom to show off, where the plain default would look dull.
    Bloom showcase() const;

    bool operator==(const Bloom&) const = default;

    static const JsonRecord<Bloom>& jsonRecord();
};

inline const Bloom Bloom::default_{FlowerKind::daisy, FlowerTint::graphite};
