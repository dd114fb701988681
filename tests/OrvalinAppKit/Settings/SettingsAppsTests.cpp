#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinUI/Settings/Apps/AppNameField.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using CheckOutcome = OwnerCheck::Outcome;

const ChosenApplication mail{QStringLiteral("org.example.Mail"), QStringLiteral("Mail")};
const ChosenApplication chosenEditor{QStringLiteral("org.example.Editor"), QStringLiteral("Editor")};

// The settings window's board actions over a temporary store: the app
// chooser answers from a list the test fills, every question is kept and
// answered from another.
struct SettingsAppsTest : ::testing::Test, SettingsDesk {
    SettingsAppsTest()
    {
        VanelEditorServices editing{DocumentReader(), keys, network, onDeviceModel, applications, {}};
        controller.emplace(MainWindowController::Services{services(), editing, clipboard, scheduler, defaults},
                           MainWindowController::Sides{});
        controller->ask = [this](const SettingsQuestion& question) {
            questions.push_back(question);
            return answer;
        };
        controller->chooseApplication = [this]() -> std::optional<ChosenApplication> {
            ++choosings;
            if (chosen.empty())
                return std::nullopt;
            const ChosenApplication next = chosen.front();
            chosen.erase(chosen.begin());
            return next;
        };
        controller->onSettingsChanged = [this] { ++settingsChanged; };
    }

    PreferencesModel& model() const { return controller->model(); }

    // The boards the Apps page shows, by name, in order.
    QStringList appBoardNames() const
    {
        QStringList names;
        for (const Board& board : model().boards()) {
            if (!board.isDefault && !board.packID)
                names << board.name;
        }
        return names;
    }
    Board appBoard(const QString& name) const
    {
        for (const Board& board : repository.allBoards()) {
            if (board.name == name)
                return board;
        }
        ADD_FAILURE() << "no board named " << name.toStdString();
        return {};
    }
    // Which board each app is mapped to, by app identifier and board name.
    std::map<QString, QString> mapped() const
    {
        std::map<QString, QString> shown;
        for (const AppMapping& mapping : model().mappings()) {
            const auto board = repository.board(mapping.boardID);
            shown[mapping.bundleID] = board ? board->name : QStringLiteral("?");
        }
        return shown;
    }
    Vanel vanelOn(const Board& board, const QString& name)
    {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.boardID = board.id;
        vanel.name = name;
        vanel.iconSystemName = QStringLiteral("bolt");
        vanel.templateText = name + QStringLiteral(": {{selection}}");
        vanel.slot = repository.nextFreeSlotIn(board.id);
        vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
        EXPECT_FALSE(repository.upsert(vanel, true));
        return vanel;
    }
    static void nextTurn()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeInstalledApplications applications;
    QNetworkAccessManager network;
    FakeClipboard clipboard;
    ManualScheduler scheduler;
    QSettings defaults{home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    std::optional<MainWindowController> controller;
    std::vector<ChosenApplication> chosen;
    int choosings = 0;
    std::vector<SettingsQuestion> questions;
    int answer = -1;
    int settingsChanged = 0;
};

TEST_F(SettingsAppsTest, AddingAnAppMakesABoardNamedForItAndTakesTheAppFromAnEarlierBoard)
{
    model().onAddApp();
    EXPECT_EQ(choosings, 1);
    EXPECT_TRUE(appBoardNames().isEmpty()) << "a cancelled choice adds nothing";
    EXPECT_EQ(settingsChanged, 0);

    chosen = {mail, chosenEditor, mail};
    model().onAddApp();
    model().onAddApp();
    EXPECT_EQ(appBoardNames(), (QStringList{QStringLiteral("Mail"), QStringLiteral("Editor")}));
    EXPECT_EQ(mapped(), (std::map<QString, QString>{{mail.bundleID, QStringLiteral("Mail")},
                                                    {chosenEditor.bundleID, QStringLiteral("Editor")}}));
    EXPECT_EQ(settingsChanged, 2);

    model().onAddApp();
    EXPECT_EQ(appBoardNames(), (QStringList{QStringLiteral("Mail"), QStringLiteral("Editor"), QStringLiteral("Mail")}));
    ASSERT_EQ(model().mappings().size(), 2u);
    const Board newest = model().boards().back();
    EXPECT_EQ(AppMapping::forApp(model().mappings(), mail.bundleID)->boardID, newest.id)
        << "the first Mail board is left without an app";
}

TEST_F(SettingsAppsTest, ChoosingAnAppForABoardReplacesEveryAppItHadAndKeepsItsName)
{
    const Board board = repository.createApp(mail.bundleID, QStringLiteral("Letters"));
    ASSERT_FALSE(repository.setMapping(QStringLiteral("org.example.OldMail"), QStringLiteral("Old Mail"), board.id));
    repository.createApp(chosenEditor.bundleID, chosenEditor.name);
    controller->refreshFromStore();

    model().onChooseApp(board);
    EXPECT_EQ(mapped().size(), 3u) << "a cancelled choice changes nothing";

    chosen = {ChosenApplication{QStringLiteral("org.example.Post"), QStringLiteral("Post")}};
    model().onChooseApp(board);
    EXPECT_EQ(mapped(), (std::map<QString, QString>{{QStringLiteral("org.example.Post"), QStringLiteral("Letters")},
                                                    {chosenEditor.bundleID, QStringLiteral("Editor")}}));
    EXPECT_EQ(AppMapping::forApp(model().mappings(), QStringLiteral("org.example.Post"))->applicationName,
              QStringLiteral("Post"));
    EXPECT_EQ(settingsChanged, 1);

    chosen = {chosenEditor};
    model().onChooseApp(board);
    EXPECT_EQ(mapped(), (std::map<QString, QString>{{chosenEditor.bundleID, QStringLiteral("Letters")}}))
        << "the app leaves the board it had";
    EXPECT_EQ(appBoardNames(), (QStringList{QStringLiteral("Letters"), QStringLiteral("Editor")}));
}

TEST_F(SettingsAppsTest, DeletingAsksWithTheNumberOfVanelsThatGoAndOnlyDeleteDeletes)
{
    const struct {
        int vanels;
        QString body;
    } cases[] = {
        {0, QStringLiteral("This app has no vanels, so only the app goes.")},
        {1, QStringLiteral("The 1 vanel on it goes too, for good.")},
        {5, QStringLiteral("The 5 vanels on it go too, for good.")},
    };
    for (const auto& c : cases) {
        const Board board = repository.createApp(mail.bundleID, QStringLiteral("Mail %1").arg(c.vanels));
        for (int i = 0; i < c.vanels; ++i)
            vanelOn(board, QStringLiteral("Reply %1").arg(i));
        controller->refreshFromStore();
        questions.clear();

        answer = 1;
        model().onDeleteBoard(board);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_TRUE(questions[0].warning);
        EXPECT_EQ(questions[0].message, QStringLiteral("Delete Mail %1?").arg(c.vanels));
        EXPECT_EQ(questions[0].informative, c.body);
        EXPECT_EQ(questions[0].buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Keep")}));
        EXPECT_TRUE(appBoardNames().contains(board.name)) << "Keep leaves the board";

        answer = 0;
        model().onDeleteBoard(board);
        EXPECT_FALSE(appBoardNames().contains(board.name));
        EXPECT_TRUE(model().mappings().empty()) << "its app goes with it";
        EXPECT_TRUE(repository.allVanelsIn(board.id).empty());
    }
    EXPECT_EQ(settingsChanged, 3);
}

TEST_F(SettingsAppsTest, ReachAndShowsOnlyStoreTheBoardsFlags)
{
    const Board board = repository.createApp(mail.bundleID, mail.name);
    const struct {
        std::function<void()> pick;
        AppReach stored;
        std::optional<bool> only;
        std::optional<bool> everyApp;
    } cases[] = {
        {[&] { model().onSetReach(board, AppReach::everywhere); }, AppReach::everywhere, std::nullopt, true},
        {[&] { model().onSetShowsOnly(board, true); }, AppReach::only, true, std::nullopt},
        {[&] { model().onSetShowsOnly(board, false); }, AppReach::joins, std::nullopt, std::nullopt},
        {[&] { model().onSetReach(board, AppReach::only); }, AppReach::only, true, std::nullopt},
        {[&] { model().onSetReach(board, AppReach::joins); }, AppReach::joins, std::nullopt, std::nullopt},
    };
    int step = 0;
    for (const auto& c : cases) {
        c.pick();
        ++step;
        const Board stored = *repository.board(board.id);
        EXPECT_EQ(stored.reach(), c.stored) << step;
        EXPECT_EQ(stored.showsOnlyItsVanels, c.only) << step;
        EXPECT_EQ(stored.showsInEveryApp, c.everyApp) << step;
        EXPECT_EQ(appBoard(mail.name).reach(), c.stored) << "the model follows, " << step;
        EXPECT_EQ(settingsChanged, step);
    }
}

TEST_F(SettingsAppsTest, RenamingStoresTheNameAsGiven)
{
    const Board board = repository.createApp(mail.bundleID, mail.name);
    controller->refreshFromStore();
    model().onRenameBoard(board, QStringLiteral("Письма"));
    EXPECT_EQ(repository.board(board.id)->name, QStringLiteral("Письма"));
    EXPECT_EQ(appBoardNames(), QStringList{QStringLiteral("Письма")});
    EXPECT_EQ(AppMapping::forApp(model().mappings(), mail.bundleID)->applicationName, mail.name)
        << "the app keeps its own name";
    EXPECT_EQ(settingsChanged, 1);
}

// Another program writes the store while the user types a board's name in
// the window: the typing, the cursor and the focus stay and nothing is
// saved; only a new stored name for that very board takes the field's place.
// Leaving the field saves nothing either; Return does.
TEST_F(SettingsAppsTest, AStoreChangeWhileANameIsTypedKeepsTheEditUnlessThatNameChanged)
{
    const Board board = repository.createApp(mail.bundleID, mail.name);
    const Board other = repository.createApp(chosenEditor.bundleID, chosenEditor.name);
    model().setTab(PreferencesModel::Tab::apps);
    controller->present();
    SettingsWindow& window = *controller->window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    const auto field = [&window](const Board& of) -> AppNameField* {
        for (QWidget* card : window.findChildren<QWidget*>(QStringLiteral("appCard"))) {
            if (card->property("boardID").toUuid() == of.id && card->isVisible())
                return card->findChild<AppNameField*>();
        }
        return nullptr;
    };
    const auto storeElsewhere = [this](const std::function<void()>& write) {
        write();
        controller->refreshFromStore();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    AppNameField* typing = field(board);
    ASSERT_NE(typing, nullptr);
    typing->setFocus();
    typing->selectAll();
    QTest::keyClicks(typing, QStringLiteral("Let"));
    ASSERT_EQ(typing->text(), QStringLiteral("Let"));

    storeElsewhere([&] {
        ASSERT_FALSE(repository.rename(other.id, QStringLiteral("Code")));
        ASSERT_FALSE(repository.setReach(AppReach::only, board.id));
    });
    typing = field(board);
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(repository.board(board.id)->name, mail.name) << "a store change saves no half-typed name";
    EXPECT_EQ(typing->text(), QStringLiteral("Let"));
    EXPECT_EQ(typing->cursorPosition(), 3);
    EXPECT_TRUE(typing->hasFocus()) << "the user is still in the field";
    QTest::keyClicks(typing, QStringLiteral("ters"));
    EXPECT_EQ(typing->text(), QStringLiteral("Letters"));

    field(other)->setFocus();
    EXPECT_EQ(repository.board(board.id)->name, mail.name) << "leaving the field saves nothing";

    storeElsewhere([&] { ASSERT_FALSE(repository.rename(board.id, QStringLiteral("Inbox"))); });
    EXPECT_EQ(field(board)->text(), QStringLiteral("Inbox")) << "the new stored name replaces the edit";

    typing = field(board);
    typing->setFocus();
    typing->setText(QStringLiteral("  Post "));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(repository.board(board.id)->name, QStringLiteral("Post"));
    EXPECT_EQ(repository.board(other.id)->name, QStringLiteral("Code"));
}

TEST_F(SettingsAppsTest, AddingAVanelToAnAppOpensTheEditorOnThatBoardOnceTheOwnerAllows)
{
    const Board board = repository.createApp(mail.bundleID, mail.name);
    const std::size_t usual = repository.vanelsIn(repository.defaultBoard().id).size();
    const struct {
        bool guarded;
        std::optional<CheckOutcome> outcome;
        bool opens;
    } cases[] = {
        {false, std::nullopt, true},
        {true, CheckOutcome::passed, true},
        {true, CheckOutcome::failed, false},
        {true, CheckOutcome::cancelled, false},
    };
    for (const auto& c : cases) {
        Settings settings = repository.settings();
        settings.requireBiometricsForSettings = c.guarded;
        settings.lockAfter = LockDelay::immediately;
        settings.lockCoverage = LockCoverage{false, true, false};
        ASSERT_FALSE(repository.update(settings));
        if (QDialog* open = controller->editor().window())
            open->close();
        nextTurn();
        ownerCheck.reasons.clear();

        model().onAddAppVanel(board);
        if (c.outcome) {
            ASSERT_TRUE(ownerCheck.finish(*c.outcome));
        }
        nextTurn();
        EXPECT_EQ(ownerCheck.reasons, c.guarded ? QStringList{QStringLiteral("add a vanel")} : QStringList());
        QDialog* window = controller->editor().window();
        ASSERT_EQ(window && window->isVisible(), c.opens) << c.guarded;
        if (!c.opens)
            continue;
        VanelEditorModel& editing = *controller->editor().model();
        EXPECT_TRUE(editing.isNew());
        editing.setName(QStringLiteral("Reply %1").arg(int(c.outcome.value_or(CheckOutcome::passed))));
        editing.setTemplateText(QStringLiteral("Answer {{selection}}"));
        editing.save();
        const std::vector<Vanel> onBoard = repository.vanelsIn(board.id);
        ASSERT_FALSE(onBoard.empty());
        EXPECT_EQ(onBoard.back().name, editing.name()) << "the new vanel belongs to the app's board";
    }
    EXPECT_EQ(repository.vanelsIn(repository.defaultBoard().id).size(), usual);
    EXPECT_EQ(repository.vanelsIn(board.id).size(), 2u);
}

TEST_F(SettingsAppsTest, ArrangingStoresTheClipboardVanelsPlaceAndOrdersTheOthers)
{
    const Board home = repository.defaultBoard();
    const Vanel a = vanelOn(home, QStringLiteral("A"));
    const Vanel b = vanelOn(home, QStringLiteral("B"));
    const Vanel c = vanelOn(home, QStringLiteral("C"));
    const auto order = [&] {
        QStringList names;
        for (const Vanel& vanel : repository.vanelsIn(home.id))
            names << vanel.name;
        return names;
    };

    model().onArrange({c.id, b.id, Vanel::clipboardOpenerID, a.id});
    EXPECT_EQ(repository.settings().clipboardVanelSlot, 2);
    EXPECT_EQ(model().clipboardVanelSlot(), 2);
    EXPECT_EQ(order().mid(0, 3), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));

    model().onArrange({a.id, c.id, b.id});
    EXPECT_EQ(repository.settings().clipboardVanelSlot, 2) << "left as it was";
    EXPECT_EQ(order().mid(0, 3), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    EXPECT_EQ(settingsChanged, 2);
}

TEST(SettingsApplicationNameTest, DropsATrailingAppOnly)
{
    const struct {
        QString shown;
        QString name;
    } cases[] = {
        {QStringLiteral("Mail.app"), QStringLiteral("Mail")},
        {QStringLiteral("Mail"), QStringLiteral("Mail")},
        {QStringLiteral("Web.app Builder"), QStringLiteral("Web.app Builder")},
        {QStringLiteral(".app"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowController::applicationName(c.shown), c.name) << c.shown.toStdString();
}

TEST(SettingsChosenApplicationTest, TheDesktopEntryGivesTheAppsIdentifierAndName)
{
    FakeInstalledApplications installed;
    installed.installed = {{QStringLiteral("org.gnome.TextEditor.desktop"), QStringLiteral("Text Editor"), {}},
                           {QStringLiteral("firefox-esr.desktop"), QStringLiteral("Firefox ESR"), {}},
                           {QStringLiteral("old-tool"), QStringLiteral("Old Tool.app"), {}},
                           {QStringLiteral(".desktop"), QStringLiteral("Nameless"), {}}};
    const struct {
        QString id;
        std::optional<ChosenApplication> chosen;
    } cases[] = {
        {QStringLiteral("org.gnome.TextEditor.desktop"),
         ChosenApplication{QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")}},
        {QStringLiteral("firefox-esr.desktop"), ChosenApplication{QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR")}},
        {QStringLiteral("old-tool"), ChosenApplication{QStringLiteral("old-tool"), QStringLiteral("Old Tool")}},
        {QStringLiteral(".desktop"), std::nullopt},
        {QStringLiteral("gone.desktop"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindowController::chosenApplication(c.id, installed), c.chosen) << c.id.toStdString();
}

} // namespace
