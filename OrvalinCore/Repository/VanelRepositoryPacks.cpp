/*
 * Follows, updates and drops packs. Applying a pack finds or makes its board, swaps the board's
 * pack vanels for the merged ones, updates the subscription, and then writes the lists before the
 * subscriptions. Unsubscribing takes the board away but leaves the subscription as a tombstone,
 * whose revision a later follow builds on. Lookups therefore have to choose between the first
 * stored record of a pack and its live one.
 */
#include "OrvalinCore/Repository/VanelRepository.h"

#include "OrvalinCore/Models/Packs/PackMerge.h"
#include "OrvalinCore/Repository/RecordList.h"

#include <algorithm>

std::vector<PackSubscription> VanelRepository::subscriptions() const
{
    return RecordList::live(m_subscriptions);
}

// The pack's first stored record, a tombstone or not.
std::vector<PackSubscription>::iterator VanelRepository::storedSubscription(const QString& packID)
{
    return std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                        [&](const PackSubscription& s) { return s.packID == packID; });
}

// The record that follows the pack now, where a file also lists older tombstones of it.
std::vector<PackSubscription>::iterator VanelRepository::liveSubscription(const QString& packID)
{
    return std::find_if(m_subscriptions.begin(), m_subscriptions.end(), [&](const PackSubscription& s) {
        return s.packID == packID && !s.deletedAt;
    });
}

std::optional<PackSubscription> VanelRepository::subscriptionToPack(const QString& packID) const
{
    for (const PackSubscription& subscription : subscriptions()) {
        if (subscription.packID == packID)
            return subscription;
    }
    return std::nullopt;
}

Board VanelRepository::apply(const Pack& pack, WriteFailure* failure)
{
    assertMainThread();
    Lists before = lists();
    // Kept apart from the other lists because the too-large path below puts the subscriptions back
    // itself.
    const std::vector<PackSubscription> subscriptionsBefore = m_subscriptions;
    const QDateTime at = now();
    const std::optional<PackSubscription> followed = subscriptionToPack(pack.id);
    // This already changes m_boards, so both copies above must be taken first. The board's id is
    // needed for the merge and the subscription.
    const Board board = packBoard(pack, followed, at);

    std::vector<Vanel> existing;
    for (const Vanel& vanel : m_vanels) {
        if (vanel.boardID == board.id && !vanel.deletedAt)
            existing.push_back(vanel);
    }
    // Merged before the erase below, which removes the pack vanels from the list that existing was
    // copied from.
    const std::vector<Vanel> merged = PackMerge::vanels(pack, board.id, existing, at);
    // The user's own vanels on a pack board are theirs and sync: an update
    // leaves them as they are. Only pack vanels are rebuilt from the pack.
    m_unsavedVanels.eraseIf(m_vanels.edit(), [&](const Vanel& vanel) {
        // sourceID marks a vanel that came from the pack; one without it is the user's own.
        return vanel.boardID == board.id && vanel.sourceID.has_value();
    });
    for (const Vanel& vanel : merged) {
        m_vanels.edit().push_back(vanel);
        m_unsavedVanels.changed(vanel.id);
    }

    followPack(pack, followed, board.id, at);
    const WriteFailure lists = undoneIfTooLarge(std::move(before), writeBoardsAndVanels());
    // The subscription must not claim a version whose vanels were not kept, so it goes back too
    // and is not written. The returned board is then only the copy made above.
    if (lists == StoreFileError::wouldBeTooLarge) {
        m_subscriptions = subscriptionsBefore;
        report(failure, lists);
        return board;
    }
    const WriteFailure subscriptions = writeSubscriptions();
    // Both writes are tried, and a failure of the lists is reported ahead of one of the
    // subscriptions.
    report(failure, lists ? lists : subscriptions);
    return *RecordList::find(m_boards, board.id);
}

// The followed pack's board revived and renamed, or a new one when it is gone.
Board VanelRepository::packBoard(const Pack& pack, const std::optional<PackSubscription>& followed,
                                 const QDateTime& at)
{
    if (followed) {
        // find() also returns a deleted board, which is what lets it be revived under its old id.
        const auto stored = RecordList::find(m_boards, followed->boardID);
        if (stored != m_boards.end()) {
            stored->name = pack.name;
            stored->iconSystemName = pack.iconSystemName;
            stored->deletedAt.reset();
            RecordList::markChanged(*stored, at);
            m_unsavedBoards.changed(stored->id);
            return *stored;
        }
    }
    Board made = newBoard(pack.name, pack.iconSystemName);
    // packID keeps the board out of everyBoard() and stops an import from choosing it by name.
    made.packID = pack.id;
    m_boards.push_back(made);
    m_unsavedBoards.changed(made.id);
    return made;
}

// A version update is not a synced change; following anew outranks the
// tombstone an earlier unsubscribe left.
void VanelRepository::followPack(const Pack& pack, const std::optional<PackSubscription>& followed,
                                 const QUuid& boardID, const QDateTime& at)
{
    if (followed) {
        PackSubscription updated = *followed;
        // Usually the same id, but packBoard() makes a new board when the old one is gone. The
        // copied revision and updatedAt stay as they were.
        updated.boardID = boardID;
        updated.installedVersion = pack.version;
        updated.lastCheckedAt = at;
        updated.lastError.reset();
        *liveSubscription(pack.id) = updated;
        return;
    }
    const auto earlier = storedSubscription(pack.id);
    // Read before the erase, which makes the iterator invalid. A tombstone at revision 4 gives
    // nextRevision(4); a pack with no record starts at 1.
    const qint64 revision = earlier == m_subscriptions.end() ? 1 : nextRevision(earlier->revision);
    // Removes every record of the pack, older tombstones included, so that exactly one is left
    // after the push.
    std::erase_if(m_subscriptions, [&](const PackSubscription& s) { return s.packID == pack.id; });
    PackSubscription made;
    made.packID = pack.id;
    made.boardID = boardID;
    made.installedVersion = pack.version;
    made.lastCheckedAt = at;
    made.revision = revision;
    made.updatedAt = at;
    m_subscriptions.push_back(made);
}

VanelRepository::WriteFailure VanelRepository::unsubscribeFromPack(const QString& packID)
{
    assertMainThread();
    const std::optional<PackSubscription> followed = subscriptionToPack(packID);
    if (!followed)
        return std::nullopt;
    const QDateTime at = now();
    // The subscription is marked and written even when this fails, and the first failure is the
    // one returned.
    const WriteFailure dropped = dropPackBoard(followed->boardID);
    RecordList::markDeleted(*liveSubscription(packID), at);
    const WriteFailure subscriptions = writeSubscriptions();
    return dropped ? dropped : subscriptions;
}

// Pack boards and pack vanels never synced, so they go outright. A vanel the
// user made there did sync: it becomes a tombstone, so that the other devices
// drop it too.
VanelRepository::WriteFailure VanelRepository::dropPackBoard(const QUuid& boardID)
{
    const QDateTime at = now();
    // Pack vanels go first, so the loop below meets only the user's own vanels on this board.
    m_unsavedVanels.eraseIf(m_vanels.edit(), [&](const Vanel& vanel) {
        return vanel.boardID == boardID && vanel.sourceID.has_value();
    });
    for (Vanel& vanel : m_vanels.edit()) {
        // A vanel deleted earlier keeps its own stamp and is not marked as changed again.
        if (vanel.boardID != boardID || vanel.deletedAt)
            continue;
        RecordList::markDeleted(vanel, at);
        m_unsavedVanels.changed(vanel.id);
    }
    m_unsavedBoards.eraseIf(m_boards, [&](const Board& board) { return board.id == boardID; });
    // An app mapped to this board would otherwise keep pointing at an id that no longer exists;
    // without a mapping boardForBundleID() gives the default board.
    std::erase_if(m_appMappings, [&](const AppMapping& mapping) { return mapping.boardID == boardID; });
    const WriteFailure lists = writeBoardsAndVanels();
    const WriteFailure mappings = writeAppMappings();
    return lists ? lists : mappings;
}

// Notes the time and outcome of a check on the live record. A null error clears the one from an
// earlier check, and revision stays untouched, so a check does not count as a synced change.
// Without a live record nothing is written and no failure is returned.
VanelRepository::WriteFailure VanelRepository::recordPackCheck(const QString& packID,
                                                               const std::optional<QString>& error)
{
    assertMainThread();
    const auto record = std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                                     [&](const PackSubscription& s) {
                                         return s.packID == packID && !s.deletedAt;
                                     });
    if (record == m_subscriptions.end())
        return std::nullopt;
    record->lastCheckedAt = now();
    record->lastError = error;
    return writeSubscriptions();
}
