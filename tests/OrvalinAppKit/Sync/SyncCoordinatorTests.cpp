/*
 * Drives SyncCoordinator through runs, failures and conflicts, with a clock and a timer moved by
 * hand. Most tests use the folder route, a fake key-value store switched on in the settings, where
 * a run has ended by the time run() returns. Others sign in with a fake server transport that can
 * hold or fail its pulls. The fixture's callbacks note what the coordinator reports, and the tests
 * compare those notes with its state. One test watches a real folder and needs the event loop, and
 * the last puts the settings side and the conflict window on top.
 */
#include "OrvalinAppKit/Sync/SyncCoordinator.h"

#include "OrvalinAppKit/Settings/SyncCoordinatorSide.h"
#include "OrvalinAppKit/Sync/ConflictWindowController.h"

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SyncCoordinatorTest : public ::testing::Test {
protected:
    ManualClock clock;
    TemporaryStore temporary;
    VanelRepository repository{temporary.store, clock};
    // Shared by the coordinator and by the pushes that play another device, so a run pulls what
    // those pushes wrote.
    std::shared_ptr<FakeCloudKeyValueStore> cloud = std::make_shared<FakeCloudKeyValueStore>();
    ManualScheduler scheduler;
    // Declared after the repository, store, scheduler and clock because members are built in order
    // of declaration and this one is made from them.
    SyncCoordinator coordinator{repository, cloud, scheduler, clock};

    // Each state the account screen is told of: a progress, or the status once none runs.
    QStringList told;
    // These three count the calls of the callbacks set in SetUp; an expected 0 means the
    // coordinator kept quiet.
    int changed = 0;
    int asked = 0;
    int answered = 0;

    void SetUp() override
    {
        coordinator.setOnStatusChanged([this] {
            // Progress wins over the status: 10 is noted as "10" even if an old status still
            // stands, and "-" means there is neither.
            told << (coordinator.progress() ? QString::number(*coordinator.progress())
                                            : coordinator.status().value_or(u"-"_qs));
        });
        coordinator.onChanged = [this] { ++changed; };
        coordinator.onNeedsAnAnswer = [this] { ++asked; };
        coordinator.onAnswered = [this] { ++answered; };
    }

    void syncThroughTheFolder(bool on = true)
    {
        // Changes a copy of the current settings, so the other settings stay as they were.
        Settings settings = repository.settings();
        settings.iCloudSyncEnabled = on;
        repository.update(settings);
    }

    void signInWith(std::shared_ptr<SyncTransport> transport)
    {
        repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"token"_qs, clock.now()});
        coordinator.unlock(recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
        // The token is ignored and the same transport is handed out each time, so a test can count
        // its pulls over several runs.
        coordinator.runner().setServerTransport([transport](const QString&) { return transport; });
    }

    static ConflictModel::Twins twinPage()
    {
        // One row is enough to make a page that stays when the conflict pages go.
        ConflictModel::Twins twins;
        twins.rows.push_back(ConflictModel::Twins::Row{QUuid::createUuid(), u"Summary"_qs, {}, 2, {}});
        return twins;
    }

    // A vanel edited here and, differently, on another device that already wrote it to the folder.
    QUuid editedOnBothSides()
    {
        syncThroughTheFolder();
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.boardID = repository.defaultBoard().id;
        vanel.name = u"Summary"_qs;
        vanel.templateText = u"Mine"_qs;
        repository.upsert(vanel, true);
        // Read back after the save, so the other device's version has the same id and whatever the
        // save filled in, and differs only in its text.
        Vanel theirs = *repository.vanel(vanel.id);
        theirs.templateText = u"Theirs"_qs;
        // Written straight to the store, past the coordinator. No run has seen either version yet,
        // so the next one finds two texts and no agreed one.
        KeyValueSyncTransport(cloud).push({SyncEnvelope::seal(u"vanel"_qs, theirs, OpenBox()).value()},
                                          [](SyncResult<SyncTransport::Pushed>) {});
        return vanel.id;
    }
};

TEST_F(SyncCoordinatorTest, TheTimerRunsOnlyWhileARouteIsSet)
{
    syncThroughTheFolder(false);
    scheduler.advance(SyncCoordinator::interval);
    EXPECT_TRUE(told.isEmpty());

    syncThroughTheFolder();
    scheduler.advance(SyncCoordinator::interval);
    // One run and no more, since a second would add another "0". The status is told last, after
    // the progress is gone.
    EXPECT_EQ(told, (QStringList{u"0"_qs, u"10"_qs, u"40"_qs, u"55"_qs, u"75"_qs, u"85"_qs, u"100"_qs,
                                 u"Synced."_qs}));
    EXPECT_EQ(coordinator.progress(), std::nullopt);
    EXPECT_FALSE(cloud->keys().isEmpty());
}

TEST_F(SyncCoordinatorTest, AChangeOnAnotherDeviceRunsEvenWithoutARouteAndClearsTheStatus)
{
    syncThroughTheFolder();
    coordinator.run();
    EXPECT_EQ(coordinator.status(), u"Synced."_qs);

    syncThroughTheFolder(false);
    told.clear();
    coordinator.cloudChangedExternally();
    // The "0" shows that a run began; with no route it ends without further steps and the old
    // "Synced." is dropped.
    EXPECT_EQ(told, (QStringList{u"0"_qs, u"-"_qs}));
    EXPECT_EQ(coordinator.status(), std::nullopt);
}

TEST_F(SyncCoordinatorTest, RunsAskedForWhileOneIsInFlightMakeOneMoreRunAfterIt)
{
    auto held = std::make_shared<FakeSyncTransport>();
    // The pull stays unanswered until release(), which keeps the first run in flight while others
    // are asked for.
    held->holdsPulls = true;
    signInWith(held);
    coordinator.run();
    ASSERT_EQ(held->pulls.size(), 1u);
    const QStringList before = told;
    coordinator.run();
    coordinator.cloudChangedExternally();
    EXPECT_EQ(told, before);
    EXPECT_EQ(held->pulls.size(), 1u);

    // The stuck exchange ends (its deadline passed); the runs asked for meanwhile follow as one.
    held->pullFailure = SyncFailure::ofRoute(u"Could not reach the sync server."_qs);
    // Set before the release so that the held pull ends in a failure: the waiting run has to
    // follow a failed run too.
    held->release();
    EXPECT_EQ(held->pulls.size(), 2u);
    held->pullFailure.reset();
    held->release();
    EXPECT_EQ(coordinator.status(), u"Synced."_qs);
    EXPECT_EQ(coordinator.progress(), std::nullopt);
    // Two requests came in during the first run, yet the total is 2 pulls and not 3, because they
    // were merged.
    EXPECT_EQ(held->pulls.size(), 2u) << "no further run was asked for";
}

TEST_F(SyncCoordinatorTest, AFailedRunLeavesItsReasonAsTheStatus)
{
    auto failing = std::make_shared<FakeSyncTransport>();
    failing->pullFailure = SyncFailure::ofRoute(u"You have been signed out. Sign in again to carry on."_qs);
    signInWith(failing);
    coordinator.run();
    EXPECT_EQ(coordinator.status(), u"You have been signed out. Sign in again to carry on."_qs);
    EXPECT_EQ(coordinator.progress(), std::nullopt);
    // The run failed at its pull, so it brought nothing in and has no change to report.
    EXPECT_EQ(changed, 0);
}

TEST_F(SyncCoordinatorTest, ConflictsAreAskedAndTheAnswerIsKeptAndSent)
{
    const QUuid id = editedOnBothSides();
    coordinator.run();
    EXPECT_EQ(coordinator.status(), u"Waiting on you."_qs);
    EXPECT_EQ(asked, 1);
    // Nothing is taken over while the question is open, so no change is reported yet.
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(coordinator.conflicts().items().size(), 1u);
    // A reference into the model's own list, which onKeep empties; it must not be used after that
    // call.
    const ConflictModel::Item& item = coordinator.conflicts().items()[0];
    EXPECT_EQ(item.id, id);
    EXPECT_EQ(item.kind, u"vanel"_qs);
    EXPECT_EQ(item.mine.body, u"Mine"_qs);
    EXPECT_EQ(item.mine.where_, u"On this computer"_qs);
    EXPECT_EQ(item.theirs.body, u"Theirs"_qs);
    EXPECT_EQ(item.theirs.where_, u"On your other device"_qs);
    EXPECT_EQ(coordinator.conflicts().page(), 0);

    // The flag says whether this computer's version is kept: false takes the other one, so the
    // text becomes "Theirs".
    coordinator.conflicts().onKeep({{id, false}});
    EXPECT_TRUE(coordinator.conflicts().items().empty());
    EXPECT_EQ(answered, 1);
    // At least one, not exactly one: the answer is applied and then sent by a run, and the test
    // leaves open how many reports that makes.
    EXPECT_GE(changed, 1);
    EXPECT_EQ(repository.vanel(id)->templateText, u"Theirs"_qs);
    // The answer is sent at once, and the next run finds both sides agreed.
    EXPECT_EQ(coordinator.status(), u"Synced."_qs);
    coordinator.run();
    EXPECT_EQ(coordinator.status(), u"Up to date."_qs);
}

TEST_F(SyncCoordinatorTest, AnsweringWhileTheTwinPageStaysDoesNotCloseTheWindow)
{
    const QUuid id = editedOnBothSides();
    coordinator.run();
    coordinator.conflicts().setTwins(twinPage());
    coordinator.conflicts().onKeep({{id, true}});
    // The twin page is still there to be dealt with, so the callback for a finished window must
    // not fire.
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(coordinator.conflicts().pageCount(), 1);
}

TEST_F(SyncCoordinatorTest, PuttingOffOrLockingDropsTheConflictPagesOnly)
{
    const QUuid id = editedOnBothSides();
    coordinator.run();
    // A copy taken before the answer is put off. The ledger must come out equal, or the next run
    // could take the conflict for settled; the run below has to ask again.
    const SyncLedger held = repository.iCloudSyncLedger();
    coordinator.conflicts().onLater();
    EXPECT_TRUE(coordinator.conflicts().items().empty());
    EXPECT_TRUE(coordinator.runner().pending().empty());
    EXPECT_EQ(repository.iCloudSyncLedger(), held);
    EXPECT_EQ(repository.vanel(id)->templateText, u"Mine"_qs);

    coordinator.run();
    ASSERT_EQ(coordinator.conflicts().items().size(), 1u);
    coordinator.conflicts().setTwins(twinPage());
    told.clear();
    coordinator.lock();
    EXPECT_TRUE(coordinator.conflicts().items().empty());
    EXPECT_TRUE(coordinator.conflicts().twins().has_value());
    EXPECT_FALSE(coordinator.isUnlocked());
    // Locking drops the conflict pages without telling the status callback.
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(SyncCoordinatorTest, UnlockingClearsTheStatusAndStartsNothing)
{
    syncThroughTheFolder();
    // Leaves a status behind, so that there is something for the unlocking to clear.
    coordinator.run();
    told.clear();
    coordinator.unlock(recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
    EXPECT_EQ(coordinator.status(), std::nullopt);
    EXPECT_TRUE(coordinator.isUnlocked());
    EXPECT_EQ(coordinator.recoveryCode(), recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
    // Empty means that no run began and that the clearing of the status was not announced either.
    EXPECT_TRUE(told.isEmpty());
}

// The sync folder as the user's file-sync tool keeps it: another computer's
// writes arrive there while this one runs.
TEST(SyncCoordinatorFolderTest, AnotherComputersWritesInTheSyncFolderStartARunAndItsOwnDoNot)
{
    ManualClock clock;
    TemporaryStore temporary;
    TemporaryFolder shared;
    VanelRepository repository{temporary.store, clock};
    Settings settings = repository.settings();
    settings.iCloudSyncEnabled = true;
    repository.update(settings);
    ManualScheduler scheduler;
    SyncCoordinator coordinator{repository, std::make_shared<FolderKeyValueStore>(shared.path()), scheduler, clock};
    coordinator.watchSyncFolder(shared.path());
    int runs = 0;
    coordinator.setOnStatusChanged([&] {
        // A run tells progress 0 once, at its start, so counting the zeros counts the runs.
        if (coordinator.progress() == 0)
            ++runs;
    });
    // Lets the folder's notices arrive and the quiet period pass.
    const auto settle = [&] {
        // The order matters: real time has to pass first for the folder's notices to arrive, and
        // only then can the hand-moved timer end the quiet period they began.
        waitUntil([] { return false; }, std::chrono::milliseconds(300));
        scheduler.advance(StoreWatcher::quietPeriod);
    };

    coordinator.run();
    ASSERT_EQ(coordinator.status(), u"Synced."_qs);
    settle();
    // Still the first run: what it wrote into the folder itself did not start another.
    EXPECT_EQ(runs, 1);

    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = u"From afar"_qs;
    // This vanel does not go through a repository, so its revision and dates are set by hand.
    vanel.revision = 1;
    vanel.createdAt = vanel.updatedAt = clock.now();
    // A second store object over the same path plays the other computer; the coordinator can learn
    // of the write only through the folder.
    KeyValueSyncTransport(std::make_shared<FolderKeyValueStore>(shared.path()))
        .push({SyncEnvelope::seal(u"vanel"_qs, vanel, OpenBox()).value()}, [](SyncResult<SyncTransport::Pushed>) {});
    settle();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(repository.vanel(vanel.id).has_value());
}

} // namespace

// The settings window hears the coordinator through its side, and its own
// step after "later" runs once the conflicts are put off.
TEST_F(SyncCoordinatorTest, TheSettingsSideForwardsTheCoordinatorAndPutsOffFirst)
{
    ConflictWindowController window(coordinator.conflicts());
    SyncCoordinatorSide side(coordinator, window);
    QStringList heard;
    side.onNeedsAnAnswer = [&] {
        heard << u"asked"_qs;
        side.showConflictWindow();
    };
    side.onChanged = [&] { heard << u"changed"_qs; };
    // The handler the side came with is captured before it is replaced, and it is what puts the
    // conflicts off. Called first, it leaves "0 left" for the note; without it the conflicts would
    // still be pending.
    side.onLater = [&, earlier = side.onLater] {
        earlier();
        heard << u"later, %1 left"_qs.arg(coordinator.conflicts().items().size());
        side.closeConflictWindow();
    };

    syncThroughTheFolder(false);
    EXPECT_FALSE(side.hasRoute());
    // This also switches the folder on again, which is why the side has a route on the next line.
    const QUuid id = editedOnBothSides();
    ASSERT_TRUE(side.hasRoute());
    side.run();
    ASSERT_NE(window.window(), nullptr);
    EXPECT_TRUE(window.window()->isVisible());
    coordinator.conflicts().onLater();
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_TRUE(coordinator.runner().pending().empty());

    // The conflict was only put off, so this run asks a second time, and now it is answered with
    // the other version.
    side.run();
    coordinator.conflicts().onKeep({{id, false}});
    EXPECT_EQ(heard, (QStringList{u"asked"_qs, u"later, 0 left"_qs, u"asked"_qs, u"changed"_qs}));
    // The side has taken the place of the callback from SetUp, so the change is in the side's
    // notes and the fixture's count stays at 0.
    EXPECT_EQ(changed, 0);
}
