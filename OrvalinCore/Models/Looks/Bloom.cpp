/*
 * Swaps the plain default for a brighter bloom on show, and maps blooms to JSON.
 */
#include "OrvalinCore/Models/Looks/Bloom.h"

Bloom Bloom::showcase() const
{
    // Both members must match: a graphite rose or a red daisy is shown unchanged.
    if (*this == default_)
        return {FlowerKind::blossom, FlowerTint::orange};
    return *this;
}

const JsonRecord<Bloom>& Bloom::jsonRecord()
{
    using Presence = JsonRecord<Bloom>::Presence;
    static const JsonRecord<Bloom> record = JsonRecord<Bloom>()
        .field("kind", &Bloom::kind, Presence::defaulted)
        .field("tint", &Bloom::tint, Presence::defaulted);
    return record;
}
