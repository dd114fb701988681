#pragma once

#include "OrvalinCore/Models/DefaultVanels.h"
#include "OrvalinCore/Models/Vanel.h"

#include <vector>

// A store's worth of distinct vanels on the starter board, one per slot.
inline std::vector<Vanel> manyVanels(int count)
{
    std::vector<Vanel> vanels;
    const auto starters = DefaultVanels::make(DefaultVanels::boardID);
    for (int i = 0; i < count; ++i) {
        Vanel vanel = starters[static_cast<size_t>(i) % starters.size()];
        vanel.id = QUuid::createUuid();
        vanel.slot = i;
        vanel.name += QString::number(i);
        vanels.push_back(vanel);
    }
    return vanels;
}
