#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinCore/Sync/SyncEngine.h"
#include "OrvalinCore/Sync/SyncSealingError.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ReadOnlyFolder.h"

#include <QLocale>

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
        // Names in a status line are listed as the user's language lists them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // `record` as another device sealed it with `box`.
    template <class R>
    static SyncEnvelope from(const R& record, const QString& kind, const SyncSealing& box)
    {
        return SyncEnvelope::seal(kind, record, box).value();
    }
};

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

TEST_F(SyncRunnerRunTest, ARunReportsEachStepAndSavesItsLedgerAndCursor)
{
    computer.write(u"Summary"_qs, u"Sum this up."_qs);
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

    // The server already holds every record at its revision: it takes none
    // again, and nothing counts as sent.
    route->startCursorAt(20);
    const auto second = computer.sync(route);
    EXPECT_EQ(route->pulls.back(), saved.cursor);
    EXPECT_EQ(second.status, upToDate);
    EXPECT_EQ(computer.repository.syncLedger().cursor, 20);
}

TEST_F(SyncRunnerRunTest, APushThatLandsFurtherOnKeepsThePulledCursor)
{
    for (const bool writtenInBetween : {false, true}) {
        SCOPED_TRACE(writtenInBetween ? "another device wrote in between" : "pushes land right after the pull");
        SyncComputer fresh{cloud};
        SyncComputer other{cloud};
        auto transport = std::make_shared<FakeSyncTransport>();
        transport->startCursorAt(5);
        transport->holdsPushes = writtenInBetween;
        const Vanel theirs = arrivingVanel(other, u"Written meanwhile"_qs, 1);
        std::optional<SyncRunner::Outcome> outcome;
        fresh.runner.run(transport, [&](SyncRunner::Outcome o) { outcome = std::move(o); });
        qint64 theirsAt = 0;
        if (writtenInBetween) {
            ASSERT_TRUE(transport->write(from(theirs, SyncRunner::vanelKind, OpenBox())));
            theirsAt = transport->server->sequence();
            while (!transport->held.empty())
                transport->release();
        }
        ASSERT_TRUE(outcome);
        if (writtenInBetween)
            EXPECT_LT(fresh.repository.syncLedger().cursor, theirsAt);
        else
            EXPECT_EQ(fresh.repository.syncLedger().cursor, 5 + envelopesPushed(*transport));
        // What was written in between is pulled at the next run.
        transport->holdsPushes = false;
        fresh.sync(transport);
        EXPECT_EQ(fresh.templateOf(theirs.id).has_value(), writtenInBetween);
    }
}


TEST_F(SyncRunnerRunTest, TakesRecordsSealedWithItsCodeAndLocksWhenItsCodeOpensNone)
{
    const RecoveryCode ours = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    const Vanel arriving = arrivingVanel(computer, u"From the other computer"_qs, 3);

    // A code that opens none of the route's records is the wrong code: nothing
    // is sealed with it, nothing is saved, and sync locks.
    runner.unlock(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    const Vanel another = arrivingVanel(computer, u"Also from there"_qs, 1);
    route->write(from(arriving, SyncRunner::vanelKind, SyncBox(ours)));
    route->write(from(another, SyncRunner::vanelKind, SyncBox(ours)));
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

// A record sealed under another code (a computer that once took a mistyped
// code) alone on the account says nothing of this computer's code: it is let
// in when typed, sync does not lock, the stray is set aside and this
// computer's records go out. Two such records and none that opens refuse it.
TEST_F(SyncRunnerRunTest, ALoneRecordSealedUnderAnotherCodeLocksNobodyOut)
{
    const RecoveryCode ours = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    const SyncBox other(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    computer.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, computer.clock.now()});
    runner.setServerTransport([this](const QString&) { return route; });
    const Vanel stray = arrivingVanel(computer, u"Sealed elsewhere"_qs, 1);
    route->write(from(stray, SyncRunner::vanelKind, other));
    const auto checked = [&] {
        std::optional<std::optional<QString>> refusal;
        runner.check(ours, [&](std::optional<QString> r) { refusal = std::move(r); });
        EXPECT_TRUE(refusal);
        return refusal.value_or(std::nullopt);
    };
    EXPECT_EQ(checked(), std::nullopt);

    runner.unlock(ours);
    const auto outcome = computer.sync(route);
    EXPECT_TRUE(runner.isUnlocked());
    EXPECT_EQ(outcome.status,
              u"Synced. One synced record from another computer could not be read and was set aside."_qs);
    EXPECT_TRUE(computer.repository.syncLedger().keyCheck.has_value());
    EXPECT_EQ(route->server->recordCount(), 1 + computer.repository.syncLedger().agreed.size());

    // On an account of two such records only, a code nothing confirms is refused.
    SyncComputer joining{cloud};
    joining.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, joining.clock.now()});
    auto strays = std::make_shared<FakeSyncTransport>();
    strays->write(from(stray, SyncRunner::vanelKind, other));
    strays->write(from(arrivingVanel(joining, u"Also elsewhere"_qs, 1), SyncRunner::vanelKind, other));
    joining.runner.setServerTransport([strays](const QString&) { return strays; });
    std::optional<std::optional<QString>> refusal;
    joining.runner.check(ours, [&](std::optional<QString> r) { refusal = std::move(r); });
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, message(SyncSealingError::wrongKey));
    joining.runner.unlock(ours);
    EXPECT_EQ(joining.sync(strays).status, wrongCode);
    EXPECT_FALSE(joining.runner.isUnlocked());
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
    tampered.revision += 1;
    route->startCursorAt(30);
    route->write(from(foreign, SyncRunner::vanelKind, SyncBox(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"))));
    route->write(tampered);
    route->write(from(fine, SyncRunner::vanelKind, SyncBox(ours)));
    const auto outcome = computer.sync(route);
    EXPECT_TRUE(runner.isUnlocked());
    EXPECT_EQ(computer.templateOf(fine.id), u"Fine"_qs);
    EXPECT_EQ(computer.templateOf(summary.id), u"Sum this up."_qs);
    EXPECT_FALSE(computer.templateOf(foreign.id));
    // This computer names what it knows; the rest it counts.
    EXPECT_EQ(outcome.status,
              u"Synced. 2 synced records could not be read and were set aside: “Summary” and one from another "
              u"computer."_qs);
    const SyncLedger ledger = computer.repository.syncLedger();
    EXPECT_EQ(ledger.setAside.size(), 2u);
    EXPECT_GE(ledger.cursor, 30);

    // Kept and tried again on every run, named once and counted after.
    const auto again = computer.sync(route);
    EXPECT_EQ(again.status, u"Up to date. 2 synced records are still set aside."_qs);
    EXPECT_EQ(computer.repository.syncLedger().setAside, ledger.setAside);

    // A later write of a record that did not open, readable this time, ends
    // its time aside; an older readable copy would not have.
    Vanel rewritten = foreign;
    rewritten.templateText = u"Sealed with our code now"_qs;
    rewritten.revision = 2;
    route->write(from(rewritten, SyncRunner::vanelKind, SyncBox(ours)));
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
    // A server that takes any revision can hand the older copy on after it.
    route->server->acceptsAnyRevision = true;
    route->writeRaw(mangled);
    EXPECT_NE(computer.sync(route).status, syncedStatus);

    Vanel older = newer;
    older.templateText = u"Older"_qs;
    older.revision = 2;
    const struct {
        const Vanel& arriving;
        std::size_t aside;
    } steps[] = {{older, 1}, {newer, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.arriving.templateText.toStdString());
        route->write(from(step.arriving, SyncRunner::vanelKind, SyncBox(ours)));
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
    ASSERT_TRUE(route->write(from(theirs, SyncRunner::vanelKind, OpenBox())));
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

    // The record not taken is pulled again: the next run meets both sides.
    route->holdsPushes = false;
    const auto next = computer.sync(route);
    EXPECT_EQ(route->pulls[route->pulls.size() - 1], route->pulls[route->pulls.size() - 2]);
    ASSERT_EQ(next.conflicts.size(), 1u);
    EXPECT_EQ(runner.versions(next.conflicts[0])->first.body, u"My newer words"_qs);
    EXPECT_EQ(runner.versions(next.conflicts[0])->second.body, u"Their words"_qs);
}

// However often a record was edited between two syncs, its change goes out one
// above the revision agreed, and is kept here at that revision: the next run
// has nothing more to send.
TEST_F(SyncRunnerRunTest, AChangeGoesOutOneAboveTheAgreedRevisionAndStaysSo)
{
    const Vanel vanel = computer.write(u"Summary"_qs, u"First words"_qs);
    computer.sync(route);
    const qint64 agreed = computer.repository.vanel(vanel.id)->revision;
    for (const char* words : {"Second", "Third", "Fourth"})
        computer.write(u"Summary"_qs, QString::fromLatin1(words), vanel.id);
    ASSERT_EQ(computer.repository.vanel(vanel.id)->revision, agreed + 3);

    EXPECT_EQ(computer.sync(route).status, syncedStatus);
    const auto onServer = SyncEnvelope::decode(JsonWriter::write(*route->server->stored(JsonCodec<QUuid>::text(vanel.id))));
    ASSERT_TRUE(onServer);
    EXPECT_EQ(onServer->revision, agreed + 1);
    EXPECT_EQ(computer.repository.vanel(vanel.id)->revision, agreed + 1);
    EXPECT_EQ(computer.templateOf(vanel.id), u"Fourth"_qs);
    EXPECT_EQ(computer.sync(route).status, upToDate);
}

// Two computers change one record from the same agreed version; the one that
// edited it more often sends its change second. The server takes one change
// at the revision after the agreed one, so the second meets the first as a
// conflict rather than replacing it unseen.
TEST_F(SyncRunnerRunTest, TwoChangesMadeFromOneAgreedRecordMeetWhoeverEditedMore)
{
    SyncComputer other{cloud};
    auto otherRoute = std::make_shared<FakeSyncTransport>(route->server);
    const Vanel shared = computer.write(u"Shared"_qs, u"Agreed words"_qs);
    computer.sync(route);
    other.sync(otherRoute);
    ASSERT_EQ(other.templateOf(shared.id), u"Agreed words"_qs);

    for (const char* words : {"Mine, first", "Mine, second", "Mine, third"})
        computer.write(u"Shared"_qs, QString::fromLatin1(words), shared.id);
    other.write(u"Shared"_qs, u"Theirs"_qs, shared.id);
    // Both pull before either sends.
    route->holdsPulls = otherRoute->holdsPulls = true;
    std::optional<SyncRunner::Outcome> mine;
    std::optional<SyncRunner::Outcome> theirs;
    runner.run(route, [&](SyncRunner::Outcome o) { mine = std::move(o); });
    other.runner.run(otherRoute, [&](SyncRunner::Outcome o) { theirs = std::move(o); });
    route->holdsPulls = otherRoute->holdsPulls = false;
    otherRoute->release();
    route->release();
    ASSERT_TRUE(mine && theirs);

    const auto onMine = computer.sync(route);
    const auto onTheirs = other.sync(otherRoute);
    EXPECT_EQ(computer.templateOf(shared.id), u"Mine, third"_qs);
    EXPECT_EQ(other.templateOf(shared.id), u"Theirs"_qs);
    ASSERT_EQ(onMine.conflicts.size(), 1u);
    EXPECT_EQ(runner.versions(onMine.conflicts[0])->second.body, u"Theirs"_qs);
    EXPECT_TRUE(onTheirs.conflicts.empty());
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
        route->startCursorAt(9);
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
    route->startCursorAt(11);
    route->write(from(arriving, SyncRunner::vanelKind, OpenBox()));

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

    auto held = std::make_shared<FakeSyncTransport>();
    held->holdsPulls = true;
    std::optional<SyncRunner::Outcome> first;
    runner.run(held, [&](SyncRunner::Outcome o) { first = std::move(o); });
    ASSERT_TRUE(runner.isRunning());
    progress.clear();
    const auto second = computer.sync(route);
    EXPECT_EQ(second, SyncRunner::Outcome{});
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(route->pulls.empty());

    held->release();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->status, syncedStatus);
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
    for (const SharedUsage& reading : {older, newer, empty})
        route->write(from(reading, SharedUsage::kind, open));
    computer.sync(route);
    EXPECT_EQ(computer.repository.sharedUsage(), newer);
}

} // namespace
