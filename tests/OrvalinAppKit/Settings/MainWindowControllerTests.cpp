/*
 * Drives the settings window's controller through the model's closures, the sides' callbacks and
 * its own calls, then reads the results from the model, the repository, the log and the questions
 * asked. Three kinds of waiting recur: work posted to the event loop needs nextTurn, an owner
 * check needs ownerCheck.finish and then nextTurn, and a timed mark needs the scheduler advanced.
 * Many tests clear the log after their setup, because building a controller writes entries of its
 * own. Where the constructor has to see a changed setting or side, the test calls make a second
 * time.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "tests/OrvalinAppKit/Settings/MainWindowControllerTest.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/OrvalinAppKit/Settings/SettingsSides.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QDialog>
#include <QNetworkAccessManager>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

TEST_F(MainWindowControllerTest, ConstructionSeedsTheModelAndStartsTheSides)
{
    store([](Settings& s) {
        s.buttonDiameter = 60;
        s.sendsRightAway = true;
        s.language = QStringLiteral("de");
    });
    trust.trusted = false;
    log.clear();
    // The controller from SetUp was built before the settings changed, so it is replaced. Nothing
    // refreshes the model afterwards, which means 60, "de" and the missing trust must have been
    // read by the constructor.
    make(MainWindowController::Sides{&packs, &sync, &accounts});

    EXPECT_EQ(model().buttonDiameter(), 60);
    EXPECT_TRUE(model().sendsRightAway());
    EXPECT_EQ(model().language(), QStringLiteral("de"));
    EXPECT_FALSE(model().isAccessibilityTrusted());
    EXPECT_EQ(model().vanels(), repository.allVanelsIn(repository.defaultBoard().id));
    // Compares addresses, because the model has to show the side's own account object and not a
    // copy of it.
    EXPECT_EQ(&model().account(), &accounts.account);
    EXPECT_EQ(log, (QStringList{QStringLiteral("packs start"), QStringLiteral("account refresh")}));
}

TEST_F(MainWindowControllerTest, TheAccountIsDeletedOnlyWhenDeleteIsChosen)
{
    // An answer is an index into the question's buttons: 0 is Delete, 1 is Cancel, and -1 is no
    // choice at all. Both 1 and -1 must leave the closure uncalled.
    const struct {
        int answer;
        bool deleted;
    } cases[] = {{0, true}, {1, false}, {-1, false}};
    for (const auto& c : cases) {
        answers = {c.answer};
        bool deleted = false;
        accounts.confirmDelete(QStringLiteral("ana@example.com"), [&] { deleted = true; });
        EXPECT_EQ(deleted, c.deleted) << c.answer;
    }
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_TRUE(questions[0].warning);
    EXPECT_EQ(questions[0].message, QStringLiteral("Delete the account for ana@example.com?"));
    EXPECT_EQ(questions[0].buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
}

TEST_F(MainWindowControllerTest, AddingAskTheOwnerWhenChangesAreGuardedAndOpenTheEditor)
{
    const struct {
        bool guarded;
        std::optional<CheckOutcome> outcome;
        bool opens;
    } cases[] = {
        {false, std::nullopt, true},
        {true, CheckOutcome::passed, true},
        {true, CheckOutcome::cancelled, false},
        {true, CheckOutcome::failed, false},
    };
    for (const bool workflow : {false, true}) {
        for (const auto& c : cases) {
            lock(LockCoverage{false, c.guarded, false});
            // Opening the editor directly and closing it again leaves a window that exists but is
            // hidden, whatever the case before did. From here on editorShown can only become true
            // through the action under test.
            controller->editor().edit(std::nullopt);
            editorWindow()->close();
            ownerCheck.reasons.clear();
            nextTurn();
            ASSERT_FALSE(editorShown());

            workflow ? model().onAddWorkflow() : model().onAddVanel();
            // Only a guarded case has a check to finish. The unguarded one must open the editor
            // without any, which the empty list of reasons proves.
            if (c.outcome) {
                ASSERT_TRUE(ownerCheck.finish(*c.outcome));
            }
            nextTurn();
            EXPECT_EQ(ownerCheck.reasons, c.guarded ? QStringList{workflow ? QStringLiteral("add a workflow")
                                                                            : QStringLiteral("add a prompt")}
                                                    : QStringList());
            ASSERT_EQ(editorShown(), c.opens) << workflow << int(c.outcome.value_or(CheckOutcome::passed));
            if (c.opens) {
                EXPECT_TRUE(controller->editor().model()->isNew());
                // The two closures differ in the action the new entry starts with: a workflow
                // opens a URL, a prompt inserts its template.
                EXPECT_EQ(controller->editor().model()->actionType(),
                          ActionType(workflow ? ActionType::openURL : ActionType::insertTemplate));
            }
        }
    }
    EXPECT_EQ(controller->window(), nullptr) << "adding never shows the settings window";
}

TEST_F(MainWindowControllerTest, BothImportClosuresRunTheSameImport)
{
    int imports = 0;
    // Replaced after construction on purpose: onImportPrompts has to look this closure up when it
    // is called, not keep the one it found earlier. Each of the two calls then counts one, which
    // makes 2.
    model().onImportMarkdown = [&] { ++imports; };
    model().onImportPrompts();
    model().onImportMarkdown();
    EXPECT_EQ(imports, 2);
}

TEST_F(MainWindowControllerTest, TheConflictModelsLaterStillRunsBeforeTheWindowGoes)
{
    log.clear();
    // The handler must be in place before make, since the controller wraps the one it finds while
    // it is being built. Calling onLater then runs this handler first and closes the conflicts
    // after it, which gives the first two of the four entries.
    sync.onLater = [this] { log << QStringLiteral("earlier later"); };
    make(MainWindowController::Sides{&packs, &sync, &accounts});
    log.clear();
    sync.onLater();
    sync.onNeedsAnAnswer();
    sync.onAnswered();
    EXPECT_EQ(log, (QStringList{QStringLiteral("earlier later"), QStringLiteral("conflicts closed"),
                                QStringLiteral("conflicts shown"), QStringLiteral("conflicts closed")}));
}

TEST_F(MainWindowControllerTest, ASyncChangeRefreshesNotifiesAndStartsOneUnforcedPackCheck)
{
    // Written straight to the repository, as a sync would do, so the model learns of it only
    // through onChanged.
    const Vanel added = storedVanel(QStringLiteral("From another computer"));
    log.clear();
    sync.onChanged();
    EXPECT_EQ(model().vanels(), repository.allVanelsIn(repository.defaultBoard().id));
    EXPECT_EQ(model().vanels().back().id, added.id);
    EXPECT_EQ(log, QStringList{QStringLiteral("settings changed")});
    // The refresh and the notice happen inside the callback, but the pack check waits for the next
    // turn. Its entry lacks the word "forced", which a refresh asked for through the model does
    // write.
    nextTurn();
    EXPECT_EQ(log, (QStringList{QStringLiteral("settings changed"), QStringLiteral("packs check")}));
}

TEST_F(MainWindowControllerTest, ASavedEditRefreshesNotifiesAndSyncsWhenARouteIsSetUp)
{
    for (const bool route : {true, false}) {
        // Read at the moment of saving, so changing the route needs no new controller.
        sync.route = route;
        // Each round stores a vanel of its own, so that the last id in the model proves this
        // round's refresh and not the one before.
        const Vanel added = storedVanel(QStringLiteral("Edited"));
        log.clear();
        controller->editor().onChanged();
        EXPECT_EQ(model().vanels().back().id, added.id);
        QStringList expected{QStringLiteral("settings changed")};
        if (route)
            expected << QStringLiteral("sync run");
        EXPECT_EQ(log, expected) << route;
    }
}

TEST_F(MainWindowControllerTest, APackChangeShowsItsNoticeAndRefreshes)
{
    packs.notice = QStringLiteral("3 new prompts arrived");
    log.clear();
    packs.onChanged();
    EXPECT_EQ(model().packsNotice(), QStringLiteral("3 new prompts arrived"));
    EXPECT_EQ(log, QStringList{QStringLiteral("settings changed")});

    const PackSummary pack{QStringLiteral("writing")};
    model().onSubscribePack(pack);
    // No answer is listed yet, so the question returns -1 and this call may log nothing. The next
    // one gets 0 and removes the pack.
    model().onUnsubscribePack(pack);
    answers = {0};
    model().onUnsubscribePack(pack);
    model().onRefreshPacks();
    // The first entry comes from packs.onChanged above and was checked there, so the comparison
    // starts behind it.
    EXPECT_EQ(log.mid(1), (QStringList{QStringLiteral("subscribe writing"), QStringLiteral("unsubscribe writing"),
                                       QStringLiteral("settings changed"), QStringLiteral("packs check forced")}))
        << "only the answered question removes the pack";
}

TEST_F(MainWindowControllerTest, WithoutSidesTheirRowsStayEmptyAndTheirActionsSaySo)
{
    // The fake has a row to offer but is not handed to the controller, so an empty list shows that
    // the rows come from the side alone.
    packs.packRows = {PackStatus{}};
    make(MainWindowController::Sides{});
    log.clear();
    EXPECT_TRUE(model().packs().empty());
    EXPECT_EQ(controller->newPromptsMenuTitle(), std::nullopt);
    EXPECT_NE(&model().account(), &accounts.account);
    model().onSubscribePack(PackSummary{QStringLiteral("writing")});
    EXPECT_EQ(model().packsError(), MainWindowController::unavailableText());
    // Cleared so that the refresh has to set the message itself; otherwise the text left by the
    // subscription would satisfy the second check.
    model().setPacksError(std::nullopt);
    model().onRefreshPacks();
    EXPECT_EQ(model().packsError(), MainWindowController::unavailableText());

    // Saving an edit and hiding the window still work without a sync side.
    controller->editor().onChanged();
    controller->present();
    controller->hide();
    EXPECT_EQ(log, (QStringList{QStringLiteral("settings changed"), QStringLiteral("visible"),
                                QStringLiteral("hidden")}));
}

TEST_F(MainWindowControllerTest, GrantingAccessibilityAsksAndOpensTheSettingsEveryTime)
{
    trust.trusted = false;
    model().onGrantAccessibility();
    // Trust is still missing, and the second press must not be dropped as a repeat: two presses
    // give two requests and two openings.
    model().onGrantAccessibility();
    EXPECT_EQ(trust.requests, 2);
    EXPECT_EQ(trust.settingsOpened, 2);
}

TEST_F(MainWindowControllerTest, TheNewPromptsTitleJoinsThePackNamesAsTheLanguageDoes)
{
    // QLocale's default belongs to the whole process, so the current one is kept here and put back
    // at the end. The checks in between are EXPECTs, which do not leave the test, so that last
    // line is reached even when one fails.
    const QLocale before;
    EXPECT_EQ(controller->newPromptsMenuTitle(), std::nullopt);
    packs.arrivedNames = {QStringLiteral("Writing"), QStringLiteral("Code")};
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(controller->newPromptsMenuTitle(), QStringLiteral("New Prompts in Writing and Code…"));
    QLocale::setDefault(QLocale(QLocale::German));
    // Only the joining word follows the locale, "and" becoming "und"; the sentence around it stays
    // English.
    EXPECT_EQ(controller->newPromptsMenuTitle(), QStringLiteral("New Prompts in Writing und Code…"));
    QLocale::setDefault(before);
}

// Presenting, sizing and hiding.

TEST_F(MainWindowControllerTest, TheFirstWindowOpensAtTheOpeningHeightCentredAndFollowsItsContent)
{
    detachThePage();
    controller->present();
    SettingsWindow* window = controller->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(600, 640));
    // The centre of a 1440 by 900 screen is at 720, 450. Two pixels of slack allow for rounding.
    EXPECT_NEAR(window->frameGeometry().center().x(), 720, 2);
    EXPECT_NEAR(window->frameGeometry().center().y(), 450, 2);
    EXPECT_FALSE(controller->sizedByHand());

    // Changes within one turn make one growth, by the newest change.
    controller->growWindow(40);
    // The newest change alone gives 640 - 10 = 630. Adding both up would give 670, and keeping the
    // first would give 680.
    controller->growWindow(-10);
    EXPECT_EQ(window->height(), 640);
    nextTurn();
    EXPECT_EQ(window->height(), 630);
    // Centred on the screen, the window began at (900 - 640) / 2 = 130, so the ten pixels have to
    // come off the bottom edge.
    EXPECT_EQ(window->y(), 130) << "the top edge stays";

    // A change of half a pixel is too small to resize the window, and none of the growth so far
    // may count as sizing by hand.
    controller->growWindow(0.5);
    nextTurn();
    EXPECT_EQ(window->height(), 630);
    EXPECT_FALSE(controller->sizedByHand());
}

TEST_F(MainWindowControllerTest, TheOpeningHeightIsCappedByTheScreenButARememberedOneIsNot)
{
    // With nothing remembered, the window opens at 640, or at 520 on a screen only 600 high. A
    // remembered 2000 is kept even on a screen 900 high. Heights of 0 and -5 count as nothing
    // remembered, so the window opens at 640 and still follows its content.
    const struct {
        std::optional<double> remembered;
        QRectF screen;
        int height;
        bool byHand;
    } cases[] = {
        {std::nullopt, {0, 0, 1440, 900}, 640, false},
        {std::nullopt, {0, 0, 1024, 600}, 520, false},
        {700.0, {0, 0, 1440, 900}, 700, true},
        {2000.0, {0, 0, 1440, 900}, 2000, true},
        {0.0, {0, 0, 1440, 900}, 640, false},
        {-5.0, {0, 0, 1440, 900}, 640, false},
    };
    for (const auto& c : cases) {
        // The defaults outlive each controller, so the height of the case before has to go first.
        defaults.remove(MainWindowController::heightKey);
        if (c.remembered)
            defaults.setValue(MainWindowController::heightKey, *c.remembered);
        screen = c.screen;
        make(MainWindowController::Sides{&packs, &sync, &accounts});
        detachThePage();
        controller->present();
        EXPECT_EQ(controller->window()->height(), c.height) << c.remembered.value_or(-1);
        EXPECT_EQ(controller->window()->width(), 600);
        EXPECT_EQ(controller->sizedByHand(), c.byHand);
        // Matters for the height of 2000: plain centring on 900 would put the top at (900 - 2000)
        // / 2 = -550, out of the user's reach.
        EXPECT_GE(controller->window()->y(), 0) << "the title bar stays on the screen";

        controller->growWindow(-100);
        nextTurn();
        // A remembered height switches the growth off, so 700 stays 700, while an opening height
        // of 640 shrinks to 540.
        EXPECT_EQ(controller->window()->height(), c.byHand ? c.height : c.height - 100);
        controller->hide();
    }
}

// The window manager fits a window to the screen and places it by itself;
// only the user's drag of the frame, a button held, chooses a height.
TEST_F(MainWindowControllerTest, AResizeByTheUserIsRememberedAndStopsTheGrowth)
{
    detachThePage();
    controller->present();
    SettingsWindow* window = controller->window();
    window->resize(600, 560);
    EXPECT_FALSE(controller->sizedByHand()) << "no button held: the window manager's change";
    EXPECT_FALSE(defaults.contains(MainWindowController::heightKey));
    // The growth starts from the height the window has now, 560 + 40 = 600, not from the 640 it
    // opened with.
    controller->growWindow(40);
    nextTurn();
    EXPECT_EQ(window->height(), 600) << "it still follows its content";

    pointer.held = true;
    window->resize(620, 500);
    EXPECT_TRUE(controller->sizedByHand());
    EXPECT_EQ(defaults.value(MainWindowController::heightKey).toDouble(), 500);
    pointer.held = false;
    // The button is up again, but the height chosen by hand still holds: 500 does not become 580.
    controller->growWindow(80);
    nextTurn();
    EXPECT_EQ(window->height(), 500);
}

TEST_F(MainWindowControllerTest, ClosingHidesTheSameWindowAndSyncsWhenARouteIsSetUp)
{
    for (const bool route : {true, false}) {
        sync.route = route;
        controller->present();
        SettingsWindow* window = controller->window();
        log.clear();
        // close returns false when the widget refuses its close event. The window object therefore
        // survives, and the next present shows the same one, as the pointer comparison below
        // checks.
        EXPECT_FALSE(window->close()) << "the window is never closed, only hidden";
        EXPECT_FALSE(window->isVisible());
        QStringList expected{QStringLiteral("hidden")};
        if (route)
            expected << QStringLiteral("sync run");
        EXPECT_EQ(log, expected);
        controller->present();
        EXPECT_EQ(controller->window(), window);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(MainWindowControllerTest, ShowingAsksTheOwnerOnlyWhileTheWindowIsHidden)
{
    lock(LockCoverage{false, false, true});
    int completions = 0;
    controller->show([&] { ++completions; });
    ASSERT_EQ(ownerCheck.reasons, QStringList{QStringLiteral("open Orvalin settings")});
    // A cancelled check must neither build the window nor run the completion. The outcome reaches
    // the controller in the next turn, hence the nextTurn after each finish.
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::cancelled));
    nextTurn();
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_EQ(completions, 0);

    controller->show([&] { ++completions; });
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
    nextTurn();
    ASSERT_NE(controller->window(), nullptr);
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(completions, 1);

    // With the delay at immediately, an hour is more than enough for the earlier pass to run out.
    // A visible window still asks nothing and runs the completion within the call, so the reasons
    // stay at the two from before.
    clock.advance(std::chrono::hours(1));
    controller->show([&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(ownerCheck.reasons.size(), 2);
}

TEST_F(MainWindowControllerTest, ChoosingALanguageStoresItAndStartsTheAppAgain)
{
    int relaunches = 0;
    // Takes the place of the real restart, so the test can count the calls and go on in the same
    // process.
    controller->relaunchQuietly = [&] { ++relaunches; };
    // The empty optional takes the choice back. That has to be stored, shown and followed by a
    // restart just like the choice of "de".
    for (const std::optional<QString>& code : {std::optional<QString>(QStringLiteral("de")), std::optional<QString>()}) {
        model().onSetLanguage(code);
        EXPECT_EQ(repository.settings().language, code);
        EXPECT_EQ(model().language(), code);
    }
    EXPECT_EQ(relaunches, 2);
}

// A choice made in the window that the store could not write is said at
// once, as every other action of the window says its failures.
TEST_F(MainWindowControllerTest, AChoiceTheStoreCouldNotWriteIsReported)
{
    model().setTab(PreferencesModel::Tab::general);
    controller->present();
    // Builds the page at once, so that findChild has the controls of the chosen tab to look
    // through.
    controller->window()->view().rebuildNow();
    // Looks the box up afresh at each use, because a rebuild of the page replaces it and a kept
    // pointer would dangle.
    const auto picker = [this] {
        return controller->window()->findChild<QComboBox*>(QStringLiteral("summonShortcut"));
    };
    ASSERT_NE(picker(), nullptr);
    const QString settingsFile = t.folder.filePath(QStringLiteral("settings.json"));
    ASSERT_TRUE(QFile::remove(settingsFile));
    // A folder now bears the name of the settings file, so the next save cannot put a file there
    // and fails.
    ASSERT_TRUE(QDir().mkdir(settingsFile));

    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_Down);
    nextTurn();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].warning);
    EXPECT_EQ(questions[0].message, QStringLiteral("Your change was not saved"));
    using E = StoreFileError;
    // Which error comes back depends on the step at which the save meets the folder, so each
    // message in this list is accepted as a reason.
    const QStringList reasons{message(E::missing),          message(E::unreadable),   message(E::tooLarge),
                              message(E::wouldBeTooLarge),  message(E::undecodable),  message(E::folderNotCreated),
                              message(E::notWritten),       message(E::notKeptAside), message(E::notLocked)};
    EXPECT_TRUE(reasons.contains(questions[0].informative))
        << "the store's reason: " << questions[0].informative.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("settings changed"))) << "the running app still takes the choice up";

    // With the folder gone the next save can succeed. The count of questions must stay at one, and
    // a regular file must be back in its place.
    ASSERT_TRUE(QDir().rmdir(settingsFile));
    controller->window()->view().rebuildNow();
    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_Down);
    nextTurn();
    EXPECT_EQ(questions.size(), 1u) << "a choice that was written says nothing";
    EXPECT_TRUE(QFileInfo(settingsFile).isFile());
}

// The alert runs a loop of its own, in which the page is built afresh and the
// old one deleted: were it shown from inside the box's click, the click would
// go on in a deleted box.
TEST_F(MainWindowControllerTest, TheAlertOfAFailedWriteComesOnceTheClickedControlIsDone)
{
    model().setTab(PreferencesModel::Tab::design);
    controller->present();
    controller->window()->view().rebuildNow();
    // A QPointer turns null when its object is deleted, which may happen to this box while the
    // alert runs its turns.
    QPointer<QCheckBox> box = controller->window()->findChild<QCheckBox*>(QStringLiteral("hoverPreview"));
    ASSERT_NE(box, nullptr);
    const QString settingsFile = t.folder.filePath(QStringLiteral("settings.json"));
    ASSERT_TRUE(QFile::remove(settingsFile));
    ASSERT_TRUE(QDir().mkdir(settingsFile));

    bool clickDone = false;
    // Notes at each question whether the click had already returned. An alert shown from inside
    // the click would record false here.
    std::vector<bool> askedAfterTheClick;
    // Replaces the fixture's closure, which answers without running any events. The turns taken
    // here let the rebuild and the deferred deletion happen while the alert is still open.
    controller->ask = [&](const SettingsQuestion& question) {
        questions.push_back(question);
        askedAfterTheClick.push_back(clickDone);
        // As the message box's own loop does until OK is pressed.
        for (int turn = 0; turn < 3; ++turn)
            nextTurn();
        return 0;
    };
    // Read before the click, because the box may be gone by the time the value is compared.
    const bool wasChecked = box->isChecked();
    // Aims at the indicator near the left edge. In a box stretched wide, the middle can lie beyond
    // the label, where a click does not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    clickDone = true;
    nextTurn();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, QStringLiteral("Your change was not saved"));
    EXPECT_EQ(askedAfterTheClick, std::vector<bool>{true});
    EXPECT_EQ(model().showsPreviewOnHover(), !wasChecked) << "the choice holds while the app runs";
}

// Actions on single vanels.

TEST_F(MainWindowControllerTest, EditingAPackVanelOffersACopyAndNeverEditsThePackVanel)
{
    // Each area is locked, and yet no reason may be recorded by the end: neither the offer nor the
    // editing of the fresh copy asks the owner.
    lock(LockCoverage{true, true, true});
    const Vanel pack = storedVanel(QStringLiteral("Tighten"), QStringLiteral("pack.writing.tighten"));
    const auto before = repository.allVanelsIn(repository.defaultBoard().id);

    // Make a Copy is the first button, index 0, so 1 declines: the board stays as it was and no
    // editor window is created.
    answers = {1};
    model().onEditVanel(pack);
    EXPECT_EQ(repository.allVanelsIn(repository.defaultBoard().id), before);
    EXPECT_EQ(editorWindow(), nullptr);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, QStringLiteral("Tighten belongs to a pack"));
    EXPECT_EQ(questions[0].buttons.front(), QStringLiteral("Make a Copy"));

    // Taken before the copy is made, since the copy itself fills this slot.
    const qint64 freeSlot = repository.nextFreeSlotIn(repository.defaultBoard().id);
    answers = {0};
    model().onEditVanel(pack);
    const auto after = repository.allVanelsIn(repository.defaultBoard().id);
    ASSERT_EQ(after.size(), before.size() + 1);
    const Vanel& copy = after.back();
    EXPECT_NE(copy.id, pack.id);
    // Without a source the copy belongs to the user and no longer to the pack. It also starts
    // again at revision 1, whatever the pack's vanel had.
    EXPECT_EQ(copy.sourceID, std::nullopt);
    EXPECT_EQ(copy.slot, freeSlot);
    EXPECT_EQ(copy.revision, 1);
    EXPECT_EQ(copy.templateText, pack.templateText);
    EXPECT_EQ(repository.vanel(pack.id), pack);
    ASSERT_NE(editorWindow(), nullptr);
    EXPECT_FALSE(controller->editor().model()->isNew());
    EXPECT_TRUE(ownerCheck.reasons.isEmpty());
    EXPECT_EQ(controller->window(), nullptr);
}

TEST_F(MainWindowControllerTest, EditingFromOutsideAsksForEitherAreaButFromTheWindowOnlyForChanges)
{
    const Vanel vanel = storedVanel(QStringLiteral("Fix"));
    // While the window is hidden, editing opens the settings as well, so a lock on either area
    // asks. Once the window is shown, its opening is already settled and only the lock on changes
    // counts. The fourth case shows the difference: the same coverage as in the first, but no
    // question.
    const struct {
        bool windowShown;
        LockCoverage coverage;
        bool asks;
    } cases[] = {
        {false, {false, false, true}, true},
        {false, {false, true, false}, true},
        {false, {false, false, false}, false},
        {true, {false, false, true}, false},
        {true, {false, true, false}, true},
    };
    for (const auto& c : cases) {
        lock(c.coverage);
        // A new controller per case, so that a window shown in the case before does not count as
        // shown in this one.
        make(MainWindowController::Sides{&packs, &sync, &accounts});
        if (c.windowShown)
            controller->present();
        // Drops whatever was asked while the window was being presented, so that only the edit is
        // counted.
        ownerCheck.reasons.clear();
        controller->editVanel(vanel);
        EXPECT_EQ(ownerCheck.reasons.size(), c.asks ? 1 : 0) << c.windowShown << c.coverage.prompts;
        if (c.asks) {
            ASSERT_FALSE(ownerCheck.reasons.isEmpty());
            EXPECT_EQ(ownerCheck.reasons.front(), QStringLiteral("edit your prompts"));
            ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
            nextTurn();
        }
        ASSERT_NE(editorWindow(), nullptr);
        EXPECT_EQ(controller->editor().model()->name(), QStringLiteral("Fix"));
        ASSERT_NE(controller->window(), nullptr);
        EXPECT_TRUE(controller->window()->isVisible()) << "editing opens the settings too";
    }
}

TEST_F(MainWindowControllerTest, AFlippedSwitchShowsTheStoredStateUntilTheOwnerConfirms)
{
    const Vanel vanel = storedVanel(QStringLiteral("Fix"));
    lock(LockCoverage{false, true, false});
    // Imitates a view that has already flipped its switch: the model says disabled while the
    // repository still says enabled.
    std::vector<Vanel> flippedInView = model().vanels();
    flippedInView.back().isEnabled = false;
    model().setVanels(flippedInView);
    log.clear();

    model().onToggleVanel(vanel);
    EXPECT_EQ(ownerCheck.reasons, QStringList{QStringLiteral("change your prompts")});
    // The model is set back to the stored state before the owner has answered, so a cancelled
    // check would leave nothing to undo.
    EXPECT_TRUE(model().vanels().back().isEnabled) << "springs back at once";
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
    nextTurn();
    EXPECT_FALSE(repository.vanel(vanel.id)->isEnabled);
    // One confirmed flip is one write, so the revision rises by exactly one.
    EXPECT_EQ(repository.vanel(vanel.id)->revision, vanel.revision + 1);
    EXPECT_FALSE(model().vanels().back().isEnabled);
    EXPECT_EQ(log, QStringList{QStringLiteral("settings changed")});
}

TEST_F(MainWindowControllerTest, ASharedVanelKeepsItsMarkForTwoAndAHalfSeconds)
{
    const Vanel a = storedVanel(QStringLiteral("Alpha"));
    const Vanel b = storedVanel(QStringLiteral("Beta"));
    ASSERT_TRUE(PromptLink::shareText(a));
    model().onShareVanel(a);
    EXPECT_EQ(clipboard.plainText(), PromptLink::shareText(a));
    EXPECT_EQ(model().sharedVanelID(), a.id);
    scheduler.advance(std::chrono::milliseconds(1000));
    // A was marked at 0 ms and its wait ends at 2500; B is marked at 1000 and its wait ends at
    // 3500. The steps below stop at 2500, 3499 and 3500, so A's end, the last moment of B's mark
    // and its removal are each seen.
    model().onShareVanel(b);
    scheduler.advance(std::chrono::milliseconds(1500));
    EXPECT_EQ(model().sharedVanelID(), b.id) << "A's wait ends without touching B's mark";
    scheduler.advance(std::chrono::milliseconds(999));
    EXPECT_EQ(model().sharedVanelID(), b.id);
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(model().sharedVanelID(), std::nullopt);
}

} // namespace
