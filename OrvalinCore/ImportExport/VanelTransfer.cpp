/*
 * Turns live records and settings into backup bytes, and backup bytes back into records that can
 * sit beside existing ones. Reading checks size, then structure, then version, then content, and
 * gives either an archive or the reason for refusing it. That archive still carries the old ids;
 * materialize swaps them for new ones and restamps the records. Nothing here writes to a store, so
 * saving the result is left to the caller.
 */
#include "OrvalinCore/ImportExport/VanelTransfer.h"

#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonDocument.h"

#include <map>

QByteArray VanelTransfer::exportArchive(const std::vector<Board>& boards,
                                        const std::vector<Vanel>& vanels,
                                        const std::optional<Settings>& settings,
                                        const QDateTime& now) const
{
    const VanelArchive archive{VanelArchive::currentVersion, now, RecordList::live(boards),
                                RecordList::live(vanels), settings};
    return Json::encode(archive, JsonWriter::storeFile());
}

std::variant<VanelArchive, TransferError> VanelTransfer::read(const QByteArray& data,
                                                              const QDateTime& now) const
{
    // The size is tested before parsing, so an oversized file costs no parse.
    if (data.size() > maximumSize)
        return TransferError::tooLarge();
    // An editor may have put a byte-order mark in front.
    const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const auto document = JsonDocument::parse(
        data.startsWith(byteOrderMark) ? data.sliced(byteOrderMark.size()) : data);
    VanelArchive archive;
    // Set before decoding, which fills this same object.
    archive.exportedAt = now;
    if (!document || !JsonCodec<VanelArchive>::read(document->root(), archive))
        return TransferError::unreadable();
    if (archive.version > VanelArchive::currentVersion)
        return TransferError::tooNew(archive.version);
    // Boards alone do not count: an archive with three boards and no vanels is refused as empty.
    if (archive.vanels.empty())
        return TransferError::empty();
    return archive;
}

VanelTransfer::Materialized VanelTransfer::materialize(const VanelArchive& archive,
                                                       const QDateTime& now) const
{
    Materialized made;
    std::map<QUuid, QUuid> boardIDs;
    for (Board board : archive.boards) {
        const QUuid oldID = board.id;
        board.id = QUuid::createUuid();
        // A copy never claims to be the default, so adding it cannot introduce a second one.
        board.isDefault = false;
        board.createdAt = now;
        board.updatedAt = now;
        board.revision = 0;
        boardIDs[oldID] = board.id;
        made.boards.push_back(board);
    }
    std::map<QUuid, QUuid> vanelIDs;
    for (Vanel vanel : archive.vanels) {
        // Boards are done first so that this lookup can turn a vanel's old board id into the new
        // one.
        const auto board = boardIDs.find(vanel.boardID);
        if (board == boardIDs.end())
            continue;
        const QUuid oldID = vanel.id;
        vanel.id = QUuid::createUuid();
        vanel.boardID = board->second;
        vanel.createdAt = now;
        vanel.updatedAt = now;
        vanel.revision = 0;
        vanelIDs[oldID] = vanel.id;
        made.vanels.push_back(vanel);
    }
    // Every id is mapped before any group is followed: a member may come before its group.
    for (Vanel& vanel : made.vanels) {
        if (!vanel.groupID)
            continue;
        const auto group = vanelIDs.find(*vanel.groupID);
        if (group != vanelIDs.end())
            vanel.groupID = group->second;
    }
    return made;
}
