#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QUuid>

#include <vector>

// The short list of recently used vanels, newest first.
class RecentVanels {
public:
    static constexpr std::size_t limit = 5;

    static std::vector<QUuid> adding(const QUuid& id, const std::vector<QUuid>& list);
    // Ids of vanels deleted, hidden or gone are skipped but stay in the list
    // until newer ones push them out.
    static std::vector<Vanel> shown(const std::vector<QUuid>& ids, const std::vector<Vanel>& vanels);
};
