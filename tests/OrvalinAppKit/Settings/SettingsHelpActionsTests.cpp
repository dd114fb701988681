/*
 * Drives the settings window's help, sharing, sync and sample conflict actions and checks what
 * reaches the fakes: opened links, clipboard writes, asked questions and lines in a shared log.
 * Actions mostly start at the callbacks of PreferencesModel, which MainWindowController wires to
 * its services, sides and hooks. The fixture builds the controller over SettingsDesk, and make()
 * rebuilds it for a sandboxed build or with other sides. A rebuild gives a new controller and
 * model, so references and hooks taken from the old one no longer count.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinGlance/Sync/ConflictModel.h"
#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/OrvalinAppKit/Settings/SettingsSides.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QUrlQuery>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The settings window's controller with recording sides; its questions are kept.
struct SettingsHelpActionsTest : ::testing::Test, SettingsDesk {
    FakeInstalledApplications applications;
    QNetworkAccessManager network;
    FakeClipboard clipboard;
    FakeLinkOpener links;
    ManualScheduler scheduler;
    // SettingsDesk is a base, so its folder exists before this member and outlives it. The
    // settings go to a file in that folder and the user's own stay untouched.
    QSettings defaults{home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    QStringList log;
    // Keeps a reference to log, so log has to be declared first.
    FakeSyncSide sync{log};
    ConflictModel conflicts;
    std::optional<MainWindowController> controller;
    std::vector<SettingsQuestion> questions;

    void SetUp() override { make(); }

    // Without sides the controller gets null pointers for them, which is the state SetUp leaves
    // for most tests.
    void make(bool sandboxed = false, MainWindowController::Sides sides = {})
    {
        // The old controller goes before another is built over the same repository, gate and
        // scheduler.
        controller.reset();
        VanelEditorServices editor{DocumentReader(), keys, network, onDeviceModel, applications, {}};
        controller.emplace(MainWindowController::Services{services(sandboxed), editor, clipboard, scheduler, defaults},
                           sides);
        // Questions are recorded instead of shown, so no dialog blocks the run. The answer 0 is
        // the index of the first button.
        controller->ask = [this](const SettingsQuestion& question) {
            questions.push_back(question);
            return 0;
        };
        controller->links = &links;
    }

    PreferencesModel& model() { return controller->model(); }
    void signIn()
    {
        // A fatal failure here leaves only this helper, not the test that called it.
        ASSERT_FALSE(repository.update(std::optional(Account{QStringLiteral("1"), QStringLiteral("ada@example.org"),
                                                             QStringLiteral("token"), QDateTime::currentDateTimeUtc()})));
    }
};

TEST_F(SettingsHelpActionsTest, TheSiteLinksCarryTheBuildsTag)
{
    for (const bool sandboxed : {false, true}) {
        make(sandboxed);
        // The fake opener outlives the rebuilt controller, so the links of the previous round are
        // dropped to keep the counts at 1 and then 2.
        links.opened.clear();
        model().onVisitWebsite();
        ASSERT_EQ(links.opened.size(), 1u);
        const QUrl site = links.opened.front();
        EXPECT_EQ(site.path(), QStringLiteral("/"));
        EXPECT_EQ(QUrlQuery(site).queryItemValue(QStringLiteral("ref")),
                  sandboxed ? QStringLiteral("app-linux-store") : QStringLiteral("app-linux"));

        model().onRate();
        ASSERT_EQ(links.opened.size(), 2u);
        // The expected link is built by the same helper, so this checks that the window passes on
        // its own sandbox flag and the application's version.
        EXPECT_EQ(links.opened.back(), RateAndShareActions::reviewLink(sandboxed, QCoreApplication::applicationVersion()));
    }
}

TEST_F(SettingsHelpActionsTest, SharingPutsTheShareTextOnTheClipboard)
{
    QWidget anchor;
    model().onShare(&anchor);
    // Sharing has to work without a widget to anchor to as well, so two calls give two writes.
    model().onShare(nullptr);
    ASSERT_EQ(clipboard.writes.size(), 2u);
    EXPECT_EQ(clipboard.plainText(), RateAndShareActions::shareText(false));
}

TEST_F(SettingsHelpActionsTest, AReportWindowTakesTheAccountsAddressAndReplacesTheLastOne)
{
    model().onFeatureRequest();
    CrashReportWindowController* first = controller->feedbackWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->model().mode(), CrashReportMode::idea);
    // Nobody is signed in yet, so the address starts empty.
    EXPECT_EQ(first->model().email(), QString());
    ASSERT_NE(first->window(), nullptr);
    EXPECT_TRUE(first->window()->isVisible());

    // Signing in between the two windows shows that the address is read when a report window is
    // opened.
    signIn();
    model().onReportBug();
    CrashReportWindowController* second = controller->feedbackWindow();
    EXPECT_EQ(second->model().mode(), CrashReportMode::bug);
    EXPECT_EQ(second->model().email(), QStringLiteral("ada@example.org"));
    EXPECT_EQ(second->model().draft().email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(second->service().endpointUrl(), CrashReportService::endpoint(defaults));
}

TEST_F(SettingsHelpActionsTest, WindowsOfOtherPartsOpenThroughTheirHooksOrSayTheyAreMissing)
{
    // No hook is set yet, so each of the two actions ends in a question with a single OK button.
    model().onWhatsNew();
    model().onSyncDevices();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions.front().message, MainWindowController::unavailableText());
    EXPECT_EQ(questions.front().buttons, QStringList{QStringLiteral("OK")});

    controller->onShowWhatsNew = [this] { log << QStringLiteral("whats new"); };
    controller->onShowSync = [this] { log << QStringLiteral("sync steps"); };
    model().onWhatsNew();
    model().onSyncDevices();
    // The direct call takes the same hook as the model's action, which is why the log holds the
    // sync line twice.
    controller->syncDevices();
    EXPECT_EQ(log, (QStringList{QStringLiteral("whats new"), QStringLiteral("sync steps"), QStringLiteral("sync steps")}));
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(SettingsHelpActionsTest, TheSampleConflictIsMadeOfTheFirstTwoVanelsOfTheDefaultBoard)
{
    sync.conflictModel = &conflicts;
    make(false, {nullptr, &sync, nullptr});
    // Vanels already on the default board would take the places of the ones stored below.
    for (const Vanel& vanel : repository.allVanelsIn(repository.defaultBoard().id))
        ASSERT_FALSE(repository.deleteVanel(vanel.id));
    const Vanel first = storeVanel(repository, {QStringLiteral("First"), ActionType::insertTemplate, 3});
    // A choice left from earlier conflicts, under an id the sample will use again. Showing the
    // sample has to clear it.
    conflicts.setChosen({{first.id, true}});

    controller->showSampleConflict();
    // One vanel on the board is enough for a sample with one item on one page.
    ASSERT_EQ(conflicts.items().size(), 1u);
    EXPECT_EQ(conflicts.pageCount(), 1);
    EXPECT_TRUE(conflicts.chosen().empty());
    EXPECT_EQ(log, QStringList{QStringLiteral("conflicts shown")});

    // Stored out of order on purpose: the sample takes First with 3 and Second with 4, although
    // Fourth with 7 was stored before Second.
    storeVanel(repository, {QStringLiteral("Fourth"), ActionType::insertTemplate, 7});
    const Vanel second = storeVanel(repository, {QStringLiteral("Second"), ActionType::insertTemplate, 4});
    storeVanel(repository, {QStringLiteral("Third"), ActionType::insertTemplate, 5});
    storeVanel(repository, {QStringLiteral("Fifth"), ActionType::insertTemplate, 9});
    controller->showSampleConflict();
    ASSERT_EQ(conflicts.items().size(), 2u);
    const ConflictModel::Item& item = conflicts.items()[1];
    EXPECT_EQ(conflicts.items()[0].id, first.id);
    EXPECT_EQ(item.id, second.id);
    EXPECT_EQ(item.kind, QStringLiteral("vanel"));
    EXPECT_EQ(item.mine.title, QStringLiteral("Second"));
    EXPECT_EQ(item.mine.body, second.templateText);
    EXPECT_EQ(item.mine.where_, QStringLiteral("On this computer"));
    EXPECT_EQ(item.theirs.body, second.templateText + QStringLiteral(" Be brief."));
    // The other side's copy is saved one hour after this one, as secsTo is positive when its
    // argument is later.
    EXPECT_EQ(item.mine.savedAt.secsTo(item.theirs.savedAt), 3600);
    EXPECT_EQ(item.theirs.where_, QStringLiteral("On your iPhone"));
}

TEST_F(SettingsHelpActionsTest, WithoutConflictsTheSampleSaysItIsMissing)
{
    // The controller from SetUp has no sync side, so there is no conflict model to fill and the
    // user is told so.
    controller->showSampleConflict();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front().message, MainWindowController::unavailableText());
}

} // namespace
