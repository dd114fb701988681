/*
 * Keeps ids in order of use and turns them back into vanels, passing over ids that match no
 * visible vanel.
 */
#include "OrvalinCore/Models/Vanels/RecentVanels.h"

#include <map>

std::vector<QUuid> RecentVanels::adding(const QUuid& id, const std::vector<QUuid>& list)
{
    std::vector<QUuid> added{id};
    for (const QUuid& earlier : list) {
        // Leaving out the earlier occurrence moves a repeated id to the front: adding c to a, b, c
        // gives c, a, b.
        if (earlier != id)
            added.push_back(earlier);
    }
    if (added.size() > limit)
        added.resize(limit);
    return added;
}

std::vector<Vanel> RecentVanels::shown(const std::vector<QUuid>& ids, const std::vector<Vanel>& vanels)
{
    // The pointers borrow from `vanels`, so the map must not outlive this call; the result holds
    // copies.
    std::map<QUuid, const Vanel*> visible;
    for (const Vanel& vanel : vanels) {
        if (vanel.isVisible())
            visible.emplace(vanel.id, &vanel);
    }
    std::vector<Vanel> shown;
    for (const QUuid& id : ids) {
        const auto found = visible.find(id);
        if (found != visible.end())
            shown.push_back(*found->second);
    }
    return shown;
}
