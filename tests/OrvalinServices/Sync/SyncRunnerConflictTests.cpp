/*
 * Checks how a runner words, holds and settles conflicts, and when it sends a usage reading. The
 * conflict tests plant a differing record on a fake route, sync to get a conflict, then answer it,
 * put it off, lock or run again; the repository, the ledger and the recorded pushes show what came
 * of it. The share tests use the same fixture but no full run: they look at whether a reading was
 * sent, and through which route. Times come from the computer's own clock, so the intervals need
 * no real waiting.
 */
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

namespace {

using Version = SyncRunner::Version;

// Both the fallback and the copy switch follow `copies`, so one flag gives two wordings of each.
// The flower is plain text, which lets a case name a shape the app does not have.
SyncedSettings settingsRecord(const QString& flower, bool copies, std::optional<QString> usage)
{
    SyncedSettings record;
    record.id = SyncedSettings::recordID;
    record.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    record.flower = flower;
    record.tint = u"blue"_qs;
    record.selectionFallback = copies ? u"useClipboard"_qs : u"insertBare"_qs;
    record.alsoCopyWhenInserting = copies;
    record.usage = std::move(usage);
    return record;
}

// Goes through the settings' own encoder rather than a text written by hand, so the test keeps to
// its format. The choices made here return as "Bars, counting up", "tulip in purple" and "lily in
// green" in the expected description.
QString usageText()
{
    Settings settings;
    settings.usageStyle = UsageStyle::bars;
    settings.usageCountsDown = false;
    UsageFlower claude = UsageFlower::standard(AIService::claude);
    claude.kind = FlowerKind::tulip;
    claude.tint = FlowerTint::purple;
    settings.usageFlowers[u"claude"_qs] = claude;
    UsageFlower chatgpt = UsageFlower::standard(AIService::chatgpt);
    chatgpt.kind = FlowerKind::lily;
    chatgpt.tint = FlowerTint::green;
    settings.usageFlowers[u"chatgpt"_qs] = chatgpt;
    return settings.usageSyncText();
}

TEST(SyncRunnerDescribeTest, DescribesEachKindForTheChooser)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = u"Summary"_qs;
    vanel.templateText = u"Sum this up."_qs;
    vanel.updatedAt = vanel.createdAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    Vanel deletedVanel = vanel;
    deletedVanel.deletedAt = vanel.updatedAt;
    Board board;
    board.id = QUuid::createUuid();
    board.name = u"Writing"_qs;
    board.updatedAt = vanel.updatedAt;
    Board defaultBoard = board;
    defaultBoard.isDefault = true;
    // Both marks are set here, to show that a deletion is told in place of the default.
    Board deletedDefault = defaultBoard;
    deletedDefault.deletedAt = board.updatedAt;
    SyncedSubscription subscription{SyncedSubscription::recordID(u"writing-basics"_qs), u"writing-basics"_qs, 1,
                                    board.updatedAt, std::nullopt};
    SyncedSubscription dropped = subscription;
    dropped.deletedAt = board.updatedAt;

    // The kind is given apart from the bytes and decides how they are described: a vanel's bytes
    // under `usage` or `folder` give no version, although they would read as a vanel. A known kind
    // whose bytes do not decode gives none either.
    const struct {
        const char* name;
        QByteArray bytes;
        QString kind;
        std::optional<Version> expected;
    } cases[] = {
        {"a vanel", SyncCoder::encode(vanel), u"vanel"_qs, Version{u"Summary"_qs, u"Sum this up."_qs}},
        {"a deleted vanel", SyncCoder::encode(deletedVanel), u"vanel"_qs, Version{u"Summary"_qs, u"Deleted"_qs}},
        {"a board", SyncCoder::encode(board), u"board"_qs, Version{u"Writing"_qs, u"One of your vanel sets"_qs}},
        {"the default board", SyncCoder::encode(defaultBoard), u"board"_qs,
         Version{u"Writing"_qs, u"The vanel set that opens first"_qs}},
        {"a deleted default board", SyncCoder::encode(deletedDefault), u"board"_qs,
         Version{u"Writing"_qs, u"Deleted"_qs}},
        {"settings without usage", SyncCoder::encode(settingsRecord(u"rose"_qs, true, std::nullopt)),
         u"settings"_qs,
         Version{u"Your settings"_qs, u"Rose in blue.\nWhen nothing is selected: use whatever is on the "
                                      "clipboard.\nAlso copy what a vanel inserts: on."_qs}},
        {"settings with usage and a shape this build lacks",
         SyncCoder::encode(settingsRecord(u"cactus"_qs, false, usageText())), u"settings"_qs,
         Version{u"Your settings"_qs,
                 u"cactus in blue.\nWhen nothing is selected: insert the instruction on its own.\nAlso copy what a "
                 "vanel inserts: off.\nAI usage: Bars, counting up. Claude: tulip in purple. ChatGPT: lily in "
                 "green."_qs}},
        {"a pack followed", SyncCoder::encode(subscription), u"subscription"_qs,
         Version{u"Writing basics pack"_qs, u"Added"_qs}},
        {"a pack dropped", SyncCoder::encode(dropped), u"subscription"_qs,
         Version{u"Writing basics pack"_qs, u"Removed"_qs}},
        {"a usage reading", SyncCoder::encode(vanel), u"usage"_qs, std::nullopt},
        {"a kind this build does not know", SyncCoder::encode(vanel), u"folder"_qs, std::nullopt},
        {"bytes that do not read", "{not json", u"vanel"_qs, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SyncRunner::describe(c.bytes, c.kind), c.expected);
    }
}

class SyncRunnerConflictTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCloudKeyValueStore> cloud = std::make_shared<FakeCloudKeyValueStore>();
    SyncComputer computer{cloud};
    SyncRunner& runner = computer.runner;
    std::shared_ptr<FakeSyncTransport> route = std::make_shared<FakeSyncTransport>();

    // A vanel saved here at revision 4 and pulled at revision 7 with other words,
    // with no version agreed between them.
    SyncConflict conflictOverAVanel()
    {
        // The write picks its own revision, so the record is stored again with 4; passing false
        // keeps that number as it is.
        Vanel mine = computer.write(u"Summary"_qs, u"Mine"_qs);
        mine.revision = 4;
        computer.repository.upsert(mine, false);
        Vanel theirs = mine;
        theirs.templateText = u"Theirs"_qs;
        theirs.revision = 7;
        // Theirs has the higher revision, 7 against 4, but the earlier time, by 30 seconds.
        // Neither may settle the matter: with no agreed version the run has to ask.
        theirs.updatedAt = mine.updatedAt.addSecs(-30);
        EXPECT_TRUE(route->write(SyncEnvelope::seal(SyncRunner::vanelKind, theirs, OpenBox()).value()));
        const auto outcome = computer.sync(route);
        EXPECT_EQ(outcome.status, u"Waiting on you."_qs);
        // Searched by id, because a test may call this twice, and the first conflict, left
        // unanswered, can come up again beside the new one.
        const auto made = std::find_if(outcome.conflicts.begin(), outcome.conflicts.end(),
                                       [&](const SyncConflict& c) { return c.id == mine.id; });
        EXPECT_NE(made, outcome.conflicts.end());
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so an empty conflict is returned when the search finds none.
        return made == outcome.conflicts.end() ? SyncConflict{} : *made;
    }
};

TEST_F(SyncRunnerConflictTest, KeepingThisSideStoresItAboveBothRevisionsAndAgreesTheirs)
{
    const SyncConflict conflict = conflictOverAVanel();
    EXPECT_EQ(runner.pending(), std::vector<SyncConflict>{conflict});
    EXPECT_EQ(runner.versions(conflict),
              std::pair(Version{u"Summary"_qs, u"Mine"_qs}, Version{u"Summary"_qs, u"Theirs"_qs}));
    const qint64 heldCursor = computer.repository.syncLedger().cursor;

    // Moves the clock away from the time of the edit, so that the check on updatedAt shows that
    // the answer itself set the time.
    computer.clock.advance(90);
    runner.resolve({{conflict.id, true}});
    const Vanel kept = *computer.repository.vanel(conflict.id);
    EXPECT_EQ(kept.templateText, u"Mine"_qs);
    // One above the higher of the two: max(4, 7) + 1 = 8. Counting on from this side's 4 would
    // give 5, still below the 7 already on the route.
    EXPECT_EQ(kept.revision, 8);
    EXPECT_EQ(kept.updatedAt, computer.clock.now());
    EXPECT_EQ(computer.repository.syncLedger().version(conflict.id), conflict.remoteVersion);
    EXPECT_EQ(computer.repository.syncLedger().cursor, heldCursor);
    EXPECT_TRUE(runner.pending().empty());

    // The next run finds only this side changed since the agreement, and sends it.
    route->pushes.clear();
    const auto after = computer.sync(route);
    EXPECT_EQ(after.status, u"Synced."_qs);
    ASSERT_FALSE(route->pushes.empty());
    bool sentKept = false;
    // A push may carry other records too, so the kept one is searched for by id and revision.
    for (const auto& push : route->pushes)
        for (const SyncEnvelope& envelope : push)
            sentKept = sentKept || (envelope.id == conflict.id && envelope.revision == 8);
    EXPECT_TRUE(sentKept);
}

// An answer the store cannot keep is neither kept nor agreed: the next run
// asks again rather than send the side that was not chosen.
TEST_F(SyncRunnerConflictTest, AnAnswerTheStoreRefusesIsAskedAgain)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    const SyncConflict conflict = conflictOverAVanel();
    const SyncLedger before = computer.repository.syncLedger();
    {
        // The folder is read-only just for the answer, here the one that takes their side; the
        // scope ends before the next run, which has to save again.
        ReadOnlyFolder readOnly(computer.temporary.folder.path());
        runner.resolve({{conflict.id, false}});
    }
    // The runner lets go of the conflict even though nothing was stored. Since the ledger has not
    // moved either, the next run meets the same record and asks.
    EXPECT_TRUE(runner.pending().empty());
    EXPECT_EQ(computer.templateOf(conflict.id), u"Mine"_qs);
    EXPECT_EQ(computer.repository.vanel(conflict.id)->revision, 4);
    EXPECT_EQ(computer.repository.syncLedger(), before);

    route->pushes.clear();
    const auto again = computer.sync(route);
    EXPECT_EQ(again.status, u"Waiting on you."_qs);
    ASSERT_EQ(again.conflicts.size(), 1u);
    EXPECT_EQ(again.conflicts[0].id, conflict.id);
    // Sending this side now would amount to choosing it without the user.
    for (const auto& push : route->pushes)
        for (const SyncEnvelope& envelope : push)
            EXPECT_NE(envelope.id, conflict.id);
}

TEST_F(SyncRunnerConflictTest, AnEmptyAnswerOrPuttingOffStoresNothingAndDropsThePending)
{
    // The second pass writes a new vanel with an id of its own. The ledger is noted after the run
    // that asked, so a difference found later could come from the answer alone.
    for (const bool postponing : {false, true}) {
        SCOPED_TRACE(postponing ? "put off" : "answered with nothing");
        const SyncConflict conflict = conflictOverAVanel();
        const SyncLedger before = computer.repository.syncLedger();
        if (postponing)
            runner.postpone();
        else
            runner.resolve({});
        EXPECT_TRUE(runner.pending().empty());
        EXPECT_EQ(computer.templateOf(conflict.id), u"Mine"_qs);
        EXPECT_EQ(computer.repository.vanel(conflict.id)->revision, 4);
        EXPECT_EQ(computer.repository.syncLedger(), before);
    }
}

TEST_F(SyncRunnerConflictTest, LockingOrARunWithoutConflictsDropsThePendingOnes)
{
    conflictOverAVanel();
    runner.lock();
    EXPECT_TRUE(runner.pending().empty());

    conflictOverAVanel();
    ASSERT_FALSE(runner.pending().empty());
    // A server that holds nothing to answer: the run meets no conflict.
    EXPECT_TRUE(computer.sync(std::make_shared<FakeSyncTransport>()).conflicts.empty());
    EXPECT_TRUE(runner.pending().empty());
}

class SyncRunnerShareTest : public SyncRunnerConflictTest {
protected:
    const UsageWindow window{UsageWindow::Span::session, 40};
    const QUuid computerID = QUuid::createUuid();

    // Places a reading in time by its own timestamp while the clock stands still. The fixed
    // computer id makes each reading a newer state of the same record.
    SharedUsage reading(double percent, qint64 secondsLater)
    {
        return SharedUsage(computerID, SharedUsage::thisComputer, {UsageWindow(UsageWindow::Span::session, percent)},
                           {}, computer.clock.now().addSecs(secondsLater));
    }

    // Whether the share pushed anything.
    bool share(const SharedUsage& usage, std::shared_ptr<SyncTransport> transport)
    {
        // Counts pushes on `route` alone, so with another transport the result does not tell what
        // was sent. A refused push counts too, as the attempt is recorded. The callback has to
        // come even when nothing goes out, or the wait fails.
        const std::size_t before = route->pushes.size();
        bool done = false;
        runner.share(usage, std::move(transport), [&] { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return route->pushes.size() > before;
    }
};

TEST_F(SyncRunnerShareTest, SendsAReadingUnlessTheSameNumbersWentOutLately)
{
    // The cases run in order and depend on what went out before. The reading at 0 seconds is
    // refused, so it is sent again; at 600 seconds the same 40 percent is held back, at 1860 it
    // goes out, and 41 percent at 1870 goes out although just 10 seconds have passed.
    const struct {
        const char* name;
        SharedUsage usage;
        bool refused;
        bool pushed;
    } cases[] = {
        {"an empty reading", SharedUsage(computerID, SharedUsage::thisComputer, {}, {}, computer.clock.now()), false,
         false},
        {"a reading the route refuses", reading(40, 0), true, true},
        {"the same reading again, since none was taken", reading(40, 0), false, true},
        {"the same numbers 10 minutes on", reading(40, 600), false, false},
        {"the same numbers 31 minutes on", reading(40, 1860), false, true},
        {"other numbers 10 seconds on", reading(41, 1870), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each time, so that one case's refusal does not reach the next. A reading is
        // refused by its computer's id, which is also the id of its record.
        route->server->refused.clear();
        if (c.refused)
            route->server->refused.insert(JsonCodec<QUuid>::text(computerID));
        EXPECT_EQ(share(c.usage, route), c.pushed);
        if (c.pushed) {
            EXPECT_EQ(route->pushes.back().at(0).kind, u"usage"_qs);
        }
    }
}

TEST_F(SyncRunnerShareTest, SendsThroughTheRouteOfTheMomentOnly)
{
    // Signed in but locked: no route, nothing sent.
    computer.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, computer.clock.now()});
    // With no transport given, the runner looks for a route itself. The check that the cloud store
    // saw no calls shows that the reading did not go there instead.
    share(reading(40, 0), nullptr);
    EXPECT_TRUE(cloud->calls.isEmpty());

    // Through the shared folder, open whether locked or not.
    computer.repository.update(std::optional<Account>());
    Settings settings = computer.repository.settings();
    settings.iCloudSyncEnabled = true;
    computer.repository.update(settings);
    const SharedUsage sent = reading(40, 0);
    share(sent, nullptr);
    std::vector<SyncEnvelope> stored;
    // Read back without the runner, from cursor 0. `stored` is checked right after, which relies
    // on this transport calling back before pull returns.
    KeyValueSyncTransport(cloud).pull(0, [&](SyncResult<SyncTransport::Pulled> pulled) {
        stored = pulled.value().records;
    });
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].open<SharedUsage>(OpenBox()).value(), sent);
}

} // namespace
