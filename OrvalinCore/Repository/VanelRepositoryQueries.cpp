#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <algorithm>

namespace {
// The lowest slot from 0 up that none of the vanels holds, as FreeSlots
// takes it, read off the vanels in slot order without gathering a set: a
// board may hold thousands.
qint64 lowestFreeSlot(const std::vector<const Vanel*>& inSlotOrder)
{
    qint64 candidate = 0;
    for (const Vanel* vanel : inSlotOrder) {
        if (vanel->slot > candidate)
            break;
        if (vanel->slot == candidate)
            ++candidate;
    }
    return candidate;
}

void append(std::vector<Vanel>& to, const std::vector<Vanel>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}
} // namespace

Board VanelRepository::defaultBoard() const
{
    assertMainThread();
    const Board* firstLive = nullptr;
    for (const Board& board : m_boards) {
        if (board.deletedAt)
            continue;
        if (board.isDefault)
            return board;
        if (!firstLive)
            firstLive = &board;
    }
    if (firstLive)
        return *firstLive;
    // A store without a live board still has somewhere to show vanels. The
    // board is stored once a vanel is placed on it; until then every call gives
    // the same one. It takes the starter board's id when that is free, so the
    // starters of a store that lost its boards file show on it again.
    if (m_fallbackBoard)
        return *m_fallbackBoard;
    const bool starterIDTaken = RecordList::find(m_boards, DefaultVanels::boardID) != m_boards.end();
    Board made;
    made.id = starterIDTaken ? QUuid::createUuid() : DefaultVanels::boardID;
    made.name = DefaultVanels::boardName;
    made.iconSystemName = DefaultVanels::boardIcon;
    made.sortOrder = 0;
    made.isDefault = true;
    made.createdAt = now();
    made.updatedAt = made.createdAt;
    m_fallbackBoard = made;
    return made;
}

std::vector<Board> VanelRepository::allBoards() const
{
    assertMainThread();
    return RecordList::stablySorted(RecordList::live(m_boards),
                                    [](const Board& b) { return b.sortOrder; });
}

std::optional<Board> VanelRepository::board(const QUuid& id) const
{
    assertMainThread();
    return RecordList::findLive(m_boards, id);
}

Board VanelRepository::boardForBundleID(const std::optional<QString>& bundleID) const
{
    assertMainThread();
    if (!bundleID)
        return defaultBoard();
    const auto mapping = AppMapping::forApp(m_appMappings, *bundleID);
    if (!mapping)
        return defaultBoard();
    return board(mapping->boardID).value_or(defaultBoard());
}

std::optional<Vanel> VanelRepository::vanel(const QUuid& id) const
{
    assertMainThread();
    const auto found = RecordList::find(m_vanels.all(), id);
    if (found == m_vanels.end())
        return std::nullopt;
    return *found;
}

std::optional<Vanel> VanelRepository::liveVanel(const QUuid& id) const
{
    return RecordList::findLive(m_vanels.all(), id);
}

std::vector<const Vanel*> VanelRepository::liveVanelPointersWhere(
    const std::function<bool(const Vanel&)>& keep) const
{
    assertMainThread();
    std::vector<const Vanel*> kept;
    for (const Vanel& vanel : m_vanels) {
        if (!vanel.deletedAt && keep(vanel))
            kept.push_back(&vanel);
    }
    const auto bySlot = [](const Vanel* a, const Vanel* b) { return a->slot < b->slot; };
    // Stores are mostly written in slot order already: checking costs a
    // fraction of sorting (which every request that lists prompts does).
    if (!std::is_sorted(kept.begin(), kept.end(), bySlot))
        std::stable_sort(kept.begin(), kept.end(), bySlot);
    return kept;
}

std::vector<Vanel> VanelRepository::liveVanelsWhere(const std::function<bool(const Vanel&)>& keep) const
{
    // Sorted as pointers, so that whole records are copied once and never moved.
    const std::vector<const Vanel*> kept = liveVanelPointersWhere(keep);
    std::vector<Vanel> sorted;
    sorted.reserve(kept.size());
    for (const Vanel* vanel : kept)
        sorted.push_back(*vanel);
    return sorted;
}

std::vector<Vanel> VanelRepository::vanelsIn(const QUuid& boardID) const
{
    return liveVanelsWhere(shownOn(boardID));
}

std::function<bool(const Vanel&)> VanelRepository::shownOn(const QUuid& boardID)
{
    return [boardID](const Vanel& v) { return v.isEnabled && !v.groupID && v.boardID == boardID; };
}

std::vector<Vanel> VanelRepository::vanelsInGroup(const QUuid& groupID) const
{
    return liveVanelsWhere(inGroup(groupID));
}

std::vector<const Vanel*> VanelRepository::vanelPointersIn(const QUuid& boardID) const
{
    return liveVanelPointersWhere(shownOn(boardID));
}

std::vector<const Vanel*> VanelRepository::vanelPointersInGroup(const QUuid& groupID) const
{
    return liveVanelPointersWhere(inGroup(groupID));
}

std::function<bool(const Vanel&)> VanelRepository::inGroup(const QUuid& groupID)
{
    return [groupID](const Vanel& v) { return v.isEnabled && v.groupID == groupID; };
}

std::vector<Vanel> VanelRepository::allVanelsIn(const QUuid& boardID) const
{
    return liveVanelsWhere([&](const Vanel& v) { return v.boardID == boardID; });
}

std::vector<Vanel> VanelRepository::hiddenVanelsIn(const QUuid& boardID) const
{
    return liveVanelsWhere([&](const Vanel& v) { return !v.isEnabled && v.boardID == boardID; });
}

// The default board's vanels come first, then those of every board shown in
// every app, then the board's own; a board that shows only its own shows
// nothing else unless it is also shown everywhere.
std::vector<Vanel> VanelRepository::ringVanels(const Board& board) const
{
    assertMainThread();
    std::vector<Vanel> own = vanelsIn(board.id);
    const bool everywhere = board.showsInEveryApp == true;
    if (!board.isDefault && !everywhere && board.showsOnlyItsVanels == true)
        return own;
    std::vector<Vanel> extras;
    for (const Board& other : allBoards()) {
        if (!other.isDefault && other.id != board.id && other.showsInEveryApp == true)
            append(extras, vanelsIn(other.id));
    }
    if (board.isDefault) {
        append(own, extras);
        return own;
    }
    std::vector<Vanel> ring = vanelsIn(defaultBoard().id);
    append(ring, extras);
    append(ring, own);
    return ring;
}

qint64 VanelRepository::nextFreeSlotIn(const QUuid& boardID) const
{
    return lowestFreeSlot(vanelPointersIn(boardID));
}

qint64 VanelRepository::nextFreeSlotInGroup(const QUuid& groupID) const
{
    return lowestFreeSlot(vanelPointersInGroup(groupID));
}

VanelRepository::WriteFailure VanelRepository::upsert(Vanel vanel, bool bumpingRevision)
{
    return storeAndWrite(std::move(vanel), bumpingRevision, false);
}

VanelRepository::WriteFailure VanelRepository::upsertIfWritten(Vanel vanel, bool bumpingRevision)
{
    return storeAndWrite(std::move(vanel), bumpingRevision, true);
}

VanelRepository::WriteFailure VanelRepository::storeAndWrite(Vanel vanel, bool bumpingRevision,
                                                             bool keptOnlyWhenWritten)
{
    assertMainThread();
    if (bumpingRevision)
        RecordList::markChanged(vanel, now());
    const std::optional<Vanel> previous = this->vanel(vanel.id);
    const UnsavedRecords unsavedBefore = m_unsavedVanels;
    storeVanel(vanel);
    const WriteFailure failure = writeVanels();
    // Undone alone, not by copying every list beforehand: the MCP server adds
    // one vanel per repository.
    if (failure && (keptOnlyWhenWritten || failure == StoreFileError::wouldBeTooLarge)) {
        std::vector<Vanel>& vanels = m_vanels.edit();
        if (previous)
            *RecordList::find(vanels, vanel.id) = *previous;
        else
            vanels.erase(RecordList::find(vanels, vanel.id));
        m_unsavedVanels = unsavedBefore;
    }
    changed();
    return failure;
}

void VanelRepository::storeVanel(const Vanel& vanel)
{
    RecordList::replaceOrAppend(m_vanels.edit(), vanel);
    m_unsavedVanels.changed(vanel.id);
}
