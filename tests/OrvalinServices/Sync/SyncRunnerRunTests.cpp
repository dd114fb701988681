#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/HeldSyncTransport.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

namespace {

const QString upToDate = QStringLiteral("Up to date.");
const QString syncedStatus = QStringLiteral("Synced.");
const QString wrongCode = QStringLiteral("That recovery code does not open these prompts.");

qint64 envelopesPushed(const FakeSyncTransport& transport)
{
    qint64 count = 0;
    for (const auto& push : transport.pushes)
        count += qint64(push.size());
    return count;
}

class SyncRunnerRunTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCloudKeyValueStore> cloud = std::make_shared<FakeCloudKeyValueStore>();
    SyncComputer computer{cloud};
    SyncRunner& runner = computer.runner;
    std::shared_ptr<FakeSyncTransport> route = std::make_shared<FakeSyncTransport>();
    std::vector<int> progress;

    void SetUp() override
    {
        runner.setOnProgress([this](int percent) { progress.push_back(percent); });
    }

    // Every record this computer offers, refused, so that nothing counts as sent.
    void refuseEverything()
    {
        for (const Board& board : computer.repository.everyBoard())
            route->refused.insert(board.id);
        for (const Vanel& vanel : computer.repository.everyOwnVanel())
            route->refused.insert(vanel.id);
        route->refused.insert(computer.repository.settings().synced().id);
    }

    // `record` as another device sealed it with `box`.
    template <class R>
    static SyncEnvelope from(const R& record, const QString& kind, const SyncSealing& box)
    {
        return SyncEnvelope::seal(kind, record, box).value();
    }
};

TEST_F(SyncRunnerRunTest, ARunReportsEachStepAndSavesItsLedgerAndCursor)
{
    computer.write(u"Summary"_qs, u"Sum this up."_qs);
    route->pulled.cursor = 10;
    route->startCursorAt(10);

    const auto first = computer.sync(route);
    EXPECT_EQ(first.status, syncedStatus);
    EXPECT_FALSE(first.changed);
    EXPECT_EQ(progress, (std::vector<int>{10, 40, 55, 75, 85, 100}));
    EXPECT_EQ(route->pulls, std::vector<qint64>{0});
    // Boards, vanels and settings each push; each push lands right after the
    // one before, so the cursor follows them.
    EXPECT_EQ(route->pushes.size(), 3u);
    const SyncLedger saved = computer.repository.syncLedger();
    EXPECT_EQ(saved.cursor, 10 + envelopesPushed(*route));
    EXPECT_EQ(saved.agreed.size(), envelopesPushed(*route));
    EXPECT_TRUE(computer.repository.iCloudSyncLedger().agreed.isEmpty());
    EXPECT_FALSE(runner.isRunning());

    refuseEverything();
    route->pulled.cursor = 20;
    const auto second = computer.sync(route);
    EXPECT_EQ(route->pulls.back(), saved.cursor);
    EXPECT_EQ(second.status, upToDate);
    EXPECT_EQ(computer.repository.syncLedger().cursor, 20);
}

TEST_F(SyncRunnerRunTest, APushThatLandsFurtherOnKeepsThePulledCursor)
{
    const struct {
        const char* name;
        std::optional<qint64> pushCursor;
        // Below 0: the pulled cursor moved on by every record pushed.
        qint64 saved;
    } cases[] = {
        {"pushes land right after the pull", std::nullopt, -1},
        {"another device wrote in between", 50, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncComputer fresh{cloud};
        auto transport = std::make_shared<FakeSyncTransport>();
        transport->pulled.cursor = 5;
        transport->startCursorAt(5);
        transport->pushCursor = c.pushCursor;
        fresh.sync(transport);
        const qint64 expected = c.saved < 0 ? 5 + envelopesPushed(*transport) : c.saved;
        EXPECT_EQ(fresh.repository.syncLedger().cursor, expected);
    }
}

Vanel arrivingVanel(SyncComputer& computer, const QString& templateText, qint64 revision)
{
    Vanel arriving;
    arriving.id = QUuid::createUuid();
    arriving.boardID = computer.repository.defaultBoard().id;
    arriving.name = u"Arrived"_qs;
    arriving.templateText = templateText;
    arriving.revision = revision;
    arriving.createdAt = arriving.updatedAt = computer.clock.now();
    return arriving;
}

TEST_F(SyncRunnerRunTest, TakesRecordsSealedWithItsCodeAndLocksWhenItsCodeOpensNone)
{
    const RecoveryCode ours = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    const Vanel arriving = arrivingVanel(computer, u"From the other computer"_qs, 3);

    // A code that opens none of the route's records is the wrong code: nothing
    // is sealed with it, nothing is saved, and sync locks.
    runner.unlock(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    route->pulled.records = {from(arriving, SyncRunner::vanelKind, SyncBox(ours))};
    route->pulled.cursor = 1;
    const auto refused = computer.sync(route);
    EXPECT_EQ(refused.status, wrongCode);
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(runner.isUnlocked());
    EXPECT_EQ(runner.recoveryCode(), std::nullopt);
    EXPECT_TRUE(route->pushes.empty());
    EXPECT_EQ(computer.repository.syncLedger(), SyncLedger());

    runner.unlock(ours);
    const auto taken = computer.sync(route);
    EXPECT_TRUE(taken.changed);
    EXPECT_EQ(computer.templateOf(arriving.id), u"From the other computer"_qs);
    EXPECT_EQ(computer.repository.vanel(arriving.id)->revision, 3);
    EXPECT_TRUE(computer.repository.syncLedger().keyCheck.has_value());
}

// Once the code is known to open this route's records, one record it does not
// open (sealed with another code, or tampered with) is set aside and named;
// sync goes on and stays unlocked.
TEST_F(SyncRunnerRunTest, ARecordThatCannotBeReadIsSetAsideNamedAndTriedAgain)
{
    const RecoveryCode ours = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    runner.unlock(ours);
    const Vanel summary = computer.write(u"Summary"_qs, u"Sum this up."_qs);
    computer.sync(route);
    ASSERT_TRUE(computer.repository.syncLedger().keyCheck.has_value());

    const Vanel fine = arrivingVanel(computer, u"Fine"_qs, 1);
    const Vanel foreign = arrivingVanel(computer, u"Sealed elsewhere"_qs, 1);
    SyncEnvelope tampered = from(summary, SyncRunner::vanelKind, SyncBox(ours));
    tampered.sealed[20] = tampered.sealed[20] == u'A' ? u'B' : u'A';
    route->pulled.records = {from(foreign, SyncRunner::vanelKind, SyncBox(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"))),
                             tampered, from(fine, SyncRunner::vanelKind, SyncBox(ours))};
    route->pulled.cursor = 30;
    const auto outcome = computer.sync(route);
    EXPECT_TRUE(runner.isUnlocked());
    EXPECT_EQ(computer.templateOf(fine.id), u"Fine"_qs);
    EXPECT_EQ(computer.templateOf(summary.id), u"Sum this up."_qs);
    EXPECT_FALSE(computer.templateOf(foreign.id));
    EXPECT_EQ(outcome.status, u"Synced. 2 synced records could not be read and were set aside: "_qs
                                  + JsonCodec<QUuid>::text(foreign.id) + u", “Summary”."_qs);
    const SyncLedger ledger = computer.repository.syncLedger();
    EXPECT_EQ(ledger.setAside.size(), 2u);
    EXPECT_GE(ledger.cursor, 30);

    // Kept and tried again on every run, named once and counted after.
    route->pulled.records.clear();
    const auto again = computer.sync(route);
    EXPECT_EQ(again.status, u"Synced. 2 synced records are still set aside."_qs);
    EXPECT_EQ(computer.repository.syncLedger().setAside, ledger.setAside);

    // A later write of a record that did not open, readable this time, ends
    // its time aside; an older readable copy would not have.
    Vanel rewritten = foreign;
    rewritten.templateText = u"Sealed with our code now"_qs;
    rewritten.revision = 2;
    route->pulled.records = {from(rewritten, SyncRunner::vanelKind, SyncBox(ours))};
    EXPECT_EQ(computer.sync(route).status, u"Synced. One synced record is still set aside."_qs);
    EXPECT_EQ(computer.templateOf(foreign.id), u"Sealed with our code now"_qs);
    const std::vector<SyncSetAside> left = computer.repository.syncLedger().setAside;
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, summary.id);
}

// A record that came unreadable leaves its place aside only for a readable
// copy at least as new as it claims to be; an older one is taken but leaves it.
TEST_F(SyncRunnerRunTest, ARecordSetAsideLeavesOnlyForACopyAtLeastAsNew)
{
    const RecoveryCode ours = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    runner.unlock(ours);
    computer.write(u"Summary"_qs, u"Sum this up."_qs);
    computer.sync(route);

    const Vanel newer = arrivingVanel(computer, u"Newer"_qs, 5);
    QByteArray mangled = from(newer, SyncRunner::vanelKind, SyncBox(ours)).encoded();
    mangled.replace("\"isDeleted\":false", "\"isDeleted\":\"no\"");
    ASSERT_FALSE(SyncEnvelope::decode(mangled));
    route->pulled.unread = {SyncSetAside{SyncRunner::vanelKind, newer.id, mangled}};
    EXPECT_NE(computer.sync(route).status, syncedStatus);
    route->pulled.unread.clear();

    Vanel older = newer;
    older.templateText = u"Older"_qs;
    older.revision = 2;
    const struct {
        const Vanel& arriving;
        std::size_t aside;
    } steps[] = {{older, 1}, {newer, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.arriving.templateText.toStdString());
        route->pulled.records = {from(step.arriving, SyncRunner::vanelKind, SyncBox(ours))};
        computer.sync(route);
        EXPECT_EQ(computer.templateOf(newer.id), step.arriving.templateText);
        EXPECT_EQ(computer.repository.syncLedger().setAside.size(), step.aside);
    }
}

// A record is taken only over the local record it was compared with: an edit
// saved while the pass waited on the route stays, and the next run meets both.
TEST_F(SyncRunnerRunTest, AnEditSavedWhileAPassWaitsIsNeverReplacedUnasked)
{
    const Vanel summary = computer.write(u"Summary"_qs, u"First words"_qs);
    computer.sync(route);
    Vanel theirs = summary;
    theirs.templateText = u"Their words"_qs;
    theirs.revision = summary.revision + 1;
    route->pulled.records = {from(theirs, SyncRunner::vanelKind, OpenBox())};
    route->holdsPushes = true;

    std::optional<SyncRunner::Outcome> outcome;
    runner.run(route, [&](SyncRunner::Outcome o) { outcome = std::move(o); });
    while (!outcome) {
        ASSERT_FALSE(route->held.empty());
        if (route->pushes.back().front().kind == SyncRunner::vanelKind)
            computer.write(u"Summary"_qs, u"My newer words"_qs, summary.id);
        route->release();
    }
    EXPECT_EQ(computer.templateOf(summary.id), u"My newer words"_qs);
    EXPECT_EQ(computer.repository.syncLedger().version(summary.id),
              SyncEngine(route, std::make_shared<OpenBox>()).version(summary));

    route->holdsPushes = false;
    const auto next = computer.sync(route);
    ASSERT_EQ(next.conflicts.size(), 1u);
    EXPECT_EQ(runner.versions(next.conflicts[0])->first.body, u"My newer words"_qs);
    EXPECT_EQ(runner.versions(next.conflicts[0])->second.body, u"Their words"_qs);
}

// Agreements belong to the account they were made with.
TEST_F(SyncRunnerRunTest, ARunThatOutlivesItsAccountKeepsNothingOfIt)
{
    computer.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, computer.clock.now()});
    computer.write(u"Summary"_qs, u"Sum this up."_qs);
    route->holdsPushes = true;
    std::optional<SyncRunner::Outcome> outcome;
    runner.run(route, [&](SyncRunner::Outcome o) { outcome = std::move(o); });
    ASSERT_FALSE(route->held.empty());
    computer.repository.update(std::nullopt);
    while (!outcome)
        route->release();
    EXPECT_EQ(computer.repository.syncLedger(), SyncLedger());
}

TEST_F(SyncRunnerRunTest, AFailedRunSaysWhyAndSavesNothing)
{
    const struct {
        const char* name;
        std::optional<SyncFailure> pull;
        std::optional<SyncFailure> push;
        QString status;
    } cases[] = {
        {"the pull fails with a message", SyncFailure::ofRoute(u"You have been signed out."_qs), std::nullopt,
         u"You have been signed out."_qs},
        {"the pull fails without one", SyncFailure::ofRoute(std::nullopt), std::nullopt,
         u"We could not reach orvalin.app."_qs},
        {"a pass's push fails", std::nullopt, SyncFailure(SyncSealingError::malformed),
         u"One of your synced prompts arrived damaged. We will look into it."_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        route->pullFailure = c.pull;
        route->pushFailure = c.push;
        route->pulled.cursor = 9;
        progress.clear();
        const auto outcome = computer.sync(route);
        EXPECT_EQ(outcome, (SyncRunner::Outcome{false, {}, c.status}));
        EXPECT_EQ(computer.repository.syncLedger().cursor, 0);
        EXPECT_TRUE(computer.repository.syncLedger().agreed.isEmpty());
        EXPECT_FALSE(runner.isRunning());
    }
}

// A run whose records or ledger the store refuses claims nothing: the status
// says why, memory keeps the ledger and the records as they were, and the
// next run redoes it all from the old cursor.
TEST_F(SyncRunnerRunTest, ARunTheStoreRefusesAgreesNothingAndTheNextRunRedoesIt)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    const Vanel summary = computer.write(u"Summary"_qs, u"Sum this up."_qs);
    const Vanel arriving = arrivingVanel(computer, u"From the other computer"_qs, 2);
    route->pulled.records = {from(arriving, SyncRunner::vanelKind, OpenBox())};
    route->pulled.cursor = 12;

    {
        ReadOnlyFolder readOnly(computer.temporary.folder.path());
        const auto refused = computer.sync(route);
        EXPECT_EQ(refused.status, message(StoreFileError::notWritten));
        EXPECT_FALSE(refused.changed);
    }
    EXPECT_EQ(computer.repository.syncLedger(), SyncLedger());
    EXPECT_EQ(computer.templateOf(arriving.id), std::nullopt);
    EXPECT_FALSE(runner.isRunning());

    const auto redone = computer.sync(route);
    EXPECT_EQ(route->pulls, (std::vector<qint64>{0, 0}));
    EXPECT_EQ(redone.status, syncedStatus);
    EXPECT_TRUE(redone.changed);
    EXPECT_EQ(computer.templateOf(arriving.id), u"From the other computer"_qs);
    const SyncLedger ledger = computer.repository.syncLedger();
    EXPECT_TRUE(ledger.version(arriving.id).has_value());
    EXPECT_TRUE(ledger.version(summary.id).has_value());
    EXPECT_GE(ledger.cursor, 12);
    EXPECT_EQ(computer.temporary.store.load<SyncLedger>(u"sync-ledger"_qs), ledger);
}

TEST_F(SyncRunnerRunTest, WithoutARouteOrWhileRunningARunDoesNothing)
{
    computer.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, computer.clock.now()});
    const auto locked = computer.sync();
    EXPECT_EQ(locked, SyncRunner::Outcome{});
    EXPECT_TRUE(progress.empty());

    auto held = std::make_shared<HeldSyncTransport>();
    std::optional<SyncRunner::Outcome> first;
    runner.run(held, [&](SyncRunner::Outcome o) { first = std::move(o); });
    ASSERT_TRUE(runner.isRunning());
    progress.clear();
    const auto second = computer.sync(route);
    EXPECT_EQ(second, SyncRunner::Outcome{});
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(route->pulls.empty());

    held->held(SyncTransport::Pulled{});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->status, upToDate);
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(SyncRunnerRunTest, KeepsOnlyTheNewestUsageReadingOfTheOtherComputers)
{
    const OpenBox open;
    const QDateTime now = computer.clock.now();
    const UsageWindow window(UsageWindow::Span::session, 40);
    const SharedUsage older(QUuid::createUuid(), SharedUsage::Computer::mac, {window}, {}, now.addSecs(-600));
    const SharedUsage newer(QUuid::createUuid(), SharedUsage::Computer::windows, {}, {window}, now.addSecs(-60));
    const SharedUsage empty(QUuid::createUuid(), SharedUsage::Computer::mac, {}, {}, now);
    route->pulled.records = {from(older, SharedUsage::kind, open), from(newer, SharedUsage::kind, open),
                             from(empty, SharedUsage::kind, open)};
    computer.sync(route);
    EXPECT_EQ(computer.repository.sharedUsage(), newer);
}

} // namespace
