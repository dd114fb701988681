#pragma once

#include "OrvalinCore/Models/DefaultVanels.h"
#include "OrvalinCore/Models/Vanel.h"

#include <vector>

// `count` vanels on the starter board, the starters over and over with their
// own ids, slots and numbered names.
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
