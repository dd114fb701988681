/*
 * Checks the pack actions between the preferences model, a real coordinator over a temporary store
 * and a fake catalogue. Building the actions puts their closures into the model; a call then goes
 * through the coordinator to the catalogue, and the answer comes back as rows, a notice or an
 * error, with the hooks noting their calls in told. While holding is set, the catalogue keeps its
 * answers until release, so a test can look at the busy state in between. The question before a
 * removal waits in the same way until the test calls pendingAnswer.
 */
#include "OrvalinAppKit/Settings/PackActions.h"
#include "OrvalinAppKit/Settings/PackRemovalQuestion.h"

#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinUI/Settings/PreferencesModel.h"

#include "tests/OrvalinServices/Packs/FakePackCatalogue.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Failure = PackCatalogue::Failure;

const QString latest = QStringLiteral("You have the latest prompts.");

PackSummary summary(qint64 version)
{
    return {QStringLiteral("writing"), QStringLiteral("Writing"), QStringLiteral("Sharper prose"),
            QStringLiteral("pencil"), version, 12, QDateTime(QDate(2026, 11, 1), QTime(), Qt::UTC)};
}

Pack pack(const PackSummary& row)
{
    return {row.id, row.name, row.summary, row.iconSystemName, row.version, row.updatedAt,
            {{QStringLiteral("w1"), QStringLiteral("Tighten"), QStringLiteral("scissors"), QStringLiteral("{{selection}}")}}};
}

struct PackActionsTest : ::testing::Test {
    PackActionsTest()
    {
        // The notice and the menu title join pack names by the default locale, so it is fixed
        // here; the destructor sets the C locale again for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto service = std::make_unique<FakePackCatalogue>();
        // Taken before the move below, after which the coordinator owns the catalogue. The pointer
        // is good only as long as the coordinator lives.
        catalogue = service.get();
        coordinator.emplace(repository, std::move(service), scheduler);
        PackActions::Hooks hooks;
        hooks.refreshModel = [this] {
            told.append(QStringLiteral("refresh"));
            model.setPacks(coordinator->rows());
        };
        hooks.settingsChanged = [this] { told.append(QStringLiteral("settings")); };
        hooks.askToRemove = [this](const PackSummary& asked, std::function<void(bool)> answer) {
            askedAbout.push_back(asked);
            // Kept and not called, so that the test decides when and how the question is answered.
            // There is room for one answer only: a second question replaces the first.
            pendingAnswer = std::move(answer);
        };
        actions.emplace(model, *coordinator, repository, std::move(hooks));
    }
    ~PackActionsTest() override { QLocale::setDefault(QLocale::c()); }

    // Sets both halves of the catalogue, the row in the list and the pack itself, from one
    // summary, so that their versions agree.
    void offer(const PackSummary& row)
    {
        catalogue->catalogAnswer = std::vector<PackSummary>{row};
        catalogue->packAnswers.insert_or_assign(row.id, pack(row));
    }

    TemporaryStore t;
    VanelRepository repository{t.store};
    ManualScheduler scheduler;
    FakePackCatalogue* catalogue = nullptr;
    std::optional<PackCoordinator> coordinator;
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    // Declared after the model, the coordinator and the repository it is built from, so it is
    // destroyed before them.
    std::optional<PackActions> actions;
    QStringList told;
    std::vector<PackSummary> askedAbout;
    std::function<void(bool)> pendingAnswer;
};

TEST_F(PackActionsTest, AddIsBusyUntilThePackIsInstalledThenShowsItsRow)
{
    offer(summary(3));
    model.onRefreshPacks();
    // Set only after the refresh, which therefore finishes at once and leaves just the
    // subscription waiting for release.
    catalogue->holding = true;
    told.clear();

    model.onSubscribePack(summary(3));
    EXPECT_TRUE(model.packsAreLoading());
    EXPECT_TRUE(told.isEmpty());

    catalogue->release();
    EXPECT_FALSE(model.packsAreLoading());
    EXPECT_EQ(model.packsError(), std::nullopt);
    ASSERT_EQ(model.packs().size(), 1u);
    EXPECT_TRUE(model.packs()[0].isInstalled());
    EXPECT_EQ(model.packs()[0].status(), QStringLiteral("Up to date."));
    // The settings hook runs between two refreshes. The list also shows that nothing was told
    // while the answer was held back.
    EXPECT_EQ(told, (QStringList{QStringLiteral("refresh"), QStringLiteral("settings"), QStringLiteral("refresh")}));
}

TEST_F(PackActionsTest, AFailedAddShowsTheMessageAndInstallsNothing)
{
    // Only the pack itself fails. The message, the idle flag and the missing subscription show
    // that a failed download is reported and leaves no half-added pack behind.
    catalogue->packAnswers.insert_or_assign(QStringLiteral("writing"), Failure::notFound);
    model.onSubscribePack(summary(3));
    EXPECT_FALSE(model.packsAreLoading());
    EXPECT_EQ(model.packsError(), QStringLiteral("That pack has been retired."));
    EXPECT_FALSE(repository.subscriptionToPack(QStringLiteral("writing")));
    EXPECT_FALSE(told.contains(QStringLiteral("settings")));
}

TEST_F(PackActionsTest, RemoveAsksFirstAndKeepChangesNothing)
{
    offer(summary(3));
    model.onRefreshPacks();
    model.onSubscribePack(summary(3));
    // A leftover error that neither answer may touch; it is still expected after the pack has been
    // removed.
    model.setPacksError(QStringLiteral("older error"));
    told.clear();

    model.onUnsubscribePack(summary(3));
    ASSERT_EQ(askedAbout.size(), 1u);
    EXPECT_EQ(askedAbout[0], summary(3));
    pendingAnswer(false);
    EXPECT_TRUE(repository.subscriptionToPack(QStringLiteral("writing")));
    EXPECT_TRUE(told.isEmpty());

    model.onUnsubscribePack(summary(3));
    pendingAnswer(true);
    EXPECT_FALSE(repository.subscriptionToPack(QStringLiteral("writing")));
    // The row stays because the catalogue still offers the pack; only its installed mark goes.
    ASSERT_EQ(model.packs().size(), 1u);
    EXPECT_FALSE(model.packs()[0].isInstalled());
    EXPECT_EQ(model.packsError(), QStringLiteral("older error"));
    EXPECT_FALSE(model.packsAreLoading());
    EXPECT_TRUE(told.contains(QStringLiteral("settings")));
}

TEST_F(PackActionsTest, ACheckSetsTheNoticeAndErrorFromItsOutcome)
{
    struct Case {
        const char* name;
        bool followsOlder;
        bool catalogueFails;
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
        // Forgets the arrivals of the case before, which could otherwise be announced again in
        // this one.
        coordinator->setArrived({});
        if (c.followsOlder)
            repository.apply(pack(summary(1)));
        offer(summary(3));
        if (c.catalogueFails)
            catalogue->catalogAnswer = Failure::offline;
        // Present in each case so that the outcome has to replace it, or, when the check fails,
        // clear it.
        model.setPacksNotice(QStringLiteral("older notice"));
        catalogue->holding = true;

        model.onRefreshPacks();
        EXPECT_TRUE(model.packsAreLoading());
        catalogue->release();

        EXPECT_FALSE(model.packsAreLoading());
        EXPECT_EQ(model.packsNotice(), c.notice);
        EXPECT_EQ(model.packsError(), c.error);
        // Ends the subscription the second case leaves behind, so that the next one starts without
        // a followed pack.
        repository.unsubscribeFromPack(QStringLiteral("writing"));
    }
}

TEST_F(PackActionsTest, TheCoordinatorsOwnChecksAnnounceArrivalsOnly)
{
    offer(summary(3));
    model.setPacksNotice(QStringLiteral("older notice"));
    // Goes to the coordinator directly and not through the model's closure. With nothing arrived,
    // such a check refreshes the rows but leaves the notice alone, where a check by the user would
    // say that the prompts are the latest.
    coordinator->check(false);
    EXPECT_EQ(model.packsNotice(), QStringLiteral("older notice"));
    EXPECT_EQ(model.packs().size(), 1u);

    repository.apply(pack(summary(1)));
    coordinator->check(false);
    EXPECT_EQ(model.packsNotice(), QStringLiteral("New prompts arrived in Writing."));
    EXPECT_EQ(told.count(QStringLiteral("settings")), 2);
}

TEST_F(PackActionsTest, NoActionReachesAControllerThatIsGone)
{
    offer(summary(3));
    catalogue->holding = true;
    model.onRefreshPacks();
    // The answer is still held back, so it arrives when the actions are gone. The model's closures
    // stay callable and must then do nothing.
    actions.reset();
    catalogue->release();
    model.onSubscribePack(summary(3));
    // Still true from the refresh, because nobody is left to take the late answer and clear the
    // flag.
    EXPECT_TRUE(model.packsAreLoading());
    EXPECT_TRUE(told.isEmpty());
}

TEST(PackActionsMenuTest, TheMenuTitleNamesTheArrivedPacks)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(PackActions::newPromptsMenuTitle({}), std::nullopt);
    EXPECT_EQ(PackActions::newPromptsMenuTitle({QStringLiteral("Writing")}), QStringLiteral("New Prompts in Writing…"));
    EXPECT_EQ(PackActions::newPromptsMenuTitle({QStringLiteral("Writing"), QStringLiteral("Code")}),
              QStringLiteral("New Prompts in Writing and Code…"));
    QLocale::setDefault(QLocale::c());
}

TEST(PackRemovalQuestionTest, NamesThePackAndRemovesOnlyOnRemove)
{
    const std::unique_ptr<QMessageBox> box(PackRemovalQuestion::make(summary(3)));
    EXPECT_EQ(box->text(), QStringLiteral("Remove Writing?"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("The 12 prompts from Writing go too. Prompts you wrote stay "
                                                     "where they are. You can add Writing back later."));
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    QAbstractButton* remove = nullptr;
    QAbstractButton* keep = nullptr;
    for (QAbstractButton* button : buttons)
        (button->text() == QStringLiteral("Remove") ? remove : keep) = button;
    ASSERT_TRUE(remove && keep);
    EXPECT_EQ(keep->text(), QStringLiteral("Keep"));
    EXPECT_EQ(box->defaultButton(), remove);
    // The box was never shown and nothing has been clicked, which must count as keeping the pack,
    // even though Remove is the default button.
    EXPECT_FALSE(PackRemovalQuestion::removes(*box));

    keep->click();
    EXPECT_FALSE(PackRemovalQuestion::removes(*box));
    remove->click();
    EXPECT_TRUE(PackRemovalQuestion::removes(*box));
}

} // namespace
