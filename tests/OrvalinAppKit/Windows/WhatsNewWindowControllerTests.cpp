/*
 * Drives real widgets to check when a launch shows release notes and what closing them leaves in
 * the settings. Each test makes a controller through launch(), calls showAtLaunchIfNeeded() or
 * showFull(), then looks at the tracked window, the view's model and the two stored keys. The
 * fixture's settings object outlives the controllers, so a second launch() within one test stands
 * for the next start of the program, seeing what the first one stored. In these tests the popup's
 * Close button is what records a version, while opening a window or closing it by its title bar
 * leaves the settings alone.
 */
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"

#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"
#include "OrvalinUI/WhatsNewView/WhatsNewView.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notes for three releases, newest first, with one note per platform.
const QByteArray notes = R"({"versions": [
  {"version": "2.6", "items": [{"text": {"en": "Faster rings."}}]},
  {"version": "2.4", "items": [
    {"text": {"en": "Pick a flower.", "de": "Wähle eine Blume."}},
    {"platforms": ["linux"], "text": {"en": "Types into terminals."}},
    {"platforms": ["mac-store"], "text": {"en": "Works in the store build."}}]},
  {"version": "2.3", "items": [{"text": {"en": "Sync through a folder."}}]}
]})";

struct WhatsNewWindowControllerTest : ::testing::Test {
    WhatsNewWindowControllerTest() { folder.write(QStringLiteral("whats-new.json"), notes); }

    // The body runs before the members are destroyed, so leftover windows go while defaults and
    // folder still exist. topLevelWidgets() returns a list by value, so deleting a window does not
    // disturb the loop.
    ~WhatsNewWindowControllerTest() override
    {
        // Windows that are no longer tracked stay open until closed.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->findChild<WhatsNewView*>())
                delete window;
        }
    }

    // A controller as one launch of the given version makes it.
    std::unique_ptr<WhatsNewWindowController> launch(const QString& version,
                                                     const QString& platform = QStringLiteral("linux"))
    {
        // Each field the tests rely on is set here, so the default notes path, which the last test
        // reads, plays no part.
        WhatsNewWindowController::Bundle bundle;
        bundle.notesPath = folder.filePath(QStringLiteral("whats-new.json"));
        bundle.version = version;
        bundle.language = QStringLiteral("en");
        bundle.platform = platform;
        return std::make_unique<WhatsNewWindowController>(defaults, bundle);
    }

    // The findChild() result is dereferenced unchecked, so the window passed in must already hold
    // a WhatsNewView.
    static WhatsNewModel& modelOf(QDialog& window) { return window.findChild<WhatsNewView*>()->model(); }

    // An invalid QVariant means the key was never written, which the tests tell apart from a
    // stored value with isValid().
    QVariant lastSeen() { return defaults.value(QLatin1String(WhatsNewWindowController::lastSeenKey)); }
    QVariant dontShow() { return defaults.value(QLatin1String(WhatsNewWindowController::dontShowKey)); }

    // Must stay declared before defaults, whose initialiser asks it for a path. Destruction runs
    // the other way, so the settings are written out before the folder goes.
    TemporaryFolder folder;
    QSettings defaults{folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
};

TEST_F(WhatsNewWindowControllerTest, AFirstRunRecordsTheVersionAndShowsNothing)
{
    auto controller = launch(QStringLiteral("2.4.0"));
    // True means a first run: the version is stored at once, without waiting for a window to be
    // closed.
    controller->showAtLaunchIfNeeded(true);
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.4.0"));
    EXPECT_FALSE(dontShow().isValid());
}

TEST_F(WhatsNewWindowControllerTest, AnUpdateShowsItsNotesOnceAndClosingRecordsTheFullVersion)
{
    // An older release than the one launched makes the popup due. The notes are headed 2.4 while
    // the program calls itself 2.4.0, so the lookup goes by the shorter number but the full one is
    // stored.
    defaults.setValue(QLatin1String(WhatsNewWindowController::lastSeenKey), QStringLiteral("2.3.5"));
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showAtLaunchIfNeeded(false);
    QDialog* window = controller->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Of the three 2.4 notes, the one without platforms and the linux one remain; the mac-store
    // note is left out, and the English text is taken where German exists too.
    EXPECT_EQ(modelOf(*window).mode(),
              WhatsNewModel::Mode::popup({QStringLiteral("2.4"),
                                          {QStringLiteral("Pick a flower."), QStringLiteral("Types into terminals.")}}));
    EXPECT_EQ(lastSeen(), QStringLiteral("2.3.5")) << "opening records nothing";
    ASSERT_NE(window->findChild<WhatsNewView*>()->dontShowBox(), nullptr);
    EXPECT_FALSE(window->findChild<WhatsNewView*>()->dontShowBox()->isChecked());

    window->findChild<WhatsNewView*>()->closeButton().click();
    QApplication::processEvents();
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.4.0"));
    EXPECT_FALSE(dontShow().isValid());

    // 2.4.0 is now the stored version. A patch update to 2.4.1 still belongs to release 2.4, so
    // its notes do not come back.
    for (const QString& later : {QStringLiteral("2.4.0"), QStringLiteral("2.4.1")}) {
        auto next = launch(later);
        next->showAtLaunchIfNeeded(false);
        EXPECT_EQ(next->window(), nullptr) << later.toStdString();
    }
}

TEST_F(WhatsNewWindowControllerTest, NoPopupIsDueWithoutNotesForTheVersionOrWhenSwitchedOff)
{
    struct Case {
        const char* name;
        QString version;
        QVariant lastSeen;
        QVariant dontShow;
    };
    // Each row has one reason to stay silent. 2.5 has no entry although its neighbours 2.4 and 2.6
    // do; 2.6.0 has notes and is newer than 2.4.1, so only the stored switch holds it back; the
    // last row launches with a null version.
    const Case cases[] = {
        {"no notes for 2.5", QStringLiteral("2.5.0"), QStringLiteral("2.4.1"), {}},
        {"switched off", QStringLiteral("2.6.0"), QStringLiteral("2.4.1"), true},
        {"no version", QString(), QStringLiteral("2.4.1"), {}},
    };
    for (const Case& c : cases) {
        // Without this the switch stored by the second row would still be set in the third and
        // hide what that row checks.
        defaults.clear();
        defaults.setValue(QLatin1String(WhatsNewWindowController::lastSeenKey), c.lastSeen);
        // Leaves the key absent when the row gives no value, as it is for a user who never ticked
        // the box.
        if (c.dontShow.isValid())
            defaults.setValue(QLatin1String(WhatsNewWindowController::dontShowKey), c.dontShow);
        auto controller = launch(c.version);
        controller->showAtLaunchIfNeeded(false);
        EXPECT_EQ(controller->window(), nullptr) << c.name;
        EXPECT_EQ(lastSeen(), c.lastSeen) << c.name << ": nothing written";
    }
}

TEST_F(WhatsNewWindowControllerTest, TickingTheBoxBeforeCloseSwitchesThePopupOffForGood)
{
    // No last-seen version is stored, yet the popup is due, because false says this is not a first
    // run.
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showAtLaunchIfNeeded(false);
    ASSERT_NE(controller->window(), nullptr);
    WhatsNewView* view = controller->window()->findChild<WhatsNewView*>();
    // A real click goes through the box's signal, so this also proves that the tick reaches the
    // model before Close is pressed.
    view->dontShowBox()->click();
    EXPECT_TRUE(view->model().dontShowAgain());
    view->closeButton().click();
    EXPECT_EQ(dontShow(), true);

    // 2.6.0 is newer and has notes of its own, so the popup would be due here if the switch did
    // not hold across versions.
    auto later = launch(QStringLiteral("2.6.0"));
    later->showAtLaunchIfNeeded(false);
    EXPECT_EQ(later->window(), nullptr);
    later->showFull();
    ASSERT_NE(later->window(), nullptr) << "the full list stays available";
}

TEST_F(WhatsNewWindowControllerTest, ClosingThePopupByItsTitleBarRecordsNothing)
{
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showAtLaunchIfNeeded(false);
    ASSERT_NE(controller->window(), nullptr);
    // Closes the dialog without clicking the Close button, so the step that records the version
    // does not run and the same version is due again below.
    controller->window()->close();
    QApplication::processEvents();
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_FALSE(lastSeen().isValid());

    auto next = launch(QStringLiteral("2.4.0"));
    next->showAtLaunchIfNeeded(false);
    EXPECT_NE(next->window(), nullptr) << "it comes back at the next launch";
}

TEST_F(WhatsNewWindowControllerTest, TheFullListHoldsEveryReleaseForThisPlatformAndRecordsNothing)
{
    struct Case {
        QString platform;
        QStringList notesOf24;
    };
    // The rows differ only in release 2.4, where each platform gets the shared note plus its own.
    // The 2.6 and 2.3 notes name no platform and so appear in both.
    const Case cases[] = {
        {QStringLiteral("linux"), {QStringLiteral("Pick a flower."), QStringLiteral("Types into terminals.")}},
        {QStringLiteral("mac-store"), {QStringLiteral("Pick a flower."), QStringLiteral("Works in the store build.")}},
    };
    for (const Case& c : cases) {
        auto controller = launch(QStringLiteral("2.4.0"), c.platform);
        controller->showFull();
        QDialog* window = controller->window();
        ASSERT_NE(window, nullptr);
        const WhatsNewModel::Mode& mode = modelOf(*window).mode();
        EXPECT_FALSE(mode.isPopup);
        ASSERT_EQ(mode.entries.size(), 3u);
        EXPECT_EQ(mode.entries[0].version, QStringLiteral("2.6"));
        EXPECT_EQ(mode.entries[1].items, c.notesOf24) << c.platform.toStdString();
        EXPECT_EQ(mode.entries[2].version, QStringLiteral("2.3"));
        // The box belongs to the popup alone; code that handles the full list must expect a null
        // pointer here.
        EXPECT_EQ(window->findChild<WhatsNewView*>()->dontShowBox(), nullptr);
        window->findChild<WhatsNewView*>()->closeButton().click();
        QApplication::processEvents();
        EXPECT_EQ(controller->window(), nullptr);
    }
    // Checked after both passes, so neither opening the full list nor its Close button may write a
    // key.
    EXPECT_TRUE(defaults.allKeys().isEmpty());
}

TEST_F(WhatsNewWindowControllerTest, ReturnPressesCloseInBothModes)
{
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showAtLaunchIfNeeded(false);
    ASSERT_NE(controller->window(), nullptr);
    // The key is sent to the dialog, not to the button; QDialog answers Return by clicking its
    // default button, so Close has to be that button.
    QTest::keyClick(controller->window(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(controller->window(), nullptr);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.4.0")) << "Return is the Close button, which records";

    controller->showFull();
    ASSERT_NE(controller->window(), nullptr);
    QTest::keyClick(controller->window(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(controller->window(), nullptr);
}

TEST_F(WhatsNewWindowControllerTest, NotesThatCannotBeReadGiveAnEmptyListAndNoPopup)
{
    struct Case {
        const char* name;
        QByteArray contents;
    };
    // The rows are cut-off JSON, valid JSON whose top level is an array instead of an object, and
    // 2 MiB (2,097,152 bytes) of spaces.
    const Case cases[] = {
        {"not JSON", "{\"versions\": ["},
        {"another shape", "[1, 2, 3]"},
        {"too large", QByteArray(2 * 1024 * 1024, ' ')},
    };
    for (const Case& c : cases) {
        // Replaces the good notes from the constructor before launch(), so the controller finds
        // the bad contents whenever it reads them.
        folder.write(QStringLiteral("whats-new.json"), c.contents);
        auto controller = launch(QStringLiteral("2.4.0"));
        // With readable notes these arguments would bring up the 2.4 popup, as other tests show,
        // so the missing window comes from the contents alone.
        controller->showAtLaunchIfNeeded(false);
        EXPECT_EQ(controller->window(), nullptr) << c.name;
        controller->showFull();
        ASSERT_NE(controller->window(), nullptr) << c.name;
        EXPECT_TRUE(modelOf(*controller->window()).mode().entries.empty()) << c.name;
    }
    QFile::remove(folder.filePath(QStringLiteral("whats-new.json")));
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showFull();
    EXPECT_TRUE(modelOf(*controller->window()).mode().entries.empty()) << "missing file";
}

TEST_F(WhatsNewWindowControllerTest, AnotherCallBuildsANewWindowAndTracksOnlyThat)
{
    auto controller = launch(QStringLiteral("2.4.0"));
    controller->showAtLaunchIfNeeded(false);
    // A QPointer turns null when the dialog is destroyed; a raw pointer would dangle and could not
    // be tested below.
    QPointer<QDialog> popup = controller->window();
    controller->showFull();
    QDialog* full = controller->window();
    ASSERT_NE(full, popup.data());
    // The popup's Close records the version and closes the popup itself.
    popup->findChild<WhatsNewView*>()->closeButton().click();
    // No event loop is running here, so posted deletes are flushed by type; until then the popup
    // may still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(lastSeen(), QStringLiteral("2.4.0"));
    EXPECT_TRUE(popup.isNull());
    // The late end of the old popup must not clear the controller's hold on the newer window.
    EXPECT_EQ(controller->window(), full);
    EXPECT_TRUE(full->isVisible());
}

TEST(WhatsNewShippedNotes, ReadForThisPlatformInEveryShippedLanguage)
{
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ja")}) {
        // A default Bundle supplies the path of the real notes, so this test needs neither the
        // fixture nor its temporary file.
        QFile file(WhatsNewWindowController::Bundle().notesPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto entries = WhatsNew::entries(file.readAll(), QStringLiteral("linux"), language);
        ASSERT_FALSE(entries.empty()) << language.toStdString();
        // The first release listed must give linux exactly three notes in each language. Adding or
        // removing a note there means changing this number.
        EXPECT_EQ(entries.front().items.size(), 3) << language.toStdString();
    }
}

} // namespace
