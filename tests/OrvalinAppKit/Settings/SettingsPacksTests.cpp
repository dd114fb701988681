/*
 * Runs the settings window's pack actions through PackCoordinatorSide into a real PackCoordinator,
 * with only the catalogue faked. A test prepares the catalogue with offer(), fires a callback of
 * PreferencesModel and reads the rows, notice and error that come back on the same model. While
 * the catalogue is holding, its answers wait for release(), which makes the busy state visible.
 * Questions get the current value of answer, and settingsChanged counts the controller's reports
 * of a change.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/OrvalinServices/Packs/FakePackCatalogue.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Failure = PackCatalogue::Failure;

const QString latest = QStringLiteral("You have the latest prompts.");

// Only the version varies: the tests use 1 for a pack already followed and 3 for what the
// catalogue offers. The count of 12 is just a figure in the listing, as pack() carries a single
// prompt.
PackSummary summary(qint64 version)
{
    return {QStringLiteral("writing"), QStringLiteral("Writing"), QStringLiteral("Sharper prose"),
            QStringLiteral("pencil"), version, 12, QDateTime(QDate(2026, 11, 1), QTime(), Qt::UTC)};
}

// Identity, version and date are copied from the row, so the listing and the fetched pack agree.
Pack pack(const PackSummary& row)
{
    return {row.id, row.name, row.summary, row.iconSystemName, row.version, row.updatedAt,
            {{QStringLiteral("w1"), QStringLiteral("Tighten"), QStringLiteral("scissors"), QStringLiteral("{{selection}}")}}};
}

// The settings window's pack actions over the real coordinator, through the
// side the app gives the window, with a catalogue the test answers.
struct SettingsPacksTest : ::testing::Test, SettingsDesk {
    SettingsPacksTest()
    {
        // The default locale holds for the whole process and the tests compare English texts, so
        // it is set before the objects are built and put back to C in the destructor.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto service = std::make_unique<FakePackCatalogue>();
        // The raw pointer is taken before ownership moves into the coordinator, and is good only
        // while the coordinator lives.
        catalogue = service.get();
        coordinator.emplace(repository, std::move(service), scheduler);
        side.emplace(*coordinator, repository);
        make();
    }
    ~SettingsPacksTest() override
    {
        // The controller holds a pointer to the side, and the side works on the coordinator, so
        // they go in that order.
        controller.reset();
        side.reset();
        QLocale::setDefault(QLocale::c());
    }

    void make()
    {
        controller.reset();
        VanelEditorServices editor{DocumentReader(), keys, network, onDeviceModel, applications, {}};
        controller.emplace(MainWindowController::Services{services(), editor, clipboard, scheduler, defaults},
                           MainWindowController::Sides{&*side});
        controller->ask = [this](const SettingsQuestion& question) {
            questions.push_back(question);
            // Read at the moment of asking, so a test can change the answer between two actions on
            // one controller.
            return answer;
        };
        controller->onSettingsChanged = [this] { ++settingsChanged; };
    }
    PreferencesModel& model() const { return controller->model(); }

    // Sets both the listing and the content behind it. Nothing is fetched until a check or an add,
    // and a second offer of the same id replaces the first.
    void offer(const PackSummary& row)
    {
        catalogue->catalogAnswer = std::vector<PackSummary>{row};
        catalogue->packAnswers.insert_or_assign(row.id, pack(row));
    }

    FakeInstalledApplications applications;
    QNetworkAccessManager network;
    FakeClipboard clipboard;
    ManualScheduler scheduler;
    QSettings defaults{home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    FakePackCatalogue* catalogue = nullptr;
    std::optional<PackCoordinator> coordinator;
    std::optional<PackCoordinatorSide> side;
    std::optional<MainWindowController> controller;
    std::vector<SettingsQuestion> questions;
    // An index into the question's buttons; -1 means it was closed without choosing one.
    int answer = -1;
    int settingsChanged = 0;
};

TEST_F(SettingsPacksTest, AddIsBusyUntilThePackIsInstalledThenShowsItsRow)
{
    offer(summary(3));
    // This check is answered at once because holding starts only afterwards, so just the fetch of
    // the add is kept waiting.
    model().onRefreshPacks();
    catalogue->holding = true;
    // Changes counted during the refresh would blur the count for the add.
    settingsChanged = 0;

    model().onSubscribePack(summary(3));
    EXPECT_TRUE(model().packsAreLoading());
    EXPECT_EQ(settingsChanged, 0);

    catalogue->release();
    EXPECT_FALSE(model().packsAreLoading());
    EXPECT_EQ(model().packsError(), std::nullopt);
    ASSERT_EQ(model().packs().size(), 1u);
    EXPECT_TRUE(model().packs()[0].isInstalled());
    EXPECT_EQ(model().packs()[0].status(), QStringLiteral("Up to date."));
    EXPECT_EQ(settingsChanged, 1);
    EXPECT_EQ(model().packs()[0].subscription->installedVersion, 3) << "the rows come from the coordinator";
}

TEST_F(SettingsPacksTest, AFailedAddShowsTheMessageAndInstallsNothing)
{
    // The failure is set for the pack itself, so the add fails when it fetches the content. With
    // nothing held, the answer is in before the callback returns.
    catalogue->packAnswers.insert_or_assign(QStringLiteral("writing"), Failure::notFound);
    settingsChanged = 0;
    model().onSubscribePack(summary(3));
    EXPECT_FALSE(model().packsAreLoading());
    EXPECT_EQ(model().packsError(), QStringLiteral("That pack has been retired."));
    EXPECT_FALSE(repository.subscriptionToPack(QStringLiteral("writing")));
    EXPECT_EQ(settingsChanged, 0);
}

TEST_F(SettingsPacksTest, RemoveAsksFirstAndKeepChangesNothing)
{
    offer(summary(3));
    model().onRefreshPacks();
    model().onSubscribePack(summary(3));
    // Planted to show that a removal leaves an error from elsewhere alone; it is checked again at
    // the end.
    model().setPacksError(QStringLiteral("older error"));
    settingsChanged = 0;

    // Index 1 is Keep, so the subscription stays and no change is reported.
    answer = 1;
    model().onUnsubscribePack(summary(3));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, QStringLiteral("Remove Writing?"));
    EXPECT_EQ(questions[0].informative, QStringLiteral("The 12 prompts from Writing go too. Prompts you wrote stay "
                                                       "where they are. You can add Writing back later."));
    EXPECT_EQ(questions[0].buttons, (QStringList{QStringLiteral("Remove"), QStringLiteral("Keep")}))
        << "Remove comes first and is the default";
    EXPECT_TRUE(repository.subscriptionToPack(QStringLiteral("writing")));
    EXPECT_EQ(settingsChanged, 0);

    answer = -1;
    model().onUnsubscribePack(summary(3));
    EXPECT_TRUE(repository.subscriptionToPack(QStringLiteral("writing"))) << "closing the alert keeps the pack";

    answer = 0;
    model().onUnsubscribePack(summary(3));
    EXPECT_FALSE(repository.subscriptionToPack(QStringLiteral("writing")));
    // The row stays after the removal, now as a pack that can be added, because the catalogue
    // still lists it.
    ASSERT_EQ(model().packs().size(), 1u);
    EXPECT_FALSE(model().packs()[0].isInstalled());
    EXPECT_EQ(model().packsError(), QStringLiteral("older error"));
    EXPECT_FALSE(model().packsAreLoading());
    // Of the three questions only the one answered with Remove counts as a change.
    EXPECT_EQ(settingsChanged, 1);
}

TEST_F(SettingsPacksTest, ACheckSetsTheNoticeAndErrorFromItsOutcome)
{
    struct Case {
        const char* name;
        bool followsOlder;
        bool catalogueFails;
        // An empty optional expects the older notice to be cleared, not kept.
        std::optional<QString> notice;
        std::optional<QString> error;
    };
    const std::vector<Case> cases{
        {"nothing new", false, false, latest, std::nullopt},
        {"a newer followed pack", true, false, QStringLiteral("New prompts arrived in Writing."), std::nullopt},
        {"a failed check clears an older notice", false, true, std::nullopt,
         QStringLiteral("We could not reach packs.test.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one coordinator, so arrivals of an earlier case must not leak into this
        // one.
        coordinator->setArrived({});
        // With version 1 followed and version 3 offered below, the check finds newer prompts;
        // without it the same offer brings no arrival.
        if (c.followsOlder)
            repository.apply(pack(summary(1)));
        offer(summary(3));
        // Has to follow offer(), which would otherwise overwrite the failure with a listing.
        if (c.catalogueFails)
            catalogue->catalogAnswer = Failure::offline;
        model().setPacksNotice(QStringLiteral("older notice"));
        catalogue->holding = true;

        model().onRefreshPacks();
        EXPECT_TRUE(model().packsAreLoading());
        catalogue->release();

        EXPECT_FALSE(model().packsAreLoading());
        EXPECT_EQ(model().packsNotice(), c.notice);
        EXPECT_EQ(model().packsError(), c.error);
        // The next case must start without a followed pack.
        repository.unsubscribeFromPack(QStringLiteral("writing"));
    }
}

TEST_F(SettingsPacksTest, TheCoordinatorsOwnChecksAnnounceArrivalsOnly)
{
    offer(summary(3));
    model().setPacksNotice(QStringLiteral("older notice"));
    settingsChanged = 0;
    // Called on the coordinator, not through the window's refresh. Nothing is followed, so the
    // notice stays, yet the new row still reaches the model.
    coordinator->check(false);
    EXPECT_EQ(model().packsNotice(), QStringLiteral("older notice"));
    EXPECT_EQ(model().packs().size(), 1u);

    repository.apply(pack(summary(1)));
    coordinator->check(false);
    EXPECT_EQ(model().packsNotice(), QStringLiteral("New prompts arrived in Writing."));
    // The count was zeroed before the first check, so it covers both.
    EXPECT_EQ(settingsChanged, 2);
    EXPECT_EQ(controller->newPromptsMenuTitle(), QStringLiteral("New Prompts in Writing…"));
}

TEST_F(SettingsPacksTest, NoAnswerReachesAControllerThatIsGone)
{
    offer(summary(3));
    catalogue->holding = true;
    // Both requests are still waiting when the controller goes. Their answers then arrive with no
    // window left to update.
    model().onRefreshPacks();
    model().onSubscribePack(summary(3));
    controller.reset();
    catalogue->release();
    EXPECT_EQ(settingsChanged, 0);
    EXPECT_TRUE(repository.subscriptionToPack(QStringLiteral("writing"))) << "the coordinator still finishes";
    EXPECT_FALSE(coordinator->onChanged == nullptr) << "the side still listens for the next window";
}

TEST_F(SettingsPacksTest, TheSideStopsListeningWhenItGoes)
{
    // The controller goes first, since it still points to the side.
    controller.reset();
    side.reset();
    EXPECT_TRUE(coordinator->onChanged == nullptr);
    offer(summary(3));
    // A check with no listener must still complete and fill the coordinator's own rows.
    coordinator->check(false);
    EXPECT_EQ(coordinator->rows().size(), 1u);
}

} // namespace
