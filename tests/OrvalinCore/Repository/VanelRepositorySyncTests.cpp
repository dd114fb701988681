/*
 * Tests what the repository offers to sync and what it does with a subscription record that
 * arrives from elsewhere. A fixture starts each test from one home board holding one vanel; its
 * arrow reaches the repository, its dot the clock, the hook counter and the files on disk. The
 * tests follow a one-entry pack, then compare lists, stored records and hook calls with what
 * should be left.
 */
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QString packID = QStringLiteral("writing-basics");

// Its version, 3, is what installedVersion shows in the last test wherever the received record
// leaves that field alone.
Pack smallPack()
{
    Pack p;
    p.id = packID;
    p.name = QStringLiteral("Writing basics");
    p.iconSystemName = QStringLiteral("pencil");
    p.version = 3;
    p.updatedAt = DefaultVanels::seededAt;
    p.entries = {{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("star"), QStringLiteral("a")}};
    return p;
}

// A deleted record carries one date as both its change and its deletion.
SyncedSubscription received(qint64 revision, const QDateTime& at, bool deleted)
{
    return {SyncedSubscription::recordID(packID), packID, revision, at,
            deleted ? std::optional<QDateTime>(at) : std::nullopt};
}

TEST(VanelRepositorySyncTest, ListsLeaveOutWhatStaysOnTheDevice)
{
    RepositoryFixture s({board("home", 0, true)}, {vanel("mine", idOf("home"), 0)});
    const Board packBoard = s->apply(smallPack());
    s->deleteBoard(packBoard.id);
    const Board gone = s->createBoard(QStringLiteral("Gone"));
    s->deleteBoard(gone.id);
    Vanel copied = Vanel::clipboardEntry(QStringLiteral("hello"), idOf("home"), 4, s.clock);
    s->upsert(copied, false);
    s->deleteVanel(idOf("mine"));

    std::vector<QUuid> boardIDs;
    for (const Board& b : s->everyBoard())
        boardIDs.push_back(b.id);
    // The pack's board is missing even though it was deleted, while the user's own deleted board
    // stays listed as a tombstone.
    EXPECT_EQ(boardIDs, (std::vector<QUuid>{idOf("home"), gone.id}));
    ASSERT_EQ(s->everyOwnVanel().size(), 1u);
    EXPECT_TRUE(s->everyOwnVanel()[0].deletedAt);
    // The pack's entry, the clipboard copy and the deleted vanel: three records, of which only the
    // last was listed above.
    EXPECT_EQ(s->everyVanel().size(), 3u);
}

TEST(VanelRepositorySyncTest, ReceivedTombstoneRemovesTheFollowedPack)
{
    RepositoryFixture s({board("home", 0, true)}, {vanel("mine", idOf("home"), 0)});
    const Board packBoard = s->apply(smallPack());
    s->setMapping(QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), packBoard.id);
    const int hooksBefore = s.hookCalls;
    // 500 seconds ahead of the clock, so a record stamped with local time would not equal the
    // received one below.
    const QDateTime at = s.clock.now().addSecs(500);

    s->apply(received(9, at, true));

    EXPECT_FALSE(s->board(packBoard.id));
    EXPECT_TRUE(s->allVanelsIn(packBoard.id).empty());
    EXPECT_TRUE(s.mappingsOnDisk().empty());
    EXPECT_EQ(s.hookCalls - hooksBefore, 2);
    const PackSubscription stored = s.subscriptionsOnDisk().at(0);
    EXPECT_EQ(stored.synced(), received(9, at, true));
}

TEST(VanelRepositorySyncTest, ReceivedRecordsAreStoredAsTheyCame)
{
    struct Case {
        const char* what;
        bool followedHere;
        bool tombstoneHere;
        bool receivedTombstone;
        // The last two rows start alike: a live record over the tombstone resets 3 to 0, another
        // tombstone leaves the 3.
        qint64 installedVersion;
    };
    const Case cases[] = {
        {"never seen, live", false, false, false, 0},
        {"never seen, tombstone", false, false, true, 0},
        {"live over live of a higher revision", true, false, false, 3},
        {"live over a tombstone", true, true, false, 0},
        {"tombstone over a tombstone", true, true, true, 3},
    };
    for (const Case& c : cases) {
        RepositoryFixture s({board("home", 0, true)}, {vanel("mine", idOf("home"), 0)});
        std::optional<QUuid> boardID;
        if (c.followedHere) {
            boardID = s->apply(smallPack()).id;
            // These rounds raise the local revision past the received 2, which must be stored all
            // the same.
            for (int i = 0; i < 4; ++i) {
                s->unsubscribeFromPack(packID);
                s->apply(smallPack());
            }
            boardID = s->subscriptionToPack(packID)->boardID;
            if (c.tombstoneHere)
                s->unsubscribeFromPack(packID);
        }
        const int hooksBefore = s.hookCalls;
        const QDateTime at = DefaultVanels::seededAt.addDays(3);

        s->apply(received(2, at, c.receivedTombstone));

        const auto records = s.subscriptionsOnDisk();
        ASSERT_EQ(records.size(), 1u) << c.what;
        EXPECT_EQ(records[0].synced(), received(2, at, c.receivedTombstone)) << c.what;
        EXPECT_EQ(records[0].installedVersion, c.installedVersion) << c.what;
        // A pack not followed here gets a board id that names no existing board.
        if (boardID)
            EXPECT_EQ(records[0].boardID, *boardID) << c.what;
        else
            EXPECT_FALSE(s->board(records[0].boardID)) << c.what;
        if (!c.followedHere) {
            EXPECT_FALSE(records[0].lastCheckedAt) << c.what;
            EXPECT_EQ(s.hookCalls, hooksBefore) << c.what;
        }
    }
}

} // namespace
