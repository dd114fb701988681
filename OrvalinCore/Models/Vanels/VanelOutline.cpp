/*
 * Flattens one board's vanels into a two-level list. Deleted vanels are dropped first, then the
 * top level is sorted, and each group there is followed by its own sorted members. shown() filters
 * that list further, so both keep the same order.
 */
#include "OrvalinCore/Models/Vanels/VanelOutline.h"

#include <algorithm>
#include <set>

namespace {
void sortBySlotThenID(std::vector<Vanel>& vanels)
{
    std::sort(vanels.begin(), vanels.end(), [](const Vanel& a, const Vanel& b) {
        if (a.slot != b.slot)
            return a.slot < b.slot;
        // std::sort does not keep the order of equal elements, so vanels sharing a slot are
        // ordered by id text to make the result independent of the input order.
        return a.id.toString(QUuid::WithoutBraces) < b.id.toString(QUuid::WithoutBraces);
    });
}
} // namespace

// Only top-level groups open: a group inside a group shows without its members.
std::vector<VanelOutline::Row> VanelOutline::rows(const std::vector<Vanel>& vanels)
{
    std::vector<Vanel> live;
    std::set<QUuid> groups;
    for (const Vanel& vanel : vanels) {
        if (vanel.deletedAt)
            continue;
        live.push_back(vanel);
        if (vanel.isGroup())
            groups.insert(vanel.id);
    }
    std::vector<Vanel> top;
    for (const Vanel& vanel : live) {
        // A vanel whose group is deleted or absent moves to the top level instead of disappearing
        // with it.
        if (!vanel.groupID || !groups.count(*vanel.groupID))
            top.push_back(vanel);
    }
    sortBySlotThenID(top);
    std::vector<Row> rows;
    for (const Vanel& vanel : top) {
        rows.push_back({vanel, 0});
        if (!vanel.isGroup())
            continue;
        std::vector<Vanel> members;
        std::copy_if(live.begin(), live.end(), std::back_inserter(members),
                     [&](const Vanel& m) { return m.groupID == vanel.id; });
        sortBySlotThenID(members);
        for (const Vanel& member : members)
            rows.push_back({member, 1});
    }
    return rows;
}

std::vector<Vanel> VanelOutline::shown(const std::vector<Vanel>& vanels)
{
    std::vector<Vanel> result;
    for (Row& row : rows(vanels)) {
        // Each row is judged by itself, so an enabled member of a disabled group is still offered.
        if (row.vanel.isVisible() && !row.vanel.isGroup())
            result.push_back(std::move(row.vanel));
    }
    return result;
}
