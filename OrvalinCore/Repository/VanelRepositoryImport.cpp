/*
 * Writes the store's boards out as Markdown and adds prompts from elsewhere as new vanels. An
 * import works in memory first: each item with text gets a place, a slot and a fresh id, and a
 * single write at the end covers them all. The places and free slots found on the way are kept in
 * one ImportPlaces for the length of the import, so later items see the groups and slots that
 * earlier ones took. When that write would be too large, the counts come back as zero.
 */
#include "OrvalinCore/Repository/VanelRepository.h"

#include "OrvalinCore/ImportExport/PromptMarkdown.h"
#include "OrvalinCore/Repository/FreeSlots.h"

#include <set>

namespace {
const QString importedIcon = QStringLiteral("text.quote");
const QString groupIcon = QStringLiteral("folder");

// The id is new each time, so importing the same text twice adds second copies and replaces
// nothing.
Vanel importedVanel(const QUuid& boardID, const QDateTime& at)
{
    Vanel made;
    made.id = QUuid::createUuid();
    made.boardID = boardID;
    made.createdAt = at;
    made.updatedAt = at;
    made.revision = 1;
    return made;
}
} // namespace

QString VanelRepository::exportMarkdown() const
{
    assertMainThread();
    std::vector<PromptMarkdown::Board> boards;
    for (const Board& board : allBoards()) {
        PromptMarkdown::Board written{board.name, {}};
        // allVanelsIn() rather than vanelsIn(), so that switched-off vanels and members of groups
        // are written too.
        for (const Vanel& vanel : allVanelsIn(board.id)) {
            written.prompts.push_back({vanel.name, vanel.templateText, vanel.iconSystemName,
                                       vanel.actionType.rawValue(), vanel.isEnabled});
        }
        boards.push_back(written);
    }
    return PromptMarkdown::write(boards);
}

// Imported vanels are data: a link, an app or a document they name is stored,
// never opened here.
ArchiveCounts VanelRepository::importPrompts(const std::vector<PromptImport::Item>& items,
                                            WriteFailure* failure)
{
    assertMainThread();
    // Taken before the loop, because importPlace() may already add a group to the lists.
    Lists before = lists();
    const QDateTime at = now();
    const Board home = defaultBoard();
    std::set<QUuid> places;
    ImportPlaces known;
    int count = 0;
    for (const PromptImport::Item& item : items) {
        // Skipped before a place is looked up, so an item without text never creates a group.
        if (item.templateText.isEmpty())
            continue;
        const auto [boardID, groupID] = importPlace(item.group, home, at, known);
        Vanel made = importedVanel(boardID, at);
        made.name = item.name;
        made.iconSystemName = item.icon.value_or(importedIcon);
        made.actionType = item.action ? ActionType::fromRawValue(*item.action) : ActionType::insertTemplate;
        made.templateText = item.templateText;
        made.isEnabled = item.isEnabled;
        made.groupID = groupID;
        // A switched-off vanel holds no slot, so the next one may get the same.
        FreeSlots& free = known.freeSlots(*this, boardID, groupID);
        // With slots 0 and 2 held, a switched-off item gets 1 without using it up, the next
        // enabled item takes 1, and the one after that takes 3.
        made.slot = made.isEnabled ? free.take() : free.lowest();
        m_vanels.edit().push_back(made);
        m_unsavedVanels.changed(made.id);
        count += 1;
        places.insert(groupID.value_or(boardID));
    }
    const WriteFailure written = undoneIfTooLarge(std::move(before), writeBoardsAndVanels());
    report(failure, written);
    // Only this failure gives zero counts. Any other is reported through failure while the counts
    // still tell what was added.
    if (written == StoreFileError::wouldBeTooLarge)
        return {0, 0};
    // Places are distinct containers: two items in one group and a third without a group give {2,
    // 3}.
    return {int(places.size()), count};
}

ArchiveCounts VanelRepository::importMarkdown(const QString& text, const QString& fileName,
                                              WriteFailure* failure)
{
    return importPrompts(PromptImport::fromText(text, fileName), failure);
}

FreeSlots& VanelRepository::ImportPlaces::freeSlots(const VanelRepository& repository,
                                                   const QUuid& boardID,
                                                   const std::optional<QUuid>& groupID)
{
    // Group ids and board ids share one map, since both are UUIDs.
    const QUuid container = groupID.value_or(boardID);
    auto found = slotsByContainer.find(container);
    if (found == slotsByContainer.end()) {
        // The stored vanels are read only on the first request for a container. Vanels added later
        // in the import are known here only through take(), so an enabled one must get its slot
        // that way.
        found = slotsByContainer.emplace(container, FreeSlots(groupID ? repository.vanelsInGroup(*groupID)
                                                           : repository.vanelsIn(boardID)))
                    .first;
    }
    return found->second;
}

// A board of that name (never a pack's), else a group of that name on the
// default board, else a new group there. Each name is looked up once per import.
std::pair<QUuid, std::optional<QUuid>> VanelRepository::importPlace(
    const std::optional<QString>& group, const Board& home, const QDateTime& at, ImportPlaces& known)
{
    if (!group)
        return {home.id, std::nullopt};
    const auto placed = known.byName.find(*group);
    if (placed != known.byName.end())
        return placed->second;
    const auto place = findOrMakePlace(*group, home, at, known);
    known.byName.emplace(*group, place);
    return place;
}

std::pair<QUuid, std::optional<QUuid>> VanelRepository::findOrMakePlace(
    const QString& group, const Board& home, const QDateTime& at, ImportPlaces& known)
{
    // Boards come in sortOrder, so of two with the same name the first shown wins.
    for (const Board& board : allBoards()) {
        if (board.name == group && !board.packID)
            return {board.id, std::nullopt};
    }
    for (const Vanel& vanel : m_vanels) {
        if (vanel.boardID == home.id && !vanel.groupID && vanel.isGroup() && !vanel.deletedAt
            && vanel.name == group)
            return {home.id, vanel.id};
    }
    Vanel made = importedVanel(home.id, at);
    made.name = group;
    made.iconSystemName = groupIcon;
    made.actionType = ActionType::group;
    // Taken from the same FreeSlots that serves items without a group, so the new group and those
    // items don't land on one slot.
    made.slot = known.freeSlots(*this, home.id, std::nullopt).take();
    m_vanels.edit().push_back(made);
    m_unsavedVanels.changed(made.id);
    return {home.id, made.id};
}
