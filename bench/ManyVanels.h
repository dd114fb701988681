#pragma once

#include "OrvalinCore/Models/DefaultVanels.h"
#include "OrvalinCore/Models/Vanel.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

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

// Fills the store with the starter board and that many vanels on it.
inline void storeManyVanels(const JSONFileStore& store, int count)
{
    store.save(std::vector<Board>{DefaultVanels::makeBoard()}, QStringLiteral("boards"));
    store.save(manyVanels(count), QStringLiteral("vanels"));
}
