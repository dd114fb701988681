/*
 * Gives sync the records it sends and stores the ones it receives. Pack boards and pack vanels are
 * left out, while deleted records stay in so that deletions can travel. Received records keep
 * their own revision, since advancing it here would make them look like a new local change.
 */
#include "OrvalinCore/Repository/VanelRepository.h"

#include <algorithm>

std::vector<Board> VanelRepository::everyBoard() const
{
    std::vector<Board> own;
    std::copy_if(m_boards.begin(), m_boards.end(), std::back_inserter(own),
                 [](const Board& board) { return !board.packID; });
    return own;
}

std::vector<Vanel> VanelRepository::everyOwnVanel() const
{
    std::vector<Vanel> own;
    std::copy_if(m_vanels.begin(), m_vanels.end(), std::back_inserter(own),
                 [](const Vanel& vanel) { return !vanel.sourceID; });
    return own;
}

// The merge has already chosen this record: it is stored as received.
VanelRepository::WriteFailure VanelRepository::apply(const SyncedSubscription& record)
{
    assertMainThread();
    WriteFailure dropped;
    if (record.deletedAt) {
        // Only a pack followed here has a board to drop; this must run while the record is still
        // live.
        if (const auto followed = subscriptionToPack(record.packID))
            dropped = dropPackBoard(followed->boardID);
    }
    const auto stored = storedSubscription(record.packID);
    if (stored != m_subscriptions.end()) {
        // Followed again elsewhere: version 0 makes the next check fetch the pack.
        if (stored->deletedAt && !record.deletedAt)
            stored->installedVersion = 0;
        stored->revision = record.revision;
        stored->updatedAt = record.updatedAt;
        stored->deletedAt = record.deletedAt;
    } else {
        PackSubscription made;
        made.packID = record.packID;
        // No board is made yet. packBoard() finds none under this id, creates one when the pack is
        // applied, and followPack() then stores the real id.
        made.boardID = QUuid::createUuid();
        made.installedVersion = 0;
        made.revision = record.revision;
        made.updatedAt = record.updatedAt;
        made.deletedAt = record.deletedAt;
        m_subscriptions.push_back(made);
    }
    const WriteFailure subscriptions = writeSubscriptions();
    return dropped ? dropped : subscriptions;
}

VanelRepository::WriteFailure VanelRepository::apply(const SyncedSettings& record)
{
    assertMainThread();
    // Does not go through update(), which would raise syncRevision as for a local change.
    m_settings = m_settings.applying(record);
    return writeSettings();
}
