/*
 * Creates, changes and deletes boards and keeps the app mappings that point to them. A board edit
 * changes m_boards, marks the id in m_unsavedBoards, writes the boards file and then calls
 * changed(). The mark has to come before the write, because the write takes in other programs'
 * records and the mark is what makes this edit win over them. setReach, rename and deleteBoard
 * return nothing for an unknown id, the same answer as after a successful write.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <algorithm>

// Placed after every live board; not stored yet.
Board VanelRepository::newBoard(const QString& name, const QString& icon) const
{
    // Starting at -1 gives the first board order 0; live orders 0, 1 and 4 give the new board 5.
    qint64 largest = -1;
    for (const Board& live : allBoards())
        largest = std::max(largest, live.sortOrder);
    Board made;
    made.id = QUuid::createUuid();
    made.name = name;
    made.iconSystemName = icon;
    made.sortOrder = largest + 1;
    made.isDefault = false;
    made.createdAt = now();
    made.updatedAt = made.createdAt;
    return made;
}

Board VanelRepository::createBoard(const QString& name, WriteFailure* failure)
{
    assertMainThread();
    const Board made = newBoard(name, DefaultVanels::boardIcon);
    m_boards.push_back(made);
    m_unsavedBoards.changed(made.id);
    // The board is returned even when this write fails, so `failure` is the caller's only sign of
    // it.
    report(failure, writeBoards());
    changed();
    return made;
}

Board VanelRepository::createApp(const QString& bundleID, const QString& name, WriteFailure* failure)
{
    WriteFailure boardFailure;
    const Board made = createBoard(name, &boardFailure);
    // Tried even when the board's write failed; if both fail, the board's failure is the one
    // reported.
    const WriteFailure mappingFailure = setMapping(bundleID, name, made.id);
    report(failure, boardFailure ? boardFailure : mappingFailure);
    return made;
}

// An app has at most one mapping: every write of one first removes the app's others.
VanelRepository::WriteFailure VanelRepository::setMapping(const QString& bundleID,
                                                          const QString& applicationName,
                                                          const std::optional<QUuid>& boardID)
{
    assertMainThread();
    std::erase_if(m_appMappings, [&](const AppMapping& m) { return m.bundleID == bundleID; });
    // Without a board the removal above is the whole change, which unmaps the app. A mapping that
    // is set again gets a new id.
    if (boardID) {
        AppMapping mapping;
        mapping.id = QUuid::createUuid();
        mapping.bundleID = bundleID;
        mapping.applicationName = applicationName;
        mapping.boardID = *boardID;
        mapping.updatedAt = now();
        m_appMappings.push_back(mapping);
    }
    return writeAppMappings();
}

VanelRepository::WriteFailure VanelRepository::setReach(AppReach reach, const QUuid& boardID)
{
    // This is a copy, so the new reach takes effect only through the upsert, which also raises the
    // revision.
    auto found = board(boardID);
    if (!found)
        return std::nullopt;
    found->setReach(reach);
    return upsert(*found, true);
}

VanelRepository::WriteFailure VanelRepository::setShowsOnlyItsVanels(bool showsOnlyItsVanels,
                                                                     const QUuid& boardID)
{
    return setReach(showsOnlyItsVanels ? AppReach::only : AppReach::joins, boardID);
}

VanelRepository::WriteFailure VanelRepository::upsert(Board board, bool bumpingRevision)
{
    return storeAndWrite(std::move(board), bumpingRevision, false);
}

VanelRepository::WriteFailure VanelRepository::upsertIfWritten(Board board, bool bumpingRevision)
{
    return storeAndWrite(std::move(board), bumpingRevision, true);
}

VanelRepository::WriteFailure VanelRepository::storeAndWrite(Board board, bool bumpingRevision,
                                                             bool keptOnlyWhenWritten)
{
    assertMainThread();
    if (bumpingRevision)
        RecordList::markChanged(board, now());
    Lists before = lists();
    RecordList::replaceOrAppend(m_boards, board);
    m_unsavedBoards.changed(board.id);
    const WriteFailure written = writeBoards();
    // After a failure other than size, such as a full disk, upsert keeps the board in memory for
    // the next write, while upsertIfWritten puts the old lists back.
    const WriteFailure failure = keptOnlyWhenWritten && written ? undone(std::move(before), written)
                                                                : undoneIfTooLarge(std::move(before), written);
    changed();
    return failure;
}

VanelRepository::WriteFailure VanelRepository::rename(const QUuid& boardID, const QString& name)
{
    assertMainThread();
    const auto found = RecordList::find(m_boards, boardID);
    if (found == m_boards.end())
        return std::nullopt;
    Lists before = lists();
    found->name = name;
    RecordList::markChanged(*found, now());
    m_unsavedBoards.changed(boardID);
    // `found` points into m_boards, which the write or the undo may replace, so it must not be
    // used from here on.
    const WriteFailure failure = undoneIfTooLarge(std::move(before), writeBoards());
    changed();
    return failure;
}

// The board's vanels stay as they are: no query shows a tombstoned board's vanels.
VanelRepository::WriteFailure VanelRepository::deleteBoard(const QUuid& boardID)
{
    assertMainThread();
    const auto found = RecordList::find(m_boards, boardID);
    if (found == m_boards.end() || found->isDefault)
        return std::nullopt;
    // The record stays in the list as a tombstone, so that the deletion can sync and win over
    // another program's live copy.
    RecordList::markDeleted(*found, now());
    m_unsavedBoards.changed(boardID);
    const WriteFailure boards = writeBoards();
    changed();
    // Mappings hold the board's id, so they are dropped with it; otherwise its apps would stay
    // mapped to a tombstone. This happens even if the board's write failed, and that failure is
    // then returned first.
    std::erase_if(m_appMappings, [&](const AppMapping& m) { return m.boardID == boardID; });
    const WriteFailure mappings = writeAppMappings();
    return boards ? boards : mappings;
}
