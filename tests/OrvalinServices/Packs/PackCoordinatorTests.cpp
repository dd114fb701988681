/*
 * Runs PackCoordinator against a scripted catalogue, a repository on a temporary store and a
 * scheduler moved by hand, so no network or real clock takes part. A test follows packs at chosen
 * versions, sets what the catalogue offers, starts a check, then reads the outcome from the
 * repository, the coordinator and the count of change calls. The fake answers inside the call
 * unless it is holding, so a check has normally finished when it returns. Packs must be followed
 * and offered before the check that is to see them.
 */
#include "OrvalinServices/Packs/PackCoordinator.h"

#include "OrvalinCore/Repository/VanelRepository.h"

#include "tests/OrvalinServices/Packs/FakePackCatalogue.h"
#include "tests/Support/LogLines.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Failure = PackCatalogue::Failure;

// A check that answered, with no message.
const std::optional<std::optional<QString>> answeredNothing{std::in_place, std::nullopt};

PackSummary summary(const QString& id, const QString& name, qint64 version)
{
    return {id, name, name + QStringLiteral(" prompts"), QStringLiteral("star"), version, 2,
            QDateTime(QDate(2026, 11, 1), QTime(), Qt::UTC)};
}

// Builds the full pack behind a summary, with as many entries as its count says. Entry ids are the
// pack id plus an index, so writing with count 2 gets writing0 and writing1.
Pack pack(const PackSummary& row)
{
    Pack made{row.id, row.name, row.summary, row.iconSystemName, row.version, row.updatedAt, {}};
    for (int i = 0; i < row.count; ++i) {
        const QString id = row.id + QString::number(i);
        made.entries.push_back({id, id, QStringLiteral("star"), QStringLiteral("Do {{selection}}")});
    }
    return made;
}

// Members are destroyed in reverse order of declaration, so the coordinator goes before the
// scheduler and repository it works with, and the repository before its store.
class PackCoordinatorTest : public ::testing::Test {
protected:
    PackCoordinatorTest()
    {
        // Pins the locale so that text expected word for word, such as the list in a notice, does
        // not depend on the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto service = std::make_unique<FakePackCatalogue>();
        // Taken before the move: from then on the coordinator owns the fake, and this pointer is
        // good only until the coordinator is destroyed.
        catalogue = service.get();
        coordinator = std::make_unique<PackCoordinator>(repository, std::move(service), scheduler);
        coordinator->onChanged = [this] { ++changes; };
    }
    ~PackCoordinatorTest() override { QLocale::setDefault(QLocale::c()); }

    // Follows the pack at this version, as an earlier install left it.
    void follow(const PackSummary& row, qint64 installed)
    {
        // Lowers only the version and writes straight to the repository, so the pack counts
        // neither as a change nor as arrived.
        PackSummary older = row;
        older.version = installed;
        repository.apply(pack(older));
    }

    // Without packs, a request for an id that has no answer of its own gets notFound. A later
    // offer replaces the packs it names, as when writing goes from 3 to 4, and leaves other pack
    // answers in place.
    void offer(const std::vector<PackSummary>& rows, bool withPacks = true)
    {
        catalogue->catalogAnswer = rows;
        if (withPacks) {
            for (const PackSummary& row : rows)
                catalogue->packAnswers.insert_or_assign(row.id, pack(row));
        }
    }

    // The answer of one check; nothing when it has not answered.
    std::optional<std::optional<QString>> check()
    {
        // The callback refers to this local, so it has to run before the method returns. A check
        // that the catalogue will hold back needs its own callback over a variable that lives
        // longer.
        std::optional<std::optional<QString>> answer;
        coordinator->check(true, [&](std::optional<QString> message) { answer = std::move(message); });
        return answer;
    }

    qint64 installed(const QString& packID) const
    {
        const auto subscription = repository.subscriptionToPack(packID);
        return subscription ? subscription->installedVersion : -1;
    }

    std::optional<QString> recordedError(const QString& packID) const
    {
        // Nothing is the answer both for no subscription and for no error; installed() tells the
        // two apart.
        const auto subscription = repository.subscriptionToPack(packID);
        return subscription ? subscription->lastError : std::nullopt;
    }

    TemporaryStore t;
    VanelRepository repository{t.store};
    ManualScheduler scheduler;
    FakePackCatalogue* catalogue = nullptr;
    std::unique_ptr<PackCoordinator> coordinator;
    int changes = 0;

    const PackSummary writing = summary(QStringLiteral("writing"), QStringLiteral("Writing"), 3);
    const PackSummary review = summary(QStringLiteral("review"), QStringLiteral("Code review"), 2);
    const PackSummary retired = summary(QStringLiteral("retired"), QStringLiteral("Retired"), 9);
};

// Puts three cases into one check: writing goes from 1 to 3, review is already at 2, and retired
// is followed but not offered. The last keeps version 1 and gets no error, since absence from the
// list is not a failure.
TEST_F(PackCoordinatorTest, UpdatesOnlyFollowedPacksThatTheCatalogueHasNewer)
{
    follow(writing, 1);
    follow(review, 2);
    follow(retired, 1);
    offer({writing, review});

    EXPECT_EQ(check(), answeredNothing);

    EXPECT_EQ(catalogue->asked, (std::vector<QString>{FakePackCatalogue::catalogAsked, QStringLiteral("writing")}));
    EXPECT_EQ(installed(QStringLiteral("writing")), 3);
    EXPECT_EQ(installed(QStringLiteral("review")), 2);
    EXPECT_EQ(installed(QStringLiteral("retired")), 1);
    EXPECT_EQ(recordedError(QStringLiteral("retired")), std::nullopt);
    EXPECT_EQ(coordinator->arrived(), QStringList{QStringLiteral("Writing")});
    EXPECT_EQ(coordinator->catalog(), (std::vector<PackSummary>{writing, review}));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(coordinator->isChecking());
}

TEST_F(PackCoordinatorTest, ACatalogueFailureChangesNothing)
{
    follow(writing, 1);
    offer({writing});
    check();
    // No pack has this name, so finding it later shows that the list was kept and not built again.
    coordinator->setArrived({QStringLiteral("Earlier")});
    changes = 0;
    catalogue->asked.clear();
    catalogue->catalogAnswer = Failure::offline;

    EXPECT_EQ(check(), std::optional<QString>(QStringLiteral("We could not reach packs.test.")));

    EXPECT_EQ(catalogue->asked, std::vector<QString>{FakePackCatalogue::catalogAsked});
    EXPECT_EQ(coordinator->catalog(), std::vector<PackSummary>{writing});
    EXPECT_EQ(coordinator->arrived(), QStringList{QStringLiteral("Earlier")});
    EXPECT_EQ(recordedError(QStringLiteral("writing")), std::nullopt);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(coordinator->isChecking());
}

// writing is set up as damaged, and review has no answer, which the fake turns into notFound. Both
// are tried in one check; the callback gets the message of review, the later one.
TEST_F(PackCoordinatorTest, EachFailedPackKeepsItsOwnErrorAndTheLastIsAnswered)
{
    follow(writing, 1);
    follow(review, 1);
    offer({writing, review}, false);
    catalogue->packAnswers.insert_or_assign(QStringLiteral("writing"), Failure::malformed);

    EXPECT_EQ(check(), std::optional<QString>(QStringLiteral("That pack has been retired.")));

    EXPECT_EQ(recordedError(QStringLiteral("writing")),
              QStringLiteral("That pack arrived damaged. We will look into it."));
    EXPECT_EQ(recordedError(QStringLiteral("review")), QStringLiteral("That pack has been retired."));
    EXPECT_EQ(installed(QStringLiteral("writing")), 1);
    EXPECT_TRUE(coordinator->arrived().isEmpty());
    // Two packs failed, yet the check announces one change.
    EXPECT_EQ(changes, 1);
    const std::vector<PackStatus> rows = coordinator->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].status(), QStringLiteral("We could not get the latest update. That pack arrived damaged. "
                                               "We will look into it."));
}

// A failure the store cannot record is still the check's answer and the pack's
// status; the log says it was not saved, and the next write of the file
// carries it.
TEST_F(PackCoordinatorTest, AFailureTheStoreCannotRecordIsStillAnsweredAndShown)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    follow(writing, 1);
    offer({writing, review}, false);
    catalogue->packAnswers.insert_or_assign(QStringLiteral("writing"), Failure::malformed);
    catalogue->packAnswers.insert_or_assign(QStringLiteral("review"), pack(review));
    const QString damaged = QStringLiteral("That pack arrived damaged. We will look into it.");
    LogLines log;
    // Reads the stored list and not the repository's memory. The text for an absent subscription
    // keeps that case from passing as one without an error; front() relies on writing staying
    // first after review is added.
    const auto storedError = [this]() -> std::optional<QString> {
        const auto stored = t.store.load<std::vector<PackSubscription>>(QStringLiteral("subscriptions"));
        if (!stored || stored->empty())
            return QStringLiteral("no subscription stored");
        return stored->front().lastError;
    };

    {
        ReadOnlyFolder readOnly(t.folder.path());
        EXPECT_EQ(check(), std::optional<QString>(damaged));
    }
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("[orvalin] pack_check_not_saved")});
    EXPECT_EQ(recordedError(QStringLiteral("writing")), damaged);
    EXPECT_EQ(coordinator->rows().front().status(),
              QStringLiteral("We could not get the latest update. ") + damaged);
    EXPECT_EQ(storedError(), std::nullopt);

    // This write saves the whole list, so it takes along the error that was only in memory.
    coordinator->subscribe(review);
    EXPECT_EQ(installed(QStringLiteral("review")), 2);
    EXPECT_EQ(storedError(), damaged);
}

TEST_F(PackCoordinatorTest, ACheckWhileOneWaitsAnswersAtOnceAndFetchesNothing)
{
    follow(writing, 1);
    offer({writing});
    catalogue->holding = true;
    bool firstAnswered = false;
    coordinator->check(false, [&](std::optional<QString>) { firstAnswered = true; });

    EXPECT_EQ(check(), answeredNothing);
    EXPECT_TRUE(coordinator->isChecking());
    EXPECT_EQ(catalogue->asked, std::vector<QString>{FakePackCatalogue::catalogAsked});

    // Answering the list leads to a request for writing. Holding is already off by then, so the
    // pack is answered within this same call.
    catalogue->release();
    EXPECT_TRUE(firstAnswered);
    EXPECT_FALSE(coordinator->isChecking());
    EXPECT_EQ(installed(QStringLiteral("writing")), 3);
}

TEST_F(PackCoordinatorTest, APackThatUpdatesTwiceArrivesOnce)
{
    follow(writing, 1);
    follow(review, 1);
    offer({writing, review});
    check();
    PackSummary newer = writing;
    newer.version = 4;
    // Offers writing alone at version 4. Its name is already in the list, so it keeps its place
    // before Code review and is not added again.
    offer({newer});
    check();

    EXPECT_EQ(installed(QStringLiteral("writing")), 4);
    EXPECT_EQ(coordinator->arrived(), (QStringList{QStringLiteral("Writing"), QStringLiteral("Code review")}));
    EXPECT_EQ(coordinator->arrivedNotice(), QStringLiteral("New prompts arrived in Writing and Code review."));
}

TEST_F(PackCoordinatorTest, TheNoticeNamesTheArrivedPacksAsAList)
{
    const std::vector<std::pair<QStringList, std::optional<QString>>> cases{
        {{}, std::nullopt},
        {{QStringLiteral("Writing")}, QStringLiteral("New prompts arrived in Writing.")},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         QStringLiteral("New prompts arrived in A, B, and C.")},
    };
    for (const auto& [names, notice] : cases) {
        coordinator->setArrived(names);
        EXPECT_EQ(coordinator->arrivedNotice(), notice);
    }
}

// Rows take the catalogue's order: writing comes first without a subscription, then review, whose
// installed version 2 equals the one offered.
TEST_F(PackCoordinatorTest, RowsJoinTheCatalogueWithLiveSubscriptions)
{
    EXPECT_TRUE(coordinator->rows().empty());
    follow(review, 2);
    offer({writing, review});
    check();
    repository.unsubscribeFromPack(QStringLiteral("writing"));

    const std::vector<PackStatus> rows = coordinator->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].pack, writing);
    EXPECT_FALSE(rows[0].isInstalled());
    EXPECT_EQ(rows[1].pack, review);
    ASSERT_TRUE(rows[1].isInstalled());
    EXPECT_EQ(rows[1].subscription->installedVersion, 2);
    EXPECT_EQ(rows[1].status(), QStringLiteral("Up to date."));
}

// A failed request leaves no subscription and announces nothing. A pack the user subscribes to is
// installed without counting as arrived.
TEST_F(PackCoordinatorTest, SubscribingInstallsThePackOrChangesNothing)
{
    offer({writing});
    catalogue->packAnswers.insert_or_assign(QStringLiteral("review"), Failure::offline);
    std::vector<std::optional<QString>> answers;
    const auto record = [&](std::optional<QString> message) { answers.push_back(std::move(message)); };

    coordinator->subscribe(review, record);
    EXPECT_EQ(installed(QStringLiteral("review")), -1);
    EXPECT_EQ(changes, 0);

    coordinator->subscribe(writing, record);
    EXPECT_EQ(installed(QStringLiteral("writing")), 3);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(coordinator->arrived().isEmpty());
    EXPECT_EQ(answers, (std::vector<std::optional<QString>>{QStringLiteral("We could not reach packs.test."),
                                                             std::nullopt}));
}

TEST_F(PackCoordinatorTest, StartingChecksNowAndThenDaily)
{
    offer({writing});
    coordinator->start();
    // No pack is followed, so a check makes one request and this number counts the checks.
    EXPECT_EQ(catalogue->asked.size(), 1u);
    EXPECT_EQ(coordinator->catalog().size(), 1u);

    scheduler.advance(PackCoordinator::checkInterval - std::chrono::seconds(1));
    EXPECT_EQ(catalogue->asked.size(), 1u);
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(catalogue->asked.size(), 2u);

    // A second start replaces the daily timer instead of adding one.
    coordinator->start();
    EXPECT_EQ(catalogue->asked.size(), 3u);
    // Two intervals take the count from 3 to 5; with the first timer still running it would reach
    // 7.
    scheduler.advance(PackCoordinator::checkInterval * 2);
    EXPECT_EQ(catalogue->asked.size(), 5u);
}

TEST_F(PackCoordinatorTest, AnswersAfterTheCoordinatorIsGoneAreDropped)
{
    follow(writing, 1);
    offer({writing});
    catalogue->holding = true;
    bool answered = false;
    coordinator->start();
    coordinator->subscribe(writing, [&](std::optional<QString>) { answered = true; });
    // The held answers outlive the fake, which goes with its coordinator.
    std::vector<std::function<void()>> late = std::move(catalogue->held);
    // One is the list asked for by start(), the other the pack asked for by subscribe().
    ASSERT_EQ(late.size(), 2u);
    coordinator.reset();

    for (const auto& answer : late)
        answer();
    // Lets the time of two daily checks pass, as the timer set by start() must not reach the
    // destroyed coordinator.
    scheduler.advance(PackCoordinator::checkInterval * 2);
    EXPECT_FALSE(answered);
    EXPECT_EQ(installed(QStringLiteral("writing")), 1);
}

} // namespace
