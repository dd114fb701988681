#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QString>
#include <QUuid>

#include <vector>

// Vanels that count as the same: one kept, the others extra copies.
struct TwinSet {
    Vanel keep;
    // At least one; never `keep`.
    std::vector<Vanel> extras;

    QUuid id() const { return keep.id; }
    // Depends only on which vanels the set holds, so a set the user chose to
    // keep is asked about again only when a copy joins or leaves it.
    QString signature() const;

    bool operator==(const TwinSet&) const = default;
};
