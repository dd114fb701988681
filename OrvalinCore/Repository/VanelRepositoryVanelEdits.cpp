#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <utility>

namespace {
bool sameContainer(const Vanel& a, const Vanel& b)
{
    return a.boardID == b.boardID && a.groupID == b.groupID;
}
} // namespace

// A delete is a tombstone. A deleted group's live members move to the top level
// of the group's board, each to the lowest slot free at that moment.
VanelRepository::WriteFailure VanelRepository::deleteVanel(const QUuid& vanelID)
{
    assertMainThread();
    std::vector<Vanel>& vanels = m_vanels.edit();
    const auto found = RecordList::find(vanels, vanelID);
    if (found == vanels.end())
        return std::nullopt;
    const Vanel target = *found;
    const QDateTime stamp = now();
    RecordList::markDeleted(*found, stamp);
    m_unsavedVanels.changed(vanelID);
    if (target.isGroup()) {
        for (std::size_t i = 0; i < vanels.size(); ++i) {
            if (vanels[i].groupID != target.id || vanels[i].deletedAt)
                continue;
            vanels[i].groupID.reset();
            // Asked only now, so that the member's own old slot counts as used.
            const qint64 slot = nextFreeSlotIn(target.boardID);
            Vanel& member = vanels[i];
            member.slot = slot;
            RecordList::markChanged(member, stamp);
            m_unsavedVanels.changed(member.id);
        }
    }
    const WriteFailure failure = writeVanels();
    changed();
    return failure;
}

// Each container the list touches gets the list's order, then its other members
// in their old order, numbered from 0 without gaps.
VanelRepository::WriteFailure VanelRepository::arrange(const std::vector<QUuid>& vanelIDs)
{
    assertMainThread();
    std::vector<Vanel> named;
    for (const QUuid& id : vanelIDs) {
        const auto found = liveVanel(id);
        const bool repeated = std::any_of(named.begin(), named.end(),
                                          [&](const Vanel& v) { return v.id == id; });
        if (found && !repeated)
            named.push_back(*found);
    }
    std::vector<Vanel> containers;
    for (const Vanel& vanel : named) {
        if (std::none_of(containers.begin(), containers.end(),
                         [&](const Vanel& c) { return sameContainer(c, vanel); }))
            containers.push_back(vanel);
    }
    WriteFailure failure;
    for (const Vanel& container : containers) {
        const std::vector<Vanel> members =
            liveVanelsWhere([&](const Vanel& v) { return sameContainer(v, container); });
        std::vector<Vanel> order;
        for (const Vanel& vanel : named) {
            if (sameContainer(vanel, container))
                order.push_back(vanel);
        }
        for (const Vanel& member : members) {
            if (std::none_of(order.begin(), order.end(),
                             [&](const Vanel& v) { return v.id == member.id; }))
                order.push_back(member);
        }
        for (std::size_t position = 0; position < order.size(); ++position) {
            Vanel vanel = order[position];
            if (vanel.slot == static_cast<qint64>(position))
                continue;
            vanel.slot = static_cast<qint64>(position);
            if (auto failed = upsert(vanel, true); failed && !failure)
                failure = failed;
        }
    }
    return failure;
}

// Swaps with the shown sibling that holds the target slot; a hidden vanel there
// is left where it is.
VanelRepository::WriteFailure VanelRepository::move(const QUuid& vanelID, qint64 toSlot)
{
    assertMainThread();
    auto moved = liveVanel(vanelID);
    if (!moved || moved->slot == toSlot)
        return std::nullopt;
    std::optional<Vanel> sibling;
    for (const Vanel& vanel : m_vanels) {
        if (!vanel.deletedAt && vanel.isEnabled && sameContainer(vanel, *moved)
            && vanel.slot == toSlot) {
            sibling = vanel;
            break;
        }
    }
    const qint64 oldSlot = std::exchange(moved->slot, toSlot);
    const WriteFailure failure = upsert(*moved, true);
    if (!sibling)
        return failure;
    sibling->slot = oldSlot;
    const WriteFailure siblingFailure = upsert(*sibling, true);
    return failure ? failure : siblingFailure;
}

VanelRepository::WriteFailure VanelRepository::setEnabled(bool isEnabled, const QUuid& vanelID)
{
    assertMainThread();
    auto found = liveVanel(vanelID);
    if (!found)
        return std::nullopt;
    found->isEnabled = isEnabled;
    return upsert(*found, true);
}
