#pragma once

#include "OrvalinCore/Models/Packs/Pack.h"
#include "OrvalinCore/Models/Packs/PackSubscription.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QDateTime>
#include <QUuid>

#include <vector>

// Turns a pack's entries into its board's vanels. Of a vanel made from an
// earlier version the user keeps its id, slot, whether it is shown and when it
// was made; everything else comes from the pack.
class PackMerge {
public:
    // One vanel per entry id, in entry order. `existing` is the board's vanels
    // that are not deleted; those matching no entry are left out.
    static std::vector<Vanel> vanels(const Pack& pack, const QUuid& boardID,
                                     const std::vector<Vanel>& existing, const QDateTime& now);

    static bool needsUpdate(const PackSubscription& subscription, const PackSummary& catalog);
};
