/*
 * Runs the whole application object over a temporary store and a fake desktop, and checks what its
 * start builds and how later events travel through it. The fixture keeps the store and the fakes
 * outside the app, so a test can write settings before launch(), reset the app and launch again
 * over the same state. The app's timers run when a test advances the fake scheduler, while file
 * notices, D-Bus and widgets need turns of the real event loop. Later tests open the app's windows
 * in several languages and text sizes and measure their labels.
 */
#include "OrvalinAppKit/Entry/ServiceRequests.h"
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/Startup/AppBuild.h"
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinAppKit/Startup/AppearancePalette.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinAppKit/Windows/FeedbackRequest.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinCommand/VoiceCommandLine.h"
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinGlance/Language/LaunchLanguage.h"
#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Reports/CrashReporter.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Lock/OwnerPasswordDialog.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/VanelEditor/VanelEditorModel.h"
#include "Platform/FolderKeyValueStore.h"
#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Wayland/LayerShell.h"
#include "Platform/Wayland/WaylandHotKeys.h"
#include "tests/OrvalinAppKit/Menus/MenuTitles.h"
#include "tests/OrvalinAppKit/Startup/FakeAppPlatform.h"
#include "tests/OrvalinAppKit/Usage/FakeUsageReading.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/BusCommandRun.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryStore.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWidget>
#include <QWidgetAction>

#include <map>

#include <gtest/gtest.h>

#include <set>

#include <algorithm>

namespace {

// One message the app wanted to show, kept by the fixture's showNotice hook instead of opening a
// message box that would have to be closed.
struct Notice {
    QString title;
    QString text;
};

// The app made over a temporary store and fake desktop, launched with the
// given arguments; notices and opened windows are kept for the test to read.
// The AI sign-in sheet on the settings window once it is shown; none when it
// does not come.
QDialog* shownSignInSheet(MainWindowController& settings)
{
    // Rewritten at each look below, so it holds the result of the last one.
    QDialog* sheet = nullptr;
    // Runs the event loop for up to 3 seconds while looking. The settings window may not exist
    // yet, so it is asked for anew each time. A sheet that exists but stays hidden counts as not
    // come, and the caller gets null.
    const bool shown = QTest::qWaitFor(
        [&] {
            sheet = settings.window() ? settings.window()->findChild<QDialog*>(QStringLiteral("aiSignInSheet")) : nullptr;
            return sheet && sheet->isVisible();
        },
        3000);
    return shown ? sheet : nullptr;
}

// Holds what outlives a single start of the app: the store, the fake desktop and the records of
// what the app reported. A test prepares these, calls launch(), and may reset the app and launch
// again to play a restart.
class AppDelegateTest : public ::testing::Test {
protected:
    // Builds the app, replaces the hooks that would open windows or ask the desktop, and only then
    // runs the start-up steps, so that what those steps report is already caught. emplace destroys
    // an app that is still there, but tests that write to the store between two starts reset it
    // themselves first.
    void launch(const QStringList& arguments = {})
    {
        // desktopKeys and sessionBus are read here and are null by default, so a test that needs
        // real portal keys or a bus has to set them before launch().
        AppPlatform view = platform.view(desktopKeys);
        view.sessionBus = sessionBus;
        app.emplace(view, store.store);
        app->useUsageReader(usageReader);
        app->showNotice = [this](const QString& title, const QString& text) { notices.push_back({title, text}); };
        app->showSettings = [this](const std::optional<QString>& tab) { settingsShown.push_back(tab); };
        app->isActive = [this] { return active; };
        app->onVanelsChanged = [this] { ++vanelsChanged; };
        app->applicationDidFinishLaunching(arguments);
        // Timers the launch itself set (the usage poll, the daily pack check) are no notice.
        delaysBefore = platform.scheduler.requestedDelays().size();
    }

    // Writes through a repository of its own, which is gone before the app opens the same folder;
    // the app then finds the settings as if an earlier run had left them. Also used between two
    // launches. A failed ASSERT leaves this helper only, not the test that called it.
    void changeSettingsBeforeLaunch(const std::function<void(Settings&)>& change)
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        change(settings);
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }

    // Writes through the running app's own repository, so the app must have been launched. It
    // stores the settings and no more: a test that expects the app to act on them calls the
    // matching hook or method next, such as onSettingsChanged() or applyMenuBarPresence().
    void changeSettings(const std::function<void(Settings&)>& change)
    {
        Settings settings = app->repository().settings();
        change(settings);
        ASSERT_EQ(app->repository().update(settings), std::nullopt);
    }

    // Another program adds a vanel to the default board.
    Vanel addVanelElsewhere()
    {
        // A second repository over the same folder, so the running app can learn of the vanel
        // through the file alone. The new id makes the upsert an addition instead of a change of
        // the starter it was copied from, and the free slot keeps it from taking another vanel's
        // place.
        VanelRepository other(store.store);
        Vanel added = DefaultVanels::make(DefaultVanels::boardID).front();
        added.id = QUuid::createUuid();
        added.name = QStringLiteral("Written elsewhere");
        added.slot = other.nextFreeSlotIn(DefaultVanels::boardID);
        EXPECT_EQ(other.upsert(added, true), std::nullopt);
        return added;
    }

    // Another program's write reaches the watcher through the folder's
    // notices; the quiet period then runs on the test's clock.
    void letTheWatcherHear()
    {
        // Other steps ask for delays too; the watcher's is its quiet period.
        const auto heard = [this] {
            // The search starts at delaysBefore, so a quiet period asked for earlier is not taken
            // for this one. If 4 delays had been asked for by then, the entries from index 4 on
            // count.
            const auto& delays = platform.scheduler.requestedDelays();
            return std::find(delays.begin() + std::ptrdiff_t(delaysBefore), delays.end(), StoreWatcher::quietPeriod)
                   != delays.end();
        };
        // Real time, because the folder's notices come from the system. When none comes within 3
        // seconds the helper goes on without failing, and the checks of the calling test show what
        // is missing.
        QDeadlineTimer deadline(3000);
        while (!heard() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The mark moves before the clock does, so a quiet period that is asked for while the
        // clock advances is still found by the next call.
        delaysBefore = platform.scheduler.requestedDelays().size();
        platform.scheduler.advance(StoreWatcher::quietPeriod);
    }

    // Builds a vanel that opens a link, without storing it. It keeps the board and the slot of the
    // starter it was copied from, so a caller that stores it beside the starters gives it a free
    // slot first.
    static Vanel link(const QString& url)
    {
        Vanel made = DefaultVanels::make(DefaultVanels::boardID).front();
        made.id = QUuid::createUuid();
        made.actionType = ActionType::openURL;
        made.templateText = url;
        return made;
    }

    // Stays the same for the whole test, so app.reset() followed by launch() is a restart over the
    // same files.
    TemporaryStore store;
    // Also kept across restarts, together with what it recorded. Tests that launch in a loop clear
    // those records, such as the notifications shown, at the start of a pass.
    FakeAppPlatform platform;
    FakeUsageReading usageReader;
    QDBusConnection* sessionBus = nullptr;
    HotKeys* desktopKeys = nullptr;
    // Declared after the store, the platform and the usage reader, and so destroyed before them:
    // the app is built over all three and must not outlive them.
    std::optional<AppDelegate> app;
    std::vector<Notice> notices;
    std::vector<std::optional<QString>> settingsShown;
    // What the app hears when it asks whether it is in front. It is read at the time of asking, so
    // it has to be set before launch(). With false, a start does not bring up the settings by
    // itself.
    bool active = true;
    // Counts the changes of the vanels the app reported as coming from outside. The app's own
    // writes are expected to leave it alone.
    int vanelsChanged = 0;
    // How many delays had been asked for when the watcher was last waited for, or when the launch
    // ended; letTheWatcherHear() looks from here on.
    std::size_t delaysBefore = 0;
};

TEST(AppDelegateStoreTest, TakesTheFolderOfTheEnvironmentMadeAbsoluteAndIgnoresAnEmptyOne)
{
    TemporaryFolder data;
    EnvironmentOverride environment;
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    // A relative folder is taken from the current directory. XDG_DATA_HOME is set as well, to show
    // that the store's own variable goes before it.
    environment.set(JSONFileStore::folderVariable, QByteArray("relative/store"));
    EXPECT_EQ(AppDelegate::chooseStore().directory(), QDir::current().absoluteFilePath(QStringLiteral("relative/store")));
    // Choosing the named folder must not create the usual one as a side effect.
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("Orvalin"))));

    // A variable that is set but empty and one that is not set at all are to give the same result:
    // the Orvalin folder below XDG_DATA_HOME.
    for (const std::optional<QByteArray>& unset : {std::optional<QByteArray>(""), std::optional<QByteArray>()}) {
        environment.set(JSONFileStore::folderVariable, unset);
        EXPECT_EQ(AppDelegate::chooseStore().directory(), data.filePath(QStringLiteral("Orvalin")));
    }
}

// A keyring waiting to be unlocked (or never answering) holds up no start;
// the account signs in once the keyring gives its token.
TEST(AppDelegateKeyringTest, ALockedKeyringHoldsUpNeitherTheStartNorTheAccount)
{
    TemporaryFolder data;
    EnvironmentOverride environment;
    // With the store's variable unset, an app made without a store finds the folder through
    // XDG_DATA_HOME, which is the one prepared here.
    environment.set(JSONFileStore::folderVariable, std::nullopt);
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    const JSONFileStore shared(data.filePath(QStringLiteral("Orvalin")));
    ASSERT_EQ(shared.save(Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QString(),
                                  QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC)},
                          QStringLiteral("account")),
              std::nullopt);
    FakeAppPlatform platform;
    // The token lies in the keyring under the service's name and the account's id, while the store
    // holds the account itself. The app has to bring the two together by the id "acc-1".
    platform.keychain.items[{QStringLiteral("com.orvalin.session"), QStringLiteral("acc-1")}] = "tok-1";
    // Reads are held: they neither succeed nor fail until answerHeldReads(), as with a keyring
    // whose unlock prompt is still open.
    platform.keychain.holdsReads = true;

    // Built without the start-up steps: the token is asked for during construction already, and
    // the constructor has to return although that read is still waiting.
    AppDelegate app(platform.view());
    EXPECT_EQ(app.repository().storeDirectory(), shared.directory());
    EXPECT_EQ(app.repository().account(), std::nullopt) << "signed out while the keyring is locked";
    platform.keychain.answerHeldReads();
    ASSERT_TRUE(app.repository().account());
    EXPECT_EQ(app.repository().account()->token, QStringLiteral("tok-1"));
    // The read that was held is the one that was answered. A second entry here would mean that the
    // app asked the keyring again, which could bring the user a second unlock prompt.
    EXPECT_EQ(platform.keychain.calls, QStringList{QStringLiteral("read com.orvalin.session acc-1")});
}

TEST_F(AppDelegateTest, LaunchingBuildsTheServicesWatchesTheStoreAndShowsTheTrayIcon)
{
    launch();

    EXPECT_NE(app->selection(), nullptr);
    EXPECT_NE(app->insertion(), nullptr);
    EXPECT_NE(app->coordinator(), nullptr);
    EXPECT_NE(app->gate(), nullptr);
    EXPECT_NE(app->serviceRequests(), nullptr);
    EXPECT_NE(app->mainMenu(), nullptr);
    ASSERT_NE(app->storeWatcher(), nullptr);
    EXPECT_TRUE(app->storeWatcher()->isWatching());
    ASSERT_NE(app->statusItem(), nullptr);
    EXPECT_FALSE(app->statusItem()->tray().icon().isNull());
    EXPECT_EQ(app->statusItem()->tray().toolTip(), QStringLiteral("Orvalin"));
    // The clipboard history is off until the user turns it on, and the fake desktop grants typing
    // unless a test says otherwise, so neither the clipboard nor the permission is being watched
    // after a plain start.
    EXPECT_FALSE(app->clipboard().isRunning());
    EXPECT_FALSE(app->isPermissionWatchRunning());
    EXPECT_TRUE(notices.empty());
}

// Wherever the program runs from, its windows carry its own icon, unless the
// user chose the flower for it.
TEST_F(AppDelegateTest, TheWindowsCarryTheAppsOwnIconBuiltIntoTheProgram)
{
    launch();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int side : {32, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    const QImage picture = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    // Counts the pixels that are nearly opaque. Of the 64 x 64 = 4096, more than 1365 must be,
    // which an empty or almost transparent picture would not reach.
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            opaque += qAlpha(picture.pixel(x, y)) > 200 ? 1 : 0;
    }
    EXPECT_GT(opaque, 64 * 64 / 3) << "a picture, not a blank";
    ViewRender::savePng(picture, QStringLiteral("app-icon"));

    changeSettings([](Settings& settings) { settings.appIcon = AppIconChoice::flower; });
    app->settingsWindow()->onBloomChanged();
    // QIcon has no comparison of its own; a different cache key shows that another icon was set.
    EXPECT_NE(QApplication::windowIcon().cacheKey(), icon.cacheKey());
    changeSettings([](Settings& settings) { settings.appIcon = AppIconChoice::standard; });
    app->settingsWindow()->onBloomChanged();
    // Checked by its sizes and not by the first icon's cache key, because an icon that was built
    // again may carry a new key although it shows the same picture.
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
}

// The tray menu names the build the program was made from, as the reports do.
TEST_F(AppDelegateTest, TheTrayMenuNamesTheVersionAndTheBuildItWasMadeFrom)
{
    QProcess git;
    // The suite's own folder, inside the repository it was built from.
    const QString sources = QFileInfo(QStringLiteral(ORVALIN_TEST_DATA_DIR)).path();
    // Counts the commits reachable from HEAD while the test runs. The number in the program must
    // come from the same HEAD, so after a new commit the two differ until the program is built
    // again. The test needs git and a checkout.
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), sources,
                                      QStringLiteral("rev-list"), QStringLiteral("--count"), QStringLiteral("HEAD")});
    ASSERT_TRUE(git.waitForFinished(10000));
    const QString commits = QString::fromUtf8(git.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(commits.isEmpty());
    EXPECT_EQ(AppBuild::number(), commits);

    // The version belongs to the whole process, so it is put back at the end for the tests that
    // follow. It is set before launch() because the menu is read as the launch left it.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    launch();
    ASSERT_NE(app->statusItem(), nullptr);
    QStringList titles;
    for (QAction* action : app->statusItem()->menu().actions())
        titles << action->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("Version 0.1.0 (build %1)").arg(commits)))
        << titles.join(u'|').toStdString();
    QCoreApplication::setApplicationVersion(before);
}

TEST_F(AppDelegateTest, TheClipboardHistoryFollowsTheSettingsAtLaunch)
{
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.clipboardHistoryEnabled = true;
        settings.clipboardHistoryLimit = 10;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    const auto copy = [this](const char* text) {
        platform.clipboard.copyFromAnotherProgram({ClipboardItem{{QStringLiteral("text/plain"), text}}});
    };
    // On the clipboard before the app starts. It is part of the history too: the seven items
    // expected below are this one and the six copied afterwards.
    copy("one");
    launch();
    EXPECT_TRUE(app->clipboard().isRunning());
    // Past the default limit of five, within the chosen ten.
    for (const char* text : {"two", "three", "four", "five", "six", "seven"}) {
        // The watcher looks at the clipboard at intervals, so each copy is followed by one
        // interval. Without it a later copy would replace an earlier one before the watcher had
        // seen it.
        copy(text);
        platform.scheduler.advance(ClipboardWatcher::interval);
    }
    // The default limit of five would have dropped "one" and "two".
    EXPECT_EQ(app->clipboard().history().items().size(), 7);
    // The flower's clipboard ring shows that history, newest first.
    ASSERT_TRUE(app->flower().controller().clipboardHistory);
    const QStringList shown = app->flower().controller().clipboardHistory();
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown.front(), QStringLiteral("seven"));
}

// The feedback question follows runs from the flower only: the tray's recent
// list runs a vanel without counting it or asking.
TEST_F(AppDelegateTest, AFlowerRunIsRememberedCountedAndMayAskAMenuRunIsOnlyRemembered)
{
    {
        VanelRepository earlier(store.store);
        // Runs 49 times, for 1 to 49, so that the next run that counts is the fiftieth, the one
        // that brings the question.
        for (int run = 1; run < 50; ++run)
            earlier.recordExecution();
    }
    launch();
    int asked = 0;
    // Stands in for the dialog. "Not now" puts the question off without ending it, which the last
    // part of the test depends on.
    app->feedback()->ask = [&] {
        ++asked;
        return FeedbackAnswer::notNow;
    };
    // The first vanel of the ring is turned into one that opens a link, because the fake workspace
    // records opened links and can be told to refuse them.
    Vanel opens = app->repository().ringVanels(app->repository().defaultBoard()).front();
    opens.actionType = ActionType::openURL;
    opens.templateText = QStringLiteral("https://example.org/a");
    ASSERT_EQ(app->repository().upsert(opens, true), std::nullopt);
    // Goes the way a user's choice goes: open the flower, activate the slot, then let the timers
    // run out on which the run depends.
    const auto runFromTheFlower = [&] {
        app->flower().open();
        app->flower().controller().activateSlot(int(opens.slot));
        platform.scheduler.runAll();
    };
    const QUrl link(QStringLiteral("https://example.org/a"));

    // A failed run is neither remembered nor counted.
    platform.workspace.refusesLinks = true;
    runFromTheFlower();
    EXPECT_TRUE(app->recent().load().empty());
    EXPECT_EQ(app->repository().usage().executions, 49);
    EXPECT_EQ(asked, 0);

    platform.workspace.refusesLinks = false;
    runFromTheFlower();
    // The fiftieth run: opened, remembered and counted, and the question comes once.
    EXPECT_EQ(platform.workspace.opened, std::vector<QUrl>{link});
    EXPECT_EQ(app->recent().load(), std::vector<QUuid>{opens.id});
    EXPECT_EQ(app->repository().usage().executions, 50);
    EXPECT_EQ(asked, 1);

    // Past the question's quiet time a flower run would ask again; the menu's does not.
    platform.clock.advance(91 * 24 * 3600);
    // The clock now stands 91 days later, past the question's quiet time. From here on a missing
    // question is due to where the run came from and not to how recent the last question was.
    ASSERT_NE(app->statusItem(), nullptr);
    app->rebuildStatusMenu();
    QAction* recent = MenuTitles::itemTitled(app->statusItem()->menu(), QStringLiteral("Recently Used"));
    ASSERT_TRUE(recent && recent->menu());
    ASSERT_FALSE(recent->menu()->actions().isEmpty());
    // The first line of the recent list is the vanel that was just run, as it is the one run
    // remembered so far.
    recent->menu()->actions().front()->trigger();
    platform.scheduler.runAll();
    // The link was opened a second time, so the menu's run did take place; the count and the
    // question stay as they were.
    EXPECT_EQ(platform.workspace.opened, (std::vector<QUrl>{link, link}));
    EXPECT_EQ(app->repository().usage().executions, 50);
    EXPECT_EQ(asked, 1);

    // The counterpart to the menu's run: under the same conditions a run from the flower counts
    // and asks. That shows the silence above was not the quiet time still at work.
    runFromTheFlower();
    EXPECT_EQ(app->repository().usage().executions, 51);
    EXPECT_EQ(asked, 2);
}

TEST_F(AppDelegateTest, AnotherProgramsChangeOfTheVanelsIsTakenInAfterTheQuietPeriod)
{
    launch();
    const Vanel added = addVanelElsewhere();

    letTheWatcherHear();
    // The watcher reports the write once, after the folder has been quiet; the repository has read
    // the new vanel by then.
    EXPECT_EQ(vanelsChanged, 1);
    ASSERT_TRUE(app->repository().vanel(added.id));
    EXPECT_EQ(app->repository().vanel(added.id)->name, QStringLiteral("Written elsewhere"));

    // The same bytes written again are no change.
    const QByteArray same = store.store.readBytes(QStringLiteral("vanels")).value();
    // QSaveFile writes a temporary file and renames it over the old one on commit. The folder
    // changes and the watcher hears it, although the content is the same.
    QSaveFile rewrite(store.store.filePath(QStringLiteral("vanels")));
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly));
    rewrite.write(same);
    ASSERT_TRUE(rewrite.commit());
    letTheWatcherHear();
    // Still one: the content decides, not the notice. Otherwise a sync tool that merely touches
    // the file would rebuild the ring for nothing.
    EXPECT_EQ(vanelsChanged, 1);
}

// A script or another computer's tool rewrites settings.json: the app takes
// the choices up, and the settings window's next write keeps them.
TEST_F(AppDelegateTest, SettingsAnotherProgramWritesAreTakenUpAndKeptByTheWindowsNextWrite)
{
    launch();
    // Gathers the modifiers of the hot keys that are registered at the moment. The new summon
    // shortcut uses other modifiers than the old one, so a new registration shows as a change of
    // this set.
    const auto summonKeys = [this] {
        std::set<quint32> modifiers;
        for (const auto& [ref, key] : platform.hotKeys.live)
            modifiers.insert(key.modifiers);
        return modifiers;
    };
    const std::set<quint32> before = summonKeys();
    Settings theirs = store.store.load<Settings>(QStringLiteral("settings")).value();
    // If this were the stored choice already, the checks below would pass without the app having
    // read anything.
    ASSERT_NE(theirs.summonShortcut, SummonShortcut::optionShiftSpace);
    theirs.summonShortcut = SummonShortcut::optionShiftSpace;
    theirs.sendsRightAway = true;
    // Saved straight to the file, past the app's repository, so the app has to find it through its
    // watcher.
    ASSERT_EQ(store.store.save(theirs, QStringLiteral("settings")), std::nullopt);

    letTheWatcherHear();
    EXPECT_EQ(app->repository().settings().summonShortcut, SummonShortcut::optionShiftSpace);
    EXPECT_TRUE(app->repository().settings().sendsRightAway);
    EXPECT_NE(summonKeys(), before) << "the summon key was not registered again";
    // The window's model must follow too, since it is the source of the window's next write.
    EXPECT_EQ(app->settingsWindow()->model().summonShortcut(), SummonShortcut::optionShiftSpace);
    EXPECT_TRUE(app->settingsWindow()->model().sendsRightAway());

    // Writes the window's choices to the store. Had the model kept its old values, this write
    // would undo what the other program had set, and the file read back below would show it.
    app->settingsWindow()->applyToStore();
    const std::optional<Settings> written = store.store.load<Settings>(QStringLiteral("settings"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->summonShortcut, SummonShortcut::optionShiftSpace);
    EXPECT_TRUE(written->sendsRightAway);
}

// The app's own writes (a run counted, a duplicate made on the ring) are no
// news to it: a ring kept open stays open, its highlight on the same vanel.
// Another program's change of the vanels comes into the open ring in place.
TEST_F(AppDelegateTest, StoreWritesLeaveAnOpenRingOpenWithItsHighlight)
{
    // Without this choice a run closes the ring, and there would be no open ring left to keep.
    changeSettingsBeforeLaunch([](Settings& s) { s.keepsFlowerOpen = true; });
    // Gives the run a program in front and a selection to work on, so it can write its text and be
    // counted.
    platform.frontApp.front = RunningApp{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};
    platform.accessibility.selection = QStringLiteral("teh");
    launch();
    FlowerAssembly& flower = app->flower();
    const RingModel& model = flower.view().model();
    // Compares by the vanel's id and not by its slot. A highlight that kept its place while
    // another vanel moved under it would be noticed. No highlight gives nullopt.
    const auto highlightedID = [&]() -> std::optional<QUuid> {
        for (const RingModel::Placed& p : model.placed())
            if (model.highlightedSlot() == p.slot)
                return p.vanel.id;
        return std::nullopt;
    };
    // Asks the view's model and the controller's state machine, since the ring counts as open only
    // when the two agree.
    const auto stillOpen = [&] {
        return model.isOpen() && flower.controller().machine().state().value() == MenuState::Case::open;
    };
    flower.open();
    // The arrow puts the highlight on a vanel; Return then runs the highlighted one.
    platform.hotKeys.press(KeyCode::arrowRight);
    const std::optional<QUuid> highlighted = highlightedID();
    ASSERT_TRUE(highlighted);

    platform.hotKeys.press(KeyCode::returnKey);
    // The run works in timed steps; a second is enough for it to write its text and be counted, as
    // the next two checks confirm before the store is looked at.
    platform.scheduler.advance(std::chrono::seconds(1));
    ASSERT_EQ(platform.accessibility.written.size(), 1);
    ASSERT_EQ(app->repository().usage().executions, 1);
    // Counting the run wrote to the app's own store. The watcher hears that like another program's
    // write, and the ring must not take it for news.
    letTheWatcherHear();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(highlightedID(), highlighted);

    const std::size_t shown = model.placed().size();
    // The ring shows the duplicate at once, one vanel more. When the watcher later hears of the
    // write, the number has to stay the same.
    flower.controller().duplicate(*app->repository().vanel(*highlighted));
    ASSERT_EQ(model.placed().size(), shown + 1);
    letTheWatcherHear();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(model.placed().size(), shown + 1);
    EXPECT_EQ(vanelsChanged, 0);

    addVanelElsewhere();
    letTheWatcherHear();
    // The first change reported as coming from outside. The ring now holds two more than at first:
    // the duplicate and the vanel written elsewhere.
    EXPECT_EQ(vanelsChanged, 1);
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(model.placed().size(), shown + 2);
    EXPECT_EQ(highlightedID(), highlighted);
}

TEST_F(AppDelegateTest, AnUnreadableFileSetAsideIsNamedToTheUserOnce)
{
    // Damaged before the first start, so the app finds a vanels file it cannot read and keeps a
    // copy before anything else is written in its place.
    store.folder.write(QStringLiteral("vanels.json"), "{ this is not a list");
    launch();

    const std::vector<QString>& copies = app->repository().keptAsideCopies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().text.contains(copies.front())) << qPrintable(notices.front().text);
    EXPECT_TRUE(notices.front().text.contains(store.folder.path()));
    EXPECT_TRUE(store.folder.exists(copies.front()));

    // Goes through the two ways that lead to the notice once more. A copy the user was told of is
    // not named again.
    app->storeChanged();
    app->tellAboutKeptAsideCopies();
    EXPECT_EQ(notices.size(), 1u);
}

// A damaged vanels file beside readable boards: nothing writes it at start,
// yet the user hears of it at once, and again when a later damage reaches
// the watcher; the flower says why it is empty.
TEST_F(AppDelegateTest, ADamagedVanelsFileIsToldAtStartAndWhenTheWatcherSeesIt)
{
    {
        // Opened and closed again so that the store has its starting files, the boards among them,
        // before the vanels file alone is spoiled.
        VanelRepository earlier(store.store);
    }
    store.folder.write(QStringLiteral("vanels.json"), "[{ \"id\": broken");
    launch();
    ASSERT_EQ(notices.size(), 1u) << "told at start, before anything is saved";
    EXPECT_EQ(notices.front().title, QStringLiteral("A store file could not be read"));
    const QString copy = app->repository().keptAsideCopies().at(0);
    EXPECT_EQ(notices.front().text,
              QStringLiteral("Orvalin could not read \u201Cvanels.json\u201D in %1 and kept a copy of it as "
                             "\u201C%2\u201D. Nothing in the copy was changed. Until it is mended or replaced, "
                             "what it holds is not shown.")
                  .arg(store.folder.path(), copy));
    // The copy is byte for byte what was in the damaged file, so nothing the user wrote is lost
    // with it.
    EXPECT_EQ(store.folder.read(copy), QByteArray("[{ \"id\": broken"));
    // An empty ring would look as if the vanels had been deleted; the reason names the file
    // instead.
    const std::optional<QString> why = app->flower().controller().emptyRingReason();
    EXPECT_EQ(why, QStringLiteral("Your vanels could not be read from vanels.json."));

    // Mended by hand, then damaged again while the app runs.
    ASSERT_EQ(store.store.save(DefaultVanels::make(DefaultVanels::boardID), QStringLiteral("vanels")), std::nullopt);
    // Once the file can be read again, the reason for the empty ring goes away without a restart.
    letTheWatcherHear();
    EXPECT_EQ(app->flower().controller().emptyRingReason(), std::nullopt);
    store.folder.write(QStringLiteral("vanels.json"), "not json at all");
    letTheWatcherHear();
    // A second damage with other content is news: a second notice and a second copy beside the
    // first.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices.back().text.contains(QStringLiteral("\u201Cvanels.json\u201D"))) << qPrintable(notices.back().text);
    EXPECT_EQ(app->repository().keptAsideCopies().size(), 2u);

    // Read again unchanged, it is neither copied nor told again.
    app->storeChanged();
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(app->repository().keptAsideCopies().size(), 2u);
}

TEST_F(AppDelegateTest, ACopyAnotherProgramSetAsideIsToldOnceAndOldOnesAreNoNews)
{
    // A copy that was there before the app first ran. It is taken as known, so a user with old
    // copies in the folder is not told of them at the first start.
    store.folder.write(QStringLiteral("settings.unreadable-20250101T000000Z.json"), "old");
    launch();
    EXPECT_TRUE(notices.empty()) << "a copy from before the app first looked";

    // The MCP server found the file damaged, set it aside and wrote a new one.
    store.folder.write(QStringLiteral("vanels.unreadable-20260101T000000Z.json"), "[broken");
    // This copy appears while the app runs and was not made by the app. It is noticed in the
    // folder, and the storeChanged() after it must not tell of it again.
    letTheWatcherHear();
    app->storeChanged();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().text.contains(QStringLiteral("vanels.unreadable-20260101T000000Z.json")));
    // Here a readable vanels.json stands beside the copy, so the notice says that a new file was
    // written, unlike the one for a file that is still damaged.
    EXPECT_TRUE(notices.front().text.contains(QStringLiteral("A new \u201Cvanels.json\u201D has been written")));

    // A restart over the same store and the same fakes: what was told has to be remembered outside
    // the app object.
    app.reset();
    launch();
    EXPECT_EQ(notices.size(), 1u) << "told once, across starts";
}

TEST_F(AppDelegateTest, APreviousCrashIsReportedOnceAtLaunch)
{
    // Writes a report as a crash would have left it, before the app starts. The first line carries
    // the signal's number; 11 is SIGSEGV on Linux, which the summary below names.
    QDir().mkpath(QFileInfo(CrashReporter::reportPath()).path());
    QFile record(CrashReporter::reportPath());
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("signal 11\n0 orvalin(+0x1) [0x1]\n");
    record.close();

    launch();
    // A crash is offered in a window of its own, where the user can add to the draft, and not as a
    // plain notice.
    EXPECT_TRUE(notices.empty());
    CrashReportWindowController* offered = app->crashReportWindow();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->model().mode(), CrashReportMode::crash);
    const CrashReport draft = offered->model().draft();
    EXPECT_EQ(draft.summary, QStringLiteral("Orvalin quit unexpectedly (SIGSEGV)."));
    EXPECT_EQ(draft.platform, QStringLiteral("linux"));
    ASSERT_NE(offered->window(), nullptr);
    EXPECT_TRUE(offered->window()->isVisible());
    // The record is removed once it has been offered. If it stayed, every later start would report
    // the same crash.
    EXPECT_FALSE(QFileInfo::exists(CrashReporter::reportPath()));
}

TEST_F(AppDelegateTest, TheMenusReportItemsOpenANewReportWindowEachTime)
{
    launch();
    // The crash report window is for a crash that was found at launch; the menu's two items use
    // feedbackWindow() instead.
    EXPECT_EQ(app->crashReportWindow(), nullptr);
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    app->rebuildStatusMenu();
    QAction* bug = MenuTitles::itemTitled(menu, QStringLiteral("Report a Bug…"));
    QAction* idea = MenuTitles::itemTitled(menu, QStringLiteral("Feature Request…"));
    ASSERT_TRUE(bug && idea);
    EXPECT_TRUE(bug->isEnabled());
    bug->trigger();
    ASSERT_NE(app->feedbackWindow(), nullptr);
    EXPECT_EQ(app->feedbackWindow()->model().mode(), CrashReportMode::bug);
    idea->trigger();
    // Asked for again through the app, because the second item opens a new report window; a
    // pointer kept from the first report might no longer be the current one.
    EXPECT_EQ(app->feedbackWindow()->model().mode(), CrashReportMode::idea);
    EXPECT_TRUE(app->feedbackWindow()->window()->isVisible());
}

TEST_F(AppDelegateTest, AShareLinkOpensTheSheetAndABrokenOneExplainsWhy)
{
    launch();
    // Encoded by the app's own code, so that the link holds a payload the app can read.
    const QString payload = *PromptLink::encode({QStringLiteral("Polite"), QStringLiteral("bolt"),
                                                 QStringLiteral("Rewrite politely"), ActionType::insertTemplate});
    app->openLinks({QStringLiteral("orvalin://p#") + payload});
    EXPECT_TRUE(notices.empty());
    ASSERT_NE(app->sharedPrompt().window(), nullptr);
    EXPECT_TRUE(app->sharedPrompt().window()->isVisible());
    EXPECT_EQ(app->sharedPrompt().model().shared()->name, QStringLiteral("Polite"));

    // Half a payload cannot be read. The notice explains it, and the sheet goes on showing the
    // prompt of the good link, so a broken link does not disturb what the user is looking at.
    app->openLinks({QStringLiteral("orvalin://p#") + payload.left(payload.size() / 2)});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().title, QStringLiteral("That link does not hold a prompt"));
    EXPECT_EQ(app->sharedPrompt().model().shared()->name, QStringLiteral("Polite"));
}

TEST_F(AppDelegateTest, ThePermissionWatchRunsUntilAccessibilityIsGranted)
{
    // Set before launch(), since the start decides by it whether the watch is needed.
    platform.trust.trusted = false;
    // The walkthrough, when shown, checks on its own.
    changeSettingsBeforeLaunch([](Settings& s) {
        s.walkthroughVersion = 4;
        s.hasCompletedOnboarding = true;
    });
    launch();
    EXPECT_TRUE(app->isPermissionWatchRunning());
    // A second start while the first watch is running, as when the user clicks the menu's item
    // again.
    app->startPermissionWatch();
    // A tick asks the scheduler for the next one, so the number of delays asked for is the number
    // of ticks. Over three seconds one watch makes 3 and two watches side by side would make 6.
    const std::size_t before = platform.scheduler.requestedDelays().size();
    platform.scheduler.advance(std::chrono::seconds(3));
    // One tick a second, not two: a second start replaced the first watch.
    EXPECT_EQ(platform.scheduler.requestedDelays().size() - before, 3u);
    EXPECT_TRUE(app->isPermissionWatchRunning());

    platform.trust.trusted = true;
    // The next tick sees the grant and asks for no further one.
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_FALSE(app->isPermissionWatchRunning());
    const std::size_t stopped = platform.scheduler.requestedDelays().size();
    platform.scheduler.advance(std::chrono::seconds(5));
    // Five more seconds bring no new delay, so the watch has really ended and not just reported
    // that it has.
    EXPECT_EQ(platform.scheduler.requestedDelays().size(), stopped);
}

// Without the grant nothing is known of a password field; the tick that sees
// the grant shows the flower's state at once, not at its next opening.
TEST_F(AppDelegateTest, TheTickThatSeesTheGrantRefreshesTheFlowersBlock)
{
    platform.trust.trusted = false;
    // A password field is active from the start, but the app cannot know that before it may read
    // the screen's content, so the ring is not blocked yet.
    platform.secureInput.active = true;
    launch();
    const RingModel& ring = app->flower().view().model();
    EXPECT_FALSE(ring.isBlocked());
    platform.trust.trusted = true;
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_FALSE(app->isPermissionWatchRunning());
    // The tick that ended the watch also looked at the password field, without the flower having
    // been opened in between.
    EXPECT_TRUE(ring.isBlocked());
}

TEST_F(AppDelegateTest, AChangeMadeInTheSettingsWindowPollsUsageOnce)
{
    // The fake reader notes each question it is asked. One poll asks once for this service's
    // status, so the number of these entries is the number of polls.
    const auto polls = [this] { return usageReader.calls.count(QStringLiteral("status claude")); };
    launch();
    ASSERT_EQ(polls(), 1);
    changeSettings([](Settings& settings) { settings.usageMeterOn = true; });
    app->settingsWindow()->onSettingsChanged();
    // One from the launch and one from the change. More would mean that a single change starts
    // several polls.
    EXPECT_EQ(polls(), 2);
}

TEST_F(AppDelegateTest, TheTrayIconFollowsThePresenceAndItsMenuIsFilledBeforeItOpens)
{
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.presence.menuBar = false;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    launch();
    // With the choice off there is no tray item at all, not a hidden one; code that uses the item
    // has to check for null.
    EXPECT_EQ(app->statusItem(), nullptr);

    changeSettings([](Settings& settings) { settings.presence.menuBar = true; });
    app->applyMenuBarPresence();
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    // The whole status menu, its quit item last and working.
    ASSERT_GT(menu.actions().size(), 10);
    EXPECT_EQ(menu.actions().back()->text(), QStringLiteral("Quit Orvalin"));
    EXPECT_TRUE(menu.actions().back()->isEnabled());

    int fills = 0;
    // Replaces what fills the menu. The text carries the number of the filling, so the checks can
    // tell which one they see.
    app->populateStatusMenu = [&](QMenu& filled) {
        ++fills;
        filled.addAction(QStringLiteral("Item %1").arg(fills));
    };
    app->rebuildStatusMenu();
    // Exactly one entry: the rebuild empties the menu before it is filled. Were it only added to,
    // the old entries would still be there.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), QStringLiteral("Item 1"));

    changeSettings([](Settings& settings) { settings.presence.menuBar = false; });
    app->applyMenuBarPresence();
    EXPECT_EQ(app->statusItem(), nullptr);
}

TEST_F(AppDelegateTest, UsageIsPolledAtLaunchAndEveryFiveMinutesUntilTheAppEnds)
{
    const auto polls = [this] { return usageReader.calls.count(QStringLiteral("status claude")); };
    launch();
    ASSERT_NE(app->usage(), nullptr);
    EXPECT_EQ(polls(), 1);
    // Up to one second before the interval nothing happens; the step after it reaches the interval
    // exactly and brings the second poll.
    platform.scheduler.advance(UsageCoordinator::pollInterval - std::chrono::seconds(1));
    EXPECT_EQ(polls(), 1);
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(polls(), 2);

    // The scheduler outlives the app. A timer left behind would fire in the three intervals that
    // follow and reach into an object that is gone, so the count has to stay at 2.
    app.reset();
    platform.scheduler.advance(UsageCoordinator::pollInterval * 3);
    EXPECT_EQ(polls(), 2);
}

TEST_F(AppDelegateTest, UsageReadingsReachTheTrayIconsAndTheMenuAfterEachPoll)
{
    using Reading = UsageReading::Reading;
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.usageMeterOn = true;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    // Set before launch(), because the first poll is part of the start and its result is what the
    // icon and the menu show first.
    usageReader.readings = {{AIService::claude, Reading::of({{UsageWindow::Span::session, 30}})},
                             {AIService::chatgpt, Reading::of({{UsageWindow::Span::session, 70}})}};
    launch();
    ASSERT_NE(app->statusItem(), nullptr);
    EXPECT_EQ(app->statusItem()->tray().toolTip(), QStringLiteral("Orvalin. Claude. 30% used"));
    QMenu& menu = app->statusItem()->menu();
    EXPECT_EQ(MenuTitles::shownTitle(menu.actions().front()), QStringLiteral("[Claude]"));
    // The main service shows in the app's own icon; ChatGPT has one of its own.
    ASSERT_EQ(app->usageIcons()->items().size(), 1u);
    StatusItem& chatgpt = *app->usageIcons()->items().at(AIService::chatgpt);
    EXPECT_EQ(chatgpt.tray().toolTip(), QStringLiteral("ChatGPT. 70% used"));
    // This menu is filled when it is about to open. No one clicks here, so the test sends the
    // signal that Qt sends on opening.
    emit chatgpt.menu().aboutToShow();
    // The menu of a service's own icon begins with that service, and the other one follows.
    EXPECT_EQ(MenuTitles::titles(chatgpt.menu()).mid(0, 2),
              (QStringList{QStringLiteral("[ChatGPT]"), QStringLiteral("[Claude]")}));
    EXPECT_EQ(MenuTitles::titles(chatgpt.menu()).back(), QStringLiteral("Quit Orvalin"));

    // The next poll finds both signed out: the plain flower, no extra icon,
    // and the menu rebuilt with the way to sign in.
    usageReader.readings = {{AIService::claude, Reading::notSignedIn()},
                            {AIService::chatgpt, Reading::notSignedIn()}};
    // The readings above are not seen until the next poll; a full interval brings it.
    platform.scheduler.advance(UsageCoordinator::pollInterval);
    EXPECT_EQ(app->statusItem()->tray().toolTip(), QStringLiteral("Orvalin"));
    EXPECT_TRUE(app->usageIcons()->items().empty());
    EXPECT_EQ(MenuTitles::shownTitle(menu.actions().front()), QStringLiteral("Sign in to Claude to see usage"));
}

TEST_F(AppDelegateTest, ArrivedPacksAreOfferedInTheMenuUntilTheUserOpensThem)
{
    launch();
    ASSERT_NE(app->packs(), nullptr);
    // The launch check is under way against the configured catalogue.
    EXPECT_TRUE(app->packs()->isChecking());
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    // Rebuilds the menu at each look, so that the answer reflects the packs as they are now. Null
    // means that nothing is offered.
    const auto newPromptsItem = [&]() -> QAction* {
        app->rebuildStatusMenu();
        for (QAction* action : menu.actions()) {
            if (action->text().startsWith(QStringLiteral("New Prompts in")))
                return action;
        }
        return nullptr;
    };
    EXPECT_EQ(newPromptsItem(), nullptr);

    // Sets the result by hand, as if the check had ended with a new pack, so the test needs no
    // answer from a catalogue.
    app->packs()->setArrived({QStringLiteral("Writing")});
    QAction* item = newPromptsItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("New Prompts in Writing…"));
    settingsShown.clear();
    // Choosing the item opens the settings on the Packs tab and also marks the news as seen, so
    // the next filling of the menu leaves the item out.
    item->trigger();

    EXPECT_EQ(settingsShown, std::vector<std::optional<QString>>{QStringLiteral("Packs")});
    EXPECT_TRUE(app->packs()->arrived().isEmpty());
    EXPECT_EQ(newPromptsItem(), nullptr);
}

TEST_F(AppDelegateTest, ArgumentsOfALaterCopyOpenLinksOrTheSettings)
{
    launch();
    QStringList linksOpened;
    // Replaces the hook after the launch, so that links are gathered here and open nothing.
    app->openLinks = [&](const QStringList& links) { linksOpened += links; };
    settingsShown.clear();

    // With both given, the link goes first and the settings stay closed.
    app->handleArguments({QStringLiteral("orvalin://insert#id"), QStringLiteral("--settings")});
    EXPECT_EQ(linksOpened, QStringList{QStringLiteral("orvalin://insert#id")});
    EXPECT_TRUE(settingsShown.empty());

    // The word after "--settings" names the tab. A later copy started with no arguments opens the
    // settings as well, without a tab, which is the nullopt in the expected list.
    app->handleArguments({QStringLiteral("--settings"), QStringLiteral("Packs")});
    app->handleArguments({});
    EXPECT_EQ(settingsShown, (std::vector<std::optional<QString>>{QStringLiteral("Packs"), std::nullopt}));
}

TEST_F(AppDelegateTest, ChoosingALanguageStoresItAndStartsTheAppAgain)
{
    launch();
    int relaunched = 0;
    // Replaced, as the app would otherwise start a new copy of itself in the middle of the test.
    app->relaunch = [&] { ++relaunched; };
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    QMenu* languages = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("Language"))
            languages = action->menu();
    }
    ASSERT_NE(languages, nullptr);
    // Finds the entry by the code in its data and not by its title, since titles are written for
    // the reader. trigger() returns from the lambda, so FAIL is reached only when no entry has the
    // code, and it then leaves the lambda, not the test.
    const auto choose = [&](const QString& code) {
        for (QAction* action : languages->actions()) {
            if (action->data().toString() == code)
                return action->trigger();
        }
        FAIL() << "no choice for " << code.toStdString();
    };
    const QString code = AppLanguage::supported().back();

    choose(code);
    EXPECT_EQ(app->repository().settings().language, code);
    EXPECT_EQ(relaunched, 1);
    // The entry with the empty code takes the choice back. It is stored as no language at all and
    // not as an empty text, and it needs a new start like any other choice.
    choose(QString());
    EXPECT_EQ(app->repository().settings().language, std::nullopt);
    EXPECT_EQ(relaunched, 2);
}

TEST_F(AppDelegateTest, TheFirstWindowIsTheSettingsOnlyWhenAskedOrInFront)
{
    {
        // Marks the walkthrough as seen. Otherwise it would be the first window, and the settings
        // would not get their turn.
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    // Not in front and not asked for the settings: the start stays quiet.
    active = false;
    launch();
    EXPECT_TRUE(settingsShown.empty());

    app.reset();
    active = true;
    // The tab named in the arguments reaches the settings unchanged.
    launch({QStringLiteral("--settings"), QStringLiteral("AI")});
    EXPECT_EQ(settingsShown, std::vector<std::optional<QString>>{QStringLiteral("AI")});
}

TEST_F(AppDelegateTest, TheWalkthroughOpensAtLaunchUntilItsPagesWereSeen)
{
    // One stored state and what it should bring. No value in shown means that no walkthrough
    // opens, which differs from an empty list of pages.
    struct Case {
        qint64 version;
        bool completed;
        std::optional<std::vector<OnboardingModel::Step>> shown;
        // What closing it brings: the settings, or nothing yet.
        bool settingsAfter;
    };
    using Step = OnboardingModel::Step;
    const std::vector<Step> firstRun{Step::what,        Step::permission, Step::tryIt, Step::makeItYours,
                                     Step::widgets,     Step::lock,       Step::heard};
    // Three users: a new one sees all seven pages; one who finished it at version 3 sees just the
    // lock page added since; one at version 4 sees none. Only the first goes on to the settings on
    // closing.
    const Case cases[] = {
        {0, false, firstRun, true},
        {3, true, std::vector<Step>{Step::lock}, false},
        {4, true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        {
            VanelRepository earlier(store.store);
            Settings settings = earlier.settings();
            settings.walkthroughVersion = c.version;
            settings.hasCompletedOnboarding = c.completed;
            ASSERT_EQ(earlier.update(settings), std::nullopt);
        }
        // With the app not in front, the start opens no settings by itself. Settings shown further
        // down can then only come from closing the walkthrough.
        active = false;
        settingsShown.clear();
        launch();
        OnboardingWindowController* onboarding = app->onboarding();
        ASSERT_TRUE(onboarding);
        const bool open = onboarding->window() && onboarding->window()->isVisible();
        EXPECT_EQ(open, c.shown.has_value()) << c.version;
        if (open) {
            EXPECT_EQ(onboarding->model().steps(), *c.shown) << c.version;
            onboarding->window()->close();
            // Closing the window is enough to record the pages as seen, so the next start does not
            // show them again.
            EXPECT_EQ(app->repository().settings().walkthroughVersion, 4);
            EXPECT_EQ(settingsShown.size(), c.settingsAfter ? 1u : 0u) << c.version;
        }
        app.reset();
    }
}

// A first start on a desktop that keeps the summon key for itself: the user
// is told in a notification, in the tray menu's first line and on the
// walkthrough's first page; where the key works, the walkthrough shows it.
TEST_F(AppDelegateTest, ARefusedSummonKeyIsToldWhereTheUserLooksAndAWorkingOneIsShown)
{
    const QString refusal = QStringLiteral(
        "Ctrl+Alt+Space is taken by another program. Choose another shortcut in the settings.");
    // Both passes share one fake desktop and one store, so the keys refused and the notifications
    // shown are cleared first.
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "free");
        platform.hotKeys.refused.clear();
        platform.notifications.shown.clear();
        if (taken)
            platform.hotKeys.refused.insert({KeyCode::space, HotKeys::control | HotKeys::alt});
        // The first pass ends by closing the walkthrough, which stores it as seen. Putting both
        // values back makes the second pass a first start as well.
        changeSettingsBeforeLaunch([](Settings& s) {
            s.walkthroughVersion = 0;
            s.hasCompletedOnboarding = false;
        });
        active = false;
        launch();

        ASSERT_NE(app->statusItem(), nullptr);
        QMenu& menu = app->statusItem()->menu();
        // Lets the menu fill itself as it does when the user opens it, so that the first line is
        // the one the user would read.
        emit menu.aboutToShow();
        const QStringList shown = MenuTitles::titles(menu);
        ASSERT_FALSE(shown.isEmpty());
        // The refusal takes the place of the line that says the app is ready.
        EXPECT_EQ(shown.front(), taken ? refusal : QStringLiteral("Orvalin is ready"));

        const OnboardingModel& walkthrough = app->onboarding()->model();
        ASSERT_TRUE(app->onboarding()->window() && app->onboarding()->window()->isVisible());
        if (taken) {
            EXPECT_EQ(platform.notifications.shown,
                      (std::vector<FakeDesktopNotifications::Shown>{{QStringLiteral("Orvalin's shortcut does not work"),
                                                                     refusal}}));
            // The page has either a key to show or a problem to tell: with the key refused there
            // is no key, and with a free key there is no problem.
            EXPECT_EQ(walkthrough.summonKey(), std::nullopt);
            EXPECT_EQ(walkthrough.summonProblem(), refusal);
        } else {
            EXPECT_TRUE(platform.notifications.shown.empty());
            EXPECT_EQ(walkthrough.summonKey(), QStringLiteral("Ctrl+Alt+Space"));
            EXPECT_EQ(walkthrough.summonProblem(), std::nullopt);
        }
        app->onboarding()->window()->close();
        app.reset();
    }
}

// A desktop that cannot keep the answer asks at every start whether the app
// may type: the user is told so as it asks, by the walkthrough when it is on
// screen, else in a notification; a desktop that keeps it is not spoken of.
TEST_F(AppDelegateTest, ADesktopThatAsksAtEveryStartIsSaidToDoSoAsItAsks)
{
    const FakeDesktopNotifications::Shown told{
        QStringLiteral("Your desktop asks whether Orvalin may type"),
        QStringLiteral("It asks at every start of Orvalin: it cannot keep your answer. Allow it, and Orvalin types "
                       "the prompts you choose into your apps.")};
    // The first two rows differ in the walkthrough alone: with it on screen no notification is
    // sent, so the user is not told twice. The other two lack one of the conditions: the desktop
    // keeps the answer, or it is not asking now.
    const struct {
        const char* name;
        bool asking;
        bool everyStart;
        bool walkthrough;
        bool notified;
    } cases[] = {
        {"asks at every start", true, true, false, true},
        {"asks at every start, the walkthrough says so", true, true, true, false},
        {"keeps the answer", true, false, false, false},
        {"not asking", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.notifications.shown.clear();
        platform.trust.trusted = false;
        platform.trust.asking = c.asking;
        platform.trust.everyStart = c.everyStart;
        // Version 0 with the walkthrough unfinished brings its window up; version 4 with it
        // finished keeps it away. This is how a row picks where the user is told.
        changeSettingsBeforeLaunch([&](Settings& s) {
            s.walkthroughVersion = c.walkthrough ? 0 : 4;
            s.hasCompletedOnboarding = !c.walkthrough;
        });
        active = false;
        launch();
        EXPECT_EQ(app->onboarding()->window() && app->onboarding()->window()->isVisible(), c.walkthrough);
        EXPECT_EQ(platform.notifications.shown,
                  c.notified ? std::vector<FakeDesktopNotifications::Shown>{told}
                             : std::vector<FakeDesktopNotifications::Shown>{});
        if (c.walkthrough) {
            EXPECT_TRUE(app->onboarding()->model().asksAtEveryStart());
            app->onboarding()->window()->close();
        }
        app.reset();
    }
    platform.trust.trusted = true;
    platform.trust.asking = false;
    platform.trust.everyStart = false;
}

// A desktop whose portal takes the summon key and only later says it bound
// nothing (KDE Plasma 5.27 cannot name the app): the walkthrough's first page,
// already shown, stops naming the key and says what to do instead.
TEST_F(AppDelegateTest, TheWalkthroughStopsNamingASummonKeyTheDesktopRefusesLater)
{
    changeSettingsBeforeLaunch([](Settings& s) {
        s.walkthroughVersion = 0;
        s.hasCompletedOnboarding = false;
    });
    // The line the fake desktop gives for setting the key up by hand. The walkthrough is expected
    // to pass on the command in it.
    platform.hotKeys.bindingLine = QStringLiteral("bind Ctrl+Alt+Space to orvalin --summon");
    active = false;
    launch();
    const OnboardingModel& walkthrough = app->onboarding()->model();
    ASSERT_TRUE(app->onboarding()->window() && app->onboarding()->window()->isVisible());
    // At this point the desktop has taken the key, so the page names it. The refusal comes later.
    ASSERT_EQ(walkthrough.summonKey(), QStringLiteral("Ctrl+Alt+Space"));

    // The app's number for the registered key, by which the desktop refers to it. Zero would mean
    // that the key was not registered.
    const quint32 summon = platform.hotKeys.idOf(KeyCode::space, HotKeys::control | HotKeys::alt);
    ASSERT_NE(summon, 0u);
    // The desktop's late answer, given while the page is on screen. The model has to change by
    // itself, without the walkthrough being opened again.
    platform.hotKeys.onBindingChanged(summon, false);
    EXPECT_EQ(walkthrough.summonKey(), std::nullopt);
    ASSERT_TRUE(walkthrough.summonProblem());
    EXPECT_TRUE(walkthrough.summonProblem()->contains(QStringLiteral("orvalin --summon")))
        << qPrintable(*walkthrough.summonProblem());
    app->onboarding()->window()->close();
    app.reset();
}

// Where the desktop's portal binds the summon key and lets the user choose
// it, the status menu shows the key the desktop reports, follows the user's
// changes in the desktop's settings, and says how to give it one when none
// is set.
TEST_F(AppDelegateTest, TheStatusMenuShowsTheDesktopsKeyForTheSummonShortcutAndFollowsItsChanges)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    // The portal and the app have a connection each to the private bus, so their calls and signals
    // pass through D-Bus as between two programs. The user's own desktop is not touched.
    StandInPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("menu stand-in portal")),
                         {{StandInPortal::shortcutsInterface, 1}});
    portal.userTrigger = QStringLiteral("Meta+Space");
    GlobalShortcutsPortal shortcuts(QDBusConnection::connectToBus(bus.address(), QStringLiteral("menu app")));
    LayerShell noLayers;
    WaylandHotKeys waylandKeys(noLayers, WaylandHotKeys::Desktop::other, &shortcuts);
    // Takes the place of the fake hot keys at launch(). These keys are local to the test, which is
    // why the app has to be closed before the test returns.
    desktopKeys = &waylandKeys;
    // The app goes before the keys it was given, also when a check ends the test early.
    const auto closeApp = qScopeGuard([this] { app.reset(); });
    // Chosen by name, so that the key the app proposes to the portal, checked below, does not
    // depend on the default.
    changeSettingsBeforeLaunch([](Settings& s) { s.summonShortcut = SummonShortcut::controlOptionSpace; });
    launch();
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    // Opened and closed again: an open menu is refilled only once it closes,
    // a closed one as soon as what it shows changes.
    emit menu.aboutToShow();
    emit menu.aboutToHide();
    // The portal's answers arrive through the event loop, so the menu is looked at repeatedly for
    // up to 5 seconds. Both lines have to match in the same look, which rules out a menu that is
    // only half up to date.
    const auto shows = [&menu](const QString& first, const QString& openItem) {
        return QTest::qWaitFor(
            [&] {
                const QStringList shown = MenuTitles::titles(menu);
                return !shown.isEmpty() && shown.front() == first && shown.contains(openItem);
            },
            5000);
    };
    const QString ready = QStringLiteral("Orvalin is ready");
    const QString openVanels = QStringLiteral("Open Vanels");

    ASSERT_TRUE(shows(ready, QStringLiteral("Open Vanels\tMeta+Space"))) << qPrintable(MenuTitles::titles(menu).join(u'|'));
    // The app asks for its own key, but the desktop assigned Meta+Space, and the menu shows the
    // assigned one.
    EXPECT_EQ(portal.preferredTriggers, std::vector<QString>{QStringLiteral("CTRL+ALT+space")});
    // The key is part of the item's text, after a tab. The action has no shortcut of its own,
    // because Qt would then react to the key as well, beside the desktop.
    EXPECT_TRUE(MenuTitles::itemTitled(menu, QStringLiteral("Open Vanels\tMeta+Space"))->shortcut().isEmpty());
    menu.adjustSize();
    ViewRender::savePng(menu.grab().toImage(), QStringLiteral("status-menu-desktop-trigger"));
    ASSERT_EQ(portal.openSessions.size(), 1u);
    // The session and the shortcut's id as the portal knows them; the changes below are sent under
    // these names, as the desktop's settings would.
    const QString session = *portal.openSessions.begin();
    const QString id = portal.held.begin()->first;

    // What the portal holds after a change, and the menu's first line and its item for opening the
    // vanels that should follow from it.
    struct Change {
        const char* what;
        std::map<QString, QString> now;
        QString first;
        QString openItem;
    };
    const Change changes[] = {
        {"another key chosen", {{id, QStringLiteral("Ctrl+Alt+O")}}, ready, QStringLiteral("Open Vanels\tCtrl+Alt+O")},
        {"the key removed",
         {{id, QString()}},
         QStringLiteral("No key opens the flower yet: in the desktop's keyboard shortcut settings, give Orvalin's "
                        "\"Open the flower\" a key."),
         openVanels},
        {"the shortcut taken away",
         {},
         QStringLiteral("This desktop binds shortcuts itself: in its keyboard settings, bind %1 to the command "
                        "\"orvalin --summon\".")
             .arg(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space).toString(QKeySequence::NativeText)),
         openVanels},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Replaces what the portal holds. An id with an empty text is a shortcut without a key,
        // while an empty map means that the desktop no longer knows the shortcut. The menu gives
        // different advice for the two.
        portal.changeShortcuts(session, change.now);
        ASSERT_TRUE(shows(change.first, change.openItem)) << qPrintable(MenuTitles::titles(menu).join(u'|'));
        if (change.openItem == openVanels) {
            EXPECT_TRUE(MenuTitles::itemTitled(menu, openVanels)->shortcut().isEmpty());
        }
        menu.adjustSize();
        // The loop runs by reference over the array, so the difference of the addresses is the
        // row's index: 0, 1 or 2.
        ViewRender::savePng(menu.grab().toImage(), QStringLiteral("status-menu-desktop-trigger-%1").arg(&change - changes));
    }
    app.reset();
}

TEST_F(AppDelegateTest, WhatsNewIsRecordedOnAFirstRunOfferedAfterAnUpdateAndOpenedFromTheMenu)
{
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    // Reads the version whose notes count as seen. It lies in the fake desktop's defaults, which
    // outlive a restart of the app.
    const auto lastSeen = [this] {
        return platform.defaults.value(QLatin1String(WhatsNewWindowController::lastSeenKey)).toString();
    };
    // The unfinished walkthrough is what marks this as a first run. Someone who has just installed
    // the app has no older version to compare with, so the current one is recorded as seen.
    changeSettingsBeforeLaunch([](Settings& settings) {
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = false;
    });
    active = false;
    launch();
    ASSERT_NE(app->whatsNew(), nullptr);
    EXPECT_EQ(app->whatsNew()->window(), nullptr) << "a first run shows no notes";
    EXPECT_EQ(lastSeen(), QStringLiteral("0.1.0"));

    // The status menu's item opens every release's notes.
    ASSERT_NE(app->statusItem(), nullptr);
    QAction* item = nullptr;
    for (QAction* action : app->statusItem()->menu().actions()) {
        if (action->text() == QStringLiteral("What's New"))
            item = action;
    }
    ASSERT_NE(item, nullptr);
    // Choosing the item opens the notes although this version already counts as seen.
    item->trigger();
    ASSERT_NE(app->whatsNew()->window(), nullptr);
    EXPECT_TRUE(app->whatsNew()->window()->isVisible());
    app->whatsNew()->window()->close();
    // So does the settings window's help action.
    app->settingsWindow()->model().onWhatsNew();
    EXPECT_TRUE(app->whatsNew()->window()->isVisible());
    app->whatsNew()->window()->close();
    app.reset();

    // An update from an older version offers the shipped notes once.
    platform.defaults.setValue(QLatin1String(WhatsNewWindowController::lastSeenKey), QStringLiteral("0.0.9"));
    // With the walkthrough finished and an older version recorded, 0.0.9 against 0.1.0, the next
    // start is one after an update.
    changeSettingsBeforeLaunch([](Settings& settings) { settings.hasCompletedOnboarding = true; });
    launch();
    QDialog* popup = app->whatsNew()->window();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QCoreApplication::setApplicationVersion(before);
}

// A fresh install: the walkthrough first, then a later start; the notes of
// the version the user installed are never news to them.
TEST_F(AppDelegateTest, AFreshInstallNeverSeesTheNotesOfItsOwnVersion)
{
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    // The store is untouched here, so this is the state of a new installation. The app is not in
    // front, so the walkthrough opens by its own rule.
    active = false;
    launch();
    ASSERT_TRUE(app->onboarding() && app->onboarding()->window());
    EXPECT_TRUE(app->onboarding()->window()->isVisible());
    EXPECT_EQ(app->whatsNew()->window(), nullptr);
    // Closing the walkthrough leads on to the next window. The notes must not be that window.
    app->onboarding()->window()->close();
    EXPECT_EQ(app->whatsNew()->window(), nullptr);
    app.reset();

    // The walkthrough is finished now, which makes this start look like one after an update. The
    // version recorded at the first start is what keeps the notes away.
    launch();
    EXPECT_EQ(app->whatsNew()->window(), nullptr) << "the second start shows no notes either";
    EXPECT_EQ(platform.defaults.value(QLatin1String(WhatsNewWindowController::lastSeenKey)).toString(),
              QStringLiteral("0.1.0"));
    QCoreApplication::setApplicationVersion(before);
}

TEST_F(AppDelegateTest, SigningInFromTheAITabOpensTheSheetOnTheSettingsWindowAndShowsTheSignIn)
{
    // Without a browser for signing in there would be no sheet to show, so this is set before the
    // launch.
    platform.signInBrowser.available = true;
    launch();
    MainWindowController& settings = *app->settingsWindow();
    // Calls the model's hook as the button on the AI tab would.
    settings.model().onSignInAI(AIService::chatgpt);
    QDialog* sheet = shownSignInSheet(settings);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(settings.model().aiSignedIn().count(QStringLiteral("chatgpt")), 0u);

    // The session cookie appears, as after a sign-in on the service's page. The app looks for it
    // on its own clock, so the second that follows is needed before it can notice.
    platform.signInBrowser.cookies = {
        WebCookie{QStringLiteral("__Secure-next-auth.session-token"), QStringLiteral("t"), QStringLiteral(".chatgpt.com")}};
    platform.scheduler.advance(std::chrono::seconds(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.model().aiSignedIn().count(QStringLiteral("chatgpt")) > 0; }, 3000));
    // The browser's view is closed together with the sign-in. The sheet itself may need some turns
    // of the event loop to go, hence the wait.
    EXPECT_FALSE(platform.signInBrowser.openedView());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !settings.window()->findChild<QDialog*>(QStringLiteral("aiSignInSheet")); }, 3000));
}

TEST_F(AppDelegateTest, TheTrayItemThatAsksForClaudesSignInOpensClaudesSheet)
{
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.usageMeterOn = true;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    // With the meter on and this service signed out, the first entry of the tray's menu becomes
    // the way to sign in.
    usageReader.readings = {{AIService::claude, UsageReading::Reading::notSignedIn()}};
    platform.signInBrowser.available = true;
    launch();
    QMenu& menu = app->statusItem()->menu();
    QAction* signIn = menu.actions().front();
    ASSERT_EQ(MenuTitles::shownTitle(signIn), QStringLiteral("Sign in to Claude to see usage"));
    ASSERT_TRUE(signIn->isEnabled());

    signIn->trigger();
    MainWindowController& settings = *app->settingsWindow();
    QDialog* sheet = shownSignInSheet(settings);
    ASSERT_NE(sheet, nullptr);
    // The title tells which service the sheet is for; a sheet opened for the other one would pass
    // the checks above.
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Sign in to Claude"));
}

TEST_F(AppDelegateTest, APickedFlowerRedrawsTheTrayIconAtOnce)
{
    launch();
    ASSERT_NE(app->statusItem(), nullptr);
    const QIcon before = app->statusItem()->tray().icon();
    const Bloom picked{FlowerKind::sunflower, FlowerTint::purple};
    app->onboarding()->model().onPickBloom(picked);
    EXPECT_EQ(app->repository().settings().bloom, picked);
    // Compares the drawn pictures at 18 pixels, since icons have no comparison of their own. A new
    // icon object with the same flower would not pass.
    EXPECT_NE(app->statusItem()->tray().icon().pixmap(18).toImage(), before.pixmap(18).toImage());
}

TEST_F(AppDelegateTest, TheWalkthroughAsksTheDesktopForLessMotionAtEachChange)
{
    launch();
    const OnboardingModel& walkthrough = app->onboarding()->model();
    // Changed after the walkthrough's model was made, and in both directions: the model has to ask
    // the desktop each time and must not keep its first answer.
    platform.motion.reduces = true;
    EXPECT_TRUE(walkthrough.reducesMotion());
    platform.motion.reduces = false;
    EXPECT_FALSE(walkthrough.reducesMotion());
}

} // namespace

// The user's file-sync tool keeps one folder on both computers; here both
// read and write the same folder.
TEST_F(AppDelegateTest, TheChosenSyncFolderCarriesVanelsBothWays)
{
    TemporaryFolder shared;
    // The second computer, with a repository of its own. It shares nothing with this app but the
    // folder.
    SyncComputer other{std::make_shared<FolderKeyValueStore>(shared.path())};
    launch();
    Vanel mine = link(QStringLiteral("https://example.com/mine"));
    mine.name = QStringLiteral("Made here");
    mine.slot = app->repository().nextFreeSlotIn(DefaultVanels::boardID);
    ASSERT_EQ(app->repository().upsert(mine, true), std::nullopt);

    // Choosing the folder in the settings runs sync over it at once.
    changeSettings([&](Settings& settings) { settings.syncFolder = shared.path(); });
    app->settingsWindow()->onSettingsChanged();
    // The app's write to the shared folder may come a little later, so the other side syncs again
    // at each look until the vanel is there.
    ASSERT_TRUE(waitUntil([&] {
        other.sync();
        return other.repository.vanel(mine.id).has_value();
    }));
    EXPECT_EQ(other.repository.vanel(mine.id)->name, QStringLiteral("Made here"));

    // The other computer's write reaches this one when the folder has been quiet.
    const Vanel theirs = other.write(QStringLiteral("Written elsewhere"), QStringLiteral("Their words"));
    other.sync();
    // The app does not sync on each notice from the shared folder but waits until it has been
    // quiet, so that a file still being copied by the sync tool is not read halfway.
    letTheWatcherHear();
    ASSERT_TRUE(waitUntil([&] { return app->repository().vanel(theirs.id).has_value(); }));
    EXPECT_EQ(app->repository().vanel(theirs.id)->templateText, QStringLiteral("Their words"));
    // Taking the vanel into the repository is not enough: the settings window shows its model's
    // list, which has to be refreshed as well.
    const auto shown = app->settingsWindow()->model().vanels();
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const Vanel& vanel) { return vanel.id == theirs.id; }));
}

TEST_F(AppDelegateTest, SyncNowInTheMenuRunsOverTheChosenFolder)
{
    TemporaryFolder shared;
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.syncFolder = shared.path();
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    SyncComputer other{std::make_shared<FolderKeyValueStore>(shared.path())};
    // Written and synced before the app starts, so the shared folder already holds something this
    // computer does not know.
    const Vanel theirs = other.write(QStringLiteral("Written elsewhere"), QStringLiteral("Their words"));
    other.sync();
    launch();
    // The launch alone has not brought the vanel in. That makes the menu's item the cause of its
    // arrival below.
    ASSERT_FALSE(app->repository().vanel(theirs.id));

    app->applyMenuBarPresence();
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    QAction* syncNow = MenuTitles::itemTitled(menu, QStringLiteral("Sync Now"));
    ASSERT_NE(syncNow, nullptr);
    ASSERT_TRUE(syncNow->isEnabled());
    syncNow->trigger();
    EXPECT_TRUE(waitUntil([&] { return app->repository().vanel(theirs.id).has_value(); }));
}

TEST_F(AppDelegateTest, CopiesOfAVanelAreAskedAboutAtLaunchOnceTheWalkthroughIsDone)
{
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        // Ends the app of the earlier pass before the store is changed behind its back.
        app.reset();
        {
            VanelRepository earlier(store.store);
            Settings settings = earlier.settings();
            settings.hasCompletedOnboarding = completed;
            ASSERT_EQ(earlier.update(settings), std::nullopt);
            // A copy with the same content, but with its own id and slot. It is the kind of double
            // that two computers leave behind, and the app should ask about it.
            Vanel copy = earlier.allVanelsIn(DefaultVanels::boardID).front();
            copy.id = QUuid::createUuid();
            copy.slot = earlier.nextFreeSlotIn(DefaultVanels::boardID);
            ASSERT_EQ(earlier.upsert(copy, true), std::nullopt);
        }
        launch();
        // The question waits while the walkthrough is still open to the user. In the second pass
        // the walkthrough is done and the question is there at launch.
        EXPECT_EQ(app->syncing()->sync().conflicts().twins().has_value(), completed);
    }
}

// Each start-up step with the hooks it leaves set; every step of the table is
// listed, so a new step names its hooks here too.
TEST_F(AppDelegateTest, EveryHookTheStartUpStepsSetIsSet)
{
    launch();
    using Check = std::function<bool(AppDelegate&)>;
    // A hook's name for the failure message, and a question to the running app whether it is set.
    // Hooks on objects that may be missing are checked by asking for the object itself.
    struct Hook {
        const char* name;
        Check isSet;
    };
    // Keyed by the step's name as launchSteps() gives it. An empty list says that the step leaves
    // no hook to check, which is not the same as a step that is not listed: that one fails the
    // test.
    const std::map<std::string, std::vector<Hook>> hooks{
        {"crash handlers", {}},
        {"selection service", {{"onBorrowClipboard", [](AppDelegate& a) { return bool(a.selection()->onBorrowClipboard); }}}},
        {"insertion service", {}},
        {"execution coordinator",
         {{"onCopied", [](AppDelegate& a) { return bool(a.coordinator()->onCopied); }},
          {"onWriteFailed", [](AppDelegate& a) { return bool(a.coordinator()->onWriteFailed); }}}},
        // Only with a session bus, which the fake desktop has not.
        {"widget reloads", {}},
        {"lock gate",
         {{"showAlert", [](AppDelegate& a) { return bool(a.gate()->showAlert); }},
          {"feedback", [](AppDelegate& a) { return a.feedback() != nullptr; }}}},
        {"display choices", {}},
        {"flower",
         {{"clipboardHistory", [](AppDelegate& a) { return bool(a.flower().controller().clipboardHistory); }},
          {"onRequestEdit", [](AppDelegate& a) { return bool(a.flower().controller().onRequestEdit); }},
          {"onButtonMenu", [](AppDelegate& a) { return bool(a.flower().controller().onButtonMenu); }},
          {"onExecute", [](AppDelegate& a) { return bool(a.flower().controller().onExecute); }},
          {"onPeekSelection", [](AppDelegate& a) { return bool(a.flower().controller().onPeekSelection); }},
          {"onActiveBundleID", [](AppDelegate& a) { return bool(a.flower().controller().onActiveBundleID); }},
          {"onRunCounted", [](AppDelegate& a) { return bool(a.flower().onRunCounted); }},
          {"summon key", [](AppDelegate& a) { return bool(a.hotkeys().onSummon); }},
          {"ring's arrow keys", [](AppDelegate& a) { return bool(a.hotkeys().onDirection); }},
          {"ring's Return", [](AppDelegate& a) { return bool(a.hotkeys().onActivate); }},
          {"ring's digits", [](AppDelegate& a) { return bool(a.hotkeys().onSlot); }},
          {"ring's Escape", [](AppDelegate& a) { return bool(a.hotkeys().onCancel); }}}},
        {"clipboard history", {}},
        {"launch event", {}},
        {"packs", {}},
        {"sync and account", {}},
        {"settings window",
         {{"onSettingsChanged", [](AppDelegate& a) { return bool(a.settingsWindow()->onSettingsChanged); }},
          {"onBloomChanged", [](AppDelegate& a) { return bool(a.settingsWindow()->onBloomChanged); }},
          {"onVisibilityChanged", [](AppDelegate& a) { return bool(a.settingsWindow()->onVisibilityChanged); }},
          {"onSynced", [](AppDelegate& a) { return bool(a.settingsWindow()->onSynced); }},
          {"onShowSync", [](AppDelegate& a) { return bool(a.settingsWindow()->onShowSync); }},
          {"onShowWhatsNew", [](AppDelegate& a) { return bool(a.settingsWindow()->onShowWhatsNew); }},
          {"links", [](AppDelegate& a) { return a.settingsWindow()->links != nullptr; }},
          {"relaunchQuietly", [](AppDelegate& a) { return bool(a.settingsWindow()->relaunchQuietly); }},
          {"clipboard onChange", [](AppDelegate& a) { return bool(a.clipboard().onChange); }},
          {"twins onChanged", [](AppDelegate& a) { return bool(a.syncing()->twins().onChanged); }},
          {"showSettings", [](AppDelegate& a) { return bool(a.showSettings); }}}},
        {"store watcher", {{"watcher", [](AppDelegate& a) { return a.storeWatcher() != nullptr; }}}},
        {"usage coordinator", {{"usage icons' menu", [](AppDelegate& a) { return bool(a.usageIcons()->populate); }}}},
        {"text service",
         {{"openFlower", [](AppDelegate& a) { return bool(a.serviceRequests()->openFlower); }},
          {"activateSlot", [](AppDelegate& a) { return bool(a.serviceRequests()->activateSlot); }},
          {"closeFlower", [](AppDelegate& a) { return bool(a.serviceRequests()->closeFlower); }},
          {"onEnded", [](AppDelegate& a) { return bool(a.serviceRequests()->onEnded); }},
          {"onRingVisibilityChanged", [](AppDelegate& a) { return bool(a.flower().onRingVisibilityChanged); }},
          {"service onOpen", [](AppDelegate& a) { return bool(a.promptService().onOpen); }},
          {"service onGiveUp", [](AppDelegate& a) { return bool(a.promptService().onGiveUp); }}}},
        {"voice access", {{"voice requests", [](AppDelegate& a) { return a.voiceRequests() != nullptr; }}}},
        {"link entry points",
         {{"showAlert", [](AppDelegate& a) { return bool(a.linkEntryPoints()->showAlert); }},
          {"showSharedLink", [](AppDelegate& a) { return bool(a.linkEntryPoints()->showSharedLink); }},
          {"openLinks", [](AppDelegate& a) { return bool(a.openLinks); }},
          // Made on first use, with its hooks.
          {"shared prompt onChanged", [](AppDelegate& a) { return bool(a.sharedPrompt().onChanged); }}}},
        {"main menu", {{"onWindowMade", [](AppDelegate& a) { return bool(a.settingsWindow()->onWindowMade); }}}},
        {"status item", {{"populate", [](AppDelegate& a) { return bool(a.statusItem()->populate); }}}},
        {"screens", {{"onChange", [](AppDelegate& a) { return bool(a.platform().screens.onChange); }}}},
        {"crash report", {}},
        {"walkthrough",
         {{"onBloomChanged", [](AppDelegate& a) { return bool(a.onboarding()->onBloomChanged); }},
          {"onFinished", [](AppDelegate& a) { return bool(a.onboarding()->onFinished); }},
          {"onWelcomeGuide", [](AppDelegate& a) { return bool(a.settingsWindow()->onWelcomeGuide); }}}},
        {"first window", {{"what's new", [](AppDelegate& a) { return a.whatsNew() != nullptr; }}}},
        {"permission watch", {}},
        // Tells once, at launch, of a desktop that asks whether the app may
        // type at every start; sets no hook.
        {"typing question notice", {}},
        // Tells once, at launch, of a summon key the desktop refused; sets no hook.
        {"summon key notice", {}},
        {"links given at start", {}},
    };
    for (const AppDelegate::LaunchStep& step : AppDelegate::launchSteps()) {
        const auto listed = hooks.find(step.name);
        ASSERT_NE(listed, hooks.end()) << "no hooks listed for the step " << step.name;
        for (const Hook& hook : listed->second)
            EXPECT_TRUE(hook.isSet(*app)) << step.name << ": " << hook.name;
    }
    // Each step was found in the map by now; equal numbers show in addition that the map has no
    // entry left over from a step that was renamed or removed.
    EXPECT_EQ(hooks.size(), AppDelegate::launchSteps().size());
}

// Every item of the tray's menu that acts does something: none is left dead
// for want of its hook.
TEST_F(AppDelegateTest, EveryItemOfTheStatusMenuThatActsIsLive)
{
    // Without the grant the menu has its line about typing and the item that asks for the
    // permission, which are both looked at below.
    platform.trust.trusted = false;
    launch();
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    app->rebuildStatusMenu();
    QStringList dead;
    // A std::function, because a plain lambda cannot call itself by name. Submenus are entered and
    // their items judged, not the entry that opens them. Separators and entries made of a widget
    // are left out, as they are not for clicking.
    std::function<void(const QMenu&)> walk = [&](const QMenu& shown) {
        for (QAction* action : shown.actions()) {
            if (action->menu())
                walk(*action->menu());
            else if (!action->isSeparator() && !action->isEnabled() && !qobject_cast<QWidgetAction*>(action))
                dead << action->text();
        }
    };
    walk(menu);
    // Only the lines that tell the state, which are not for clicking.
    const QString version = QStringLiteral("Version ");
    // These two lines tell a state and are disabled on purpose. What remains in the list is an
    // item that should do something and cannot.
    dead.removeIf([&](const QString& title) {
        return title == QStringLiteral("Orvalin cannot type yet") || title.startsWith(version);
    });
    EXPECT_TRUE(dead.isEmpty()) << qPrintable(dead.join(QStringLiteral(", ")));

    // Allowing the app to type asks the desktop and watches for the grant.
    QAction* allow = MenuTitles::itemTitled(menu, QStringLiteral("Allow Orvalin to Type for You…"));
    ASSERT_NE(allow, nullptr);
    platform.trust.trusted = true;
    allow->trigger();
    // The grant is already there when the item is chosen, yet the watch still starts; its first
    // tick, a second later, sees the grant and ends it.
    EXPECT_TRUE(app->isPermissionWatchRunning());
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_FALSE(app->isPermissionWatchRunning());
}

// On a desktop without a tray the button's menu is the way to the settings and to Quit.
TEST_F(AppDelegateTest, ARightClickOnTheFlowersButtonShowsTheTraysMenu)
{
    changeSettingsBeforeLaunch([](Settings& settings) { settings.presence.menuBar = false; });
    launch();
    ASSERT_EQ(app->statusItem(), nullptr);
    VanelPanelController& controller = app->flower().controller();
    // The first point lies on the button itself; a right click elsewhere is not what this test is
    // about.
    ASSERT_TRUE(controller.rightMouseDown(app->flower().view().model().buttonPoint(), QPoint(300, 200)));
    QMenu* menu = app->buttonMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QAction* settings = MenuTitles::itemTitled(*menu, QStringLiteral("Settings…"));
    ASSERT_TRUE(settings && settings->isEnabled());
    settings->trigger();
    ASSERT_NE(app->settingsWindow()->window(), nullptr);
    EXPECT_TRUE(app->settingsWindow()->window()->isVisible());

    int ended = 0;
    // Replaced, so that Quit is counted and does not end the test program's event loop.
    app->endEventLoop = [&] { ++ended; };
    QAction* quit = MenuTitles::itemTitled(*menu, QStringLiteral("Quit Orvalin"));
    ASSERT_TRUE(quit && quit->isEnabled());
    quit->trigger();
    EXPECT_EQ(ended, 1);
}

// "Edit …" in the ring's context menu opens the vanel in the editor.
TEST_F(AppDelegateTest, EditFromTheRingOpensTheVanelInTheEditor)
{
    launch();
    const Vanel first = app->repository().ringVanels(app->repository().defaultBoard()).front();
    app->flower().open();
    // The call behind the menu's entry, made directly: a context menu would run an event loop of
    // its own and wait for a click.
    app->flower().controller().editVanel(first);
    VanelEditorWindowController& editor = app->settingsWindow()->editor();
    ASSERT_NE(editor.window(), nullptr);
    EXPECT_TRUE(editor.window()->isVisible());
    ASSERT_NE(editor.model(), nullptr);
    ASSERT_TRUE(editor.model()->original());
    // The vanel the editor started from, compared by id, so the editor is not open on a new or a
    // different vanel.
    EXPECT_EQ(editor.model()->original()->id, first.id);
}

TEST_F(AppDelegateTest, TheSettingsWindowsWelcomeGuideOpensTheWholeWalkthrough)
{
    changeSettingsBeforeLaunch([](Settings& settings) {
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
    });
    active = false;
    launch();
    // This user has seen the pages, so the launch shows none. The window below is then due to the
    // settings' welcome guide.
    ASSERT_TRUE(!app->onboarding()->window() || !app->onboarding()->window()->isVisible());
    app->settingsWindow()->model().onWelcomeGuide();
    ASSERT_NE(app->onboarding()->window(), nullptr);
    EXPECT_TRUE(app->onboarding()->window()->isVisible());
    // From its first page, not only what is new.
    EXPECT_EQ(app->onboarding()->model().step(), OnboardingModel::Step::what);
    // A user who had only missed the newest page would get a single one, so more than one tells
    // the whole walkthrough from a catch-up.
    EXPECT_GT(app->onboarding()->model().steps().size(), 1u);
}

// The Clipboard tab's list follows the history at once: a new copy, × and "Clear All".
TEST_F(AppDelegateTest, TheClipboardTabFollowsTheHistoryAtOnce)
{
    changeSettingsBeforeLaunch([](Settings& settings) { settings.clipboardHistoryEnabled = true; });
    launch();
    const PreferencesModel& shown = app->settingsWindow()->model();
    // A copy is followed by one of the watcher's intervals, so that it is in the history when the
    // lambda returns.
    const auto copy = [this](const char* text) {
        platform.clipboard.copyFromAnotherProgram({ClipboardItem{{QStringLiteral("text/plain"), text}}});
        platform.scheduler.advance(ClipboardWatcher::interval);
    };
    copy("one");
    copy("two");
    // The list runs from the newest to the oldest. Nothing rebuilds the settings window here, so
    // the model was told of the change by the history itself.
    EXPECT_EQ(shown.clipboardItems(), (QStringList{QStringLiteral("two"), QStringLiteral("one")}));
    // Removes by the text of the line, as the × on that line does.
    app->settingsWindow()->model().onRemoveClipboardItem(QStringLiteral("two"));
    EXPECT_EQ(shown.clipboardItems(), QStringList{QStringLiteral("one")});
    // Copy on a line puts it on the clipboard as plain text.
    app->settingsWindow()->model().onCopyClipboardItem(QStringLiteral("one"));
    ASSERT_EQ(platform.clipboard.items().size(), 1);
    EXPECT_EQ(platform.clipboard.items().front().at(QStringLiteral("text/plain")), QByteArray("one"));
    app->settingsWindow()->model().onClearClipboard();
    EXPECT_TRUE(shown.clipboardItems().isEmpty());
}

// One request of the text service asks for the owner's password once, even
// when the lock asks at every guarded action.
TEST_F(AppDelegateTest, ATextServiceRequestAsksThroughTheLockOnce)
{
    // The lock guards the settings and the ring and closes again at once. Opening the ring for the
    // service passes it in more than one place, and with these choices each could ask for the
    // password anew.
    changeSettingsBeforeLaunch([](Settings& settings) {
        settings.requireBiometricsForSettings = true;
        settings.lockAfter = LockDelay::immediately;
        settings.lockCoverage.ring = true;
    });
    launch();
    std::vector<std::optional<QString>> answers;
    app->promptService().onOpen(QStringLiteral("Alpha"), [&](std::optional<QString> text) { answers.push_back(text); });
    // One question is waiting and the request has not gone on yet.
    ASSERT_EQ(platform.ownerCheck.waitingCount(), 1u);
    ASSERT_TRUE(platform.ownerCheck.finish(OwnerCheck::Outcome::passed));
    // After the password was accepted no second question follows; the one reason recorded says the
    // same for the whole request.
    EXPECT_EQ(platform.ownerCheck.waitingCount(), 0u);
    EXPECT_EQ(platform.ownerCheck.reasons.size(), 1);
    EXPECT_TRUE(app->flower().view().model().isOpen());
    // The ring is open and waits for the user's choice. The service gets its answer when a prompt
    // has been chosen, not before.
    EXPECT_TRUE(answers.empty());
}

// What "orvalin --insert" puts into the app in front ends as a run from the
// flower does: a blank line after it only when nothing selected went into it
// and it replaces no selection.
TEST_F(AppDelegateTest, InsertFromTheCommandLineEndsItsTextByTheSelectionAndTheAction)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("insert-ends-app"));
    // Set before launch(), so that the app offers its service on this bus, where the command looks
    // for it.
    sessionBus = &server;
    launch();
    platform.frontApp.front = RunningApp{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};

    const std::optional<QString> none;
    const QString selected = QStringLiteral("teh typo");
    // Without a selection an inserted text loses its trailing blanks and newlines and gets exactly
    // two newlines: "Say hello \n\n\n" becomes "Say hello\n\n". An empty selection counts as none.
    // With a selection, or when the action replaces the selection, the text is typed exactly as
    // the template gives it.
    const struct {
        ActionType::Case action;
        QString templateText;
        std::optional<QString> selection;
        QString typed;
    } rows[] = {
        {ActionType::insertTemplate, QStringLiteral("Say hello"), none, QStringLiteral("Say hello\n\n")},
        {ActionType::insertTemplate, QStringLiteral("Say hello\n"), none, QStringLiteral("Say hello\n\n")},
        {ActionType::insertTemplate, QStringLiteral("Say hello \n\n\n"), QString(), QStringLiteral("Say hello\n\n")},
        {ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}"), selected, QStringLiteral("Fix: teh typo")},
        {ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}\n"), selected,
         QStringLiteral("Fix: teh typo\n")},
        // A selection the template does not use is still the selection of the run.
        {ActionType::insertTemplate, QStringLiteral("Say hello"), selected, QStringLiteral("Say hello")},
        {ActionType::replaceSelection, QStringLiteral("Fixed: {{selection}}"), selected,
         QStringLiteral("Fixed: teh typo")},
        {ActionType::replaceSelection, QStringLiteral("Plain\n"), none, QStringLiteral("Plain\n")},
        {ActionType::replaceSelection, QStringLiteral("Plain"), none, QStringLiteral("Plain")},
    };
    int row = 0;
    for (const auto& c : rows) {
        Vanel vanel = DefaultVanels::make(DefaultVanels::boardID).front();
        vanel.id = QUuid::createUuid();
        // The command finds a prompt by its name, so each row needs one of its own.
        vanel.name = QStringLiteral("Row %1").arg(++row);
        vanel.actionType = ActionType(c.action);
        vanel.templateText = c.templateText;
        // The starter's own choices are cleared: a linked document, a Return at the end or typing
        // key by key would change what reaches the fake program, and the rows are about the end of
        // the text alone.
        vanel.linkedDocument.reset();
        vanel.sourceID.reset();
        vanel.pressesReturn = false;
        vanel.typesInsteadOfPaste = false;
        vanel.slot = app->repository().nextFreeSlotIn(DefaultVanels::boardID);
        ASSERT_EQ(app->repository().upsert(vanel, true), std::nullopt);
        platform.accessibility.selection = c.selection;
        // Otherwise a text left from the row before could pass for this one.
        platform.accessibility.written.clear();

        // The command answers once the prompt ran: the app's time goes on
        // while it waits.
        QTimer timePassing;
        // Every 2 ms of real time the app's clock moves on by 50 ms. The command waits for the
        // answer, and the app cannot give it while its timers stand still.
        QObject::connect(&timePassing, &QTimer::timeout,
                         [&] { platform.scheduler.advance(std::chrono::milliseconds(50)); });
        timePassing.start(2);
        const BusCommandOutcome inserted =
            runBusCommand(bus.address(), OrvalinService::serviceName, {QStringLiteral("--insert"), vanel.name});
        timePassing.stop();
        ASSERT_EQ(inserted.status, 0) << vanel.name.toStdString() << ": " << inserted.err.toStdString();
        ASSERT_FALSE(platform.accessibility.written.isEmpty()) << vanel.name.toStdString();
        EXPECT_EQ(platform.accessibility.written.last(), c.typed) << vanel.name.toStdString();
    }
    app.reset();
    // Qt keeps a named connection until it is told to drop it. The app uses the connection, so it
    // is gone first.
    QDBusConnection::disconnectFromBus(QStringLiteral("insert-ends-app"));
}

// Quit ends the app whatever windows are open; an editor with unsaved changes asks first.
TEST_F(AppDelegateTest, QuitAsksAboutTheEditorsUnsavedChangesThenEnds)
{
    using Answer = VanelEditorWindowController::UnsavedAnswer;
    launch();
    int ended = 0;
    app->endEventLoop = [&] { ++ended; };
    MainWindowController& settings = *app->settingsWindow();
    VanelEditorWindowController& editor = settings.editor();
    std::vector<bool> asked;
    Answer answer = Answer::stay;
    // Takes the place of the question's dialog. It holds answer by reference, so assigning a new
    // value below changes what the user says at the next Quit.
    editor.askAboutUnsaved = [&](QWidget*, bool canSave) {
        asked.push_back(canSave);
        return answer;
    };
    const Vanel first = app->repository().ringVanels(app->repository().defaultBoard()).front();

    // An editor without changes, over the settings window, asks nothing.
    settings.present();
    editor.edit(first);
    // Two windows are open, and Quit still ends the app without a question, because nothing was
    // changed.
    app->quit();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(ended, 1);

    editor.edit(first);
    editor.model()->setName(QStringLiteral("Renamed"));
    app->quit();
    // Asked once, with saving offered, since the changed vanel is one that can be saved.
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_EQ(ended, 1) << "the user chose to stay";
    EXPECT_TRUE(editor.window()->isVisible());

    answer = Answer::save;
    // The editor still has the changes from before. This time they are written to the store first,
    // and then the app ends.
    app->quit();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(app->repository().vanel(first.id)->name, QStringLiteral("Renamed"));

    // Starts from the stored vanel with its new name, so that the change thrown away below can be
    // told from the one saved before.
    editor.edit(app->repository().vanel(first.id));
    editor.model()->setName(QStringLiteral("Not kept"));
    answer = Answer::discard;
    app->quit();
    EXPECT_EQ(ended, 3);
    // Discarding ends the app as well, but the store keeps the name from the last save.
    EXPECT_EQ(app->repository().vanel(first.id)->name, QStringLiteral("Renamed"));
}

// A notice names files and folders of the user's, which may look like markup.
TEST_F(AppDelegateTest, ANoticeShowsItsTextAsItIs)
{
    // Made without the fixture's launch(), which replaces showNotice with a recorder. Here the
    // app's own notice has to come up.
    app.emplace(platform.view(), store.store);
    for (const QString& text : OutsideText::hostile()) {
        app->showNotice(QStringLiteral("A store file could not be read"), text);
        QMessageBox* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Looks for the box with exactly this text, so one from an earlier pass cannot be
            // taken for it. The notice does not block, and the test can look at it while it is
            // open.
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible() && box->text() == text)
                shown = box;
        }
        ASSERT_NE(shown, nullptr) << qPrintable(text);
        const OutsideText::Found found = OutsideText::look(*shown, text);
        // The text has to be found as shown at least once; a box that showed nothing would
        // otherwise also be free of markup.
        EXPECT_GE(found.shown, 1) << qPrintable(text);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(text) << ": " << qPrintable(found.asMarkup.join(u','));
        shown->close();
    }
}

namespace {

// Each label a window shows, by what it says, with its size in design points.
std::map<QString, double> labelSizes(const QWidget& window)
{
    // The key joins the label's object name and its text, so that the same label can be found
    // again after the size has changed. Labels with the same name and text share one entry, and
    // the last one found gives its size.
    std::map<QString, double> sizes;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            sizes[label->objectName() + u'|' + label->text()] = TextScale::designPoints(label->font());
    }
    return sizes;
}

void settleEvents()
{
    // Several rounds, because handling one event can post further ones: a rebuilt page asks for a
    // layout, and the layout for a resize.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The app's windows as the user meets them: the settings window on the tabs
// that are built afresh at each change, the editor and the walkthrough.
std::map<QString, std::map<QString, double>> windowsLabels(AppDelegate& app)
{
    // The keys name the windows and are the same on each call, so two results can be compared
    // window by window. The windows stay open afterwards, and the text size test goes on to
    // measure them. The app must have been launched with its tray item in place.
    std::map<QString, std::map<QString, double>> shown;
    MainWindowController& settings = *app.settingsWindow();
    settings.present();
    using Tab = PreferencesModel::Tab;
    for (const Tab tab : {Tab::vanels, Tab::clipboard, Tab::design, Tab::general}) {
        settings.model().setTab(tab);
        settleEvents();
        shown[QStringLiteral("settings %1").arg(int(tab))] = labelSizes(*settings.window());
    }
    settings.editor().edit(app.repository().ringVanels(app.repository().defaultBoard()).front());
    settleEvents();
    shown[QStringLiteral("editor")] = labelSizes(*settings.editor().window());
    app.onboarding()->show(false);
    settleEvents();
    shown[QStringLiteral("walkthrough")] = labelSizes(*app.onboarding()->window());
    // The report window, from the tray's menu as the user opens it.
    app.rebuildStatusMenu();
    // The report window has no opening call that is used here; it comes up through the menu, which
    // was filled just before so that the item is there.
    MenuTitles::itemTitled(app.statusItem()->menu(), QStringLiteral("Report a Bug…"))->trigger();
    settleEvents();
    shown[QStringLiteral("report")] = labelSizes(*app.feedbackWindow()->window());
    app.whatsNew()->showFull();
    settleEvents();
    shown[QStringLiteral("what's new")] = labelSizes(*app.whatsNew()->window());
    const QString shared = *PromptLink::encode(
        {QStringLiteral("Polite"), QStringLiteral("bolt"), QStringLiteral("Rewrite politely"), ActionType::insertTemplate});
    app.openLinks({QStringLiteral("orvalin://p#") + shared});
    settleEvents();
    shown[QStringLiteral("shared prompt")] = labelSizes(*app.sharedPrompt().window());
    return shown;
}

void expectScaledBy(const std::map<QString, std::map<QString, double>>& standard,
                    const std::map<QString, std::map<QString, double>>& scaled, double factor, const char* when)
{
    // Every window of the first result has to be in the second as well. Labels found in only one
    // of the two are passed over, since a page may say something else the next time.
    for (const auto& [window, labels] : standard) {
        ASSERT_TRUE(scaled.contains(window)) << when << ": " << qPrintable(window);
        int compared = 0;
        for (const auto& [label, size] : labels) {
            const auto found = scaled.at(window).find(label);
            if (found == scaled.at(window).end())
                continue;
            ++compared;
            // With a factor of 1.25, for example, a label of 12 points has to come out within 0.8
            // of 15 points. The allowance covers sizes that were rounded to what a font can have.
            EXPECT_NEAR(found->second, size * factor, 0.8) << when << ", " << qPrintable(window) << ": " << qPrintable(label);
        }
        // Guards against a window where no label matched: it would have passed without anything
        // being compared.
        EXPECT_GT(compared, 0) << when << ": " << qPrintable(window);
    }
}

// What the settings window cuts off, tab by tab: a page wider than the window
// shows (its right side), or a wrapped line shorter than its text.
QStringList cutOffText(MainWindowController& settings)
{
    // Goes through all the tabs and gathers every fault as text with its numbers, so that one
    // failed run shows them together. An empty list means that nothing is cut. It leaves the
    // window on the last tab.
    QStringList cut;
    settings.present();
    for (const auto& [tab, raw] : EnumTraits<PreferencesModel::Tab>::cases) {
        settings.model().setTab(tab);
        settleEvents();
        // Looked up again on each tab, after the events have settled, because the page is rebuilt
        // when the tab changes.
        const QScrollArea& scroll = *settings.window()->findChild<QScrollArea*>(QStringLiteral("page"));
        // The page fills the window down to its bottom edge.
        if (scroll.geometry().bottom() != scroll.parentWidget()->rect().bottom())
            cut << QStringLiteral("%1: the page ends at %2 of %3").arg(raw).arg(scroll.geometry().bottom()).arg(
                scroll.parentWidget()->rect().bottom());
        const int wanted = scroll.widget()->minimumSizeHint().width();
        // Two ways to be too wide: the page's smallest width is more than the view has, or the
        // page was laid out wider than the view.
        if (wanted > scroll.viewport()->width() || scroll.widget()->width() > scroll.viewport()->width())
            cut << QStringLiteral("%1: %2 wide in %3").arg(raw).arg(wanted).arg(scroll.viewport()->width());
        for (const QLabel* label : scroll.widget()->findChildren<QLabel*>()) {
            // heightForWidth gives the height the text needs at the label's present width. A label
            // that needs 48 pixels for three lines but is 32 high loses its last line and is
            // listed.
            if (label->isVisibleTo(scroll.widget()) && label->wordWrap() && !label->text().isEmpty()
                && label->height() < label->heightForWidth(label->width()))
                cut << QStringLiteral("%1: \"%2\" %3 of %4 high").arg(raw, label->text()).arg(label->height()).arg(
                    label->heightForWidth(label->width()));
        }
    }
    return cut;
}

} // namespace

// "Larger" reaches every window at once, pages built afresh after the change
// included, and again at the next start.
TEST_F(AppDelegateTest, EveryWindowFollowsTheTextSizeAtOnceAndAfterAStart)
{
    // Puts the process-wide size back in its destructor, so it also happens when an ASSERT leaves
    // the test early.
    struct StandardAgain {
        ~StandardAgain() { TextScale::shared().setSize(TextSize::standard); }
    } standardAgain;
    launch();
    // Measured before the size changes; both comparisons below are made against these values.
    const auto standard = windowsLabels(*app);
    // Shows first that nothing is cut at the standard size, so a fault found later belongs to the
    // larger one.
    const QStringList cutAtStandard = cutOffText(*app->settingsWindow());
    EXPECT_TRUE(cutAtStandard.isEmpty()) << qPrintable(cutAtStandard.join(QStringLiteral("; ")));

    changeSettings([](Settings& settings) { settings.textSize = TextSize::larger; });
    // The change was stored without the window's doing, so the hook is called as the settings
    // window would after a choice.
    app->settingsWindow()->onSettingsChanged();
    settleEvents();
    expectScaledBy(standard, windowsLabels(*app), scale(TextSize::larger), "at once");
    const QStringList cutAtOnce = cutOffText(*app->settingsWindow());
    EXPECT_TRUE(cutAtOnce.isEmpty()) << qPrintable(cutAtOnce.join(QStringLiteral("; ")));

    app.reset();
    // Undone by hand, since the size survives the app within the test's process. The larger size
    // seen after the next launch then has to come from the stored settings.
    TextScale::shared().setSize(TextSize::standard);
    launch();
    const auto restarted = windowsLabels(*app);
    expectScaledBy(standard, restarted, scale(TextSize::larger), "after a start");

    // Every wrapped line of the other windows has the room its text takes.
    QWidget& walkthrough = *app->onboarding()->window();
    // These windows were left open by the measuring round above, after the second launch, so they
    // are all built at the larger size.
    const std::initializer_list<QWidget*> others{&walkthrough, app->settingsWindow()->editor().window(),
                                                 app->feedbackWindow()->window(), app->whatsNew()->window(),
                                                 app->sharedPrompt().window()};
    for (QWidget* window : others) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // A label that shows only its first lines is as tall as they are.
            if (label->isVisibleTo(window) && label->wordWrap() && !label->text().isEmpty()) {
                // The smaller of the two heights is required: a label limited to 40 pixels passes
                // at 40, even if its whole text would need 60.
                EXPECT_GE(label->height(), std::min(label->heightForWidth(label->width()), label->maximumHeight()))
                    << qPrintable(window->windowTitle()) << ": " << qPrintable(label->text());
            }
        }
    }
    // The editor's preview shows four whole lines at the chosen size.
    const auto* preview = app->settingsWindow()->editor().window()->findChild<QLabel*>(QStringLiteral("preview"));
    ASSERT_NE(preview, nullptr);
    // The limit follows the font in use. With a line spacing of 18 pixels it is 18 * 4 + 20 = 92;
    // a limit fixed for the standard size would cut the fourth line.
    EXPECT_EQ(preview->maximumHeight(), QFontMetrics(preview->font()).lineSpacing() * 4 + 20);
    // Every page of the settings window fits its width and gives each wrapped line its room.
    const QStringList cut = cutOffText(*app->settingsWindow());
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QStringLiteral("; ")));
    ViewRender::savePng(walkthrough.grab().toImage(), QStringLiteral("app-larger-walkthrough"));
    ViewRender::savePng(app->settingsWindow()->editor().window()->grab().toImage(),
                        QStringLiteral("app-larger-editor"));
    ViewRender::savePng(app->settingsWindow()->window()->grab().toImage(), QStringLiteral("app-larger-settings"));
    ViewRender::savePng(app->feedbackWindow()->window()->grab().toImage(), QStringLiteral("app-larger-report"));
    ViewRender::savePng(app->whatsNew()->window()->grab().toImage(), QStringLiteral("app-larger-whats-new"));
    ViewRender::savePng(app->sharedPrompt().window()->grab().toImage(), QStringLiteral("app-larger-shared-prompt"));
}

namespace {

// Labels whose text runs past their width: a line that does not wrap, or a
// piece a wrapped label cannot break longer than its line, as long compound
// words are.
QStringList labelsRunningOver(const QWidget& window)
{
    QStringList over;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Rich text is passed over, because its text holds the tags, and measuring those would
        // give a width that is never drawn.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            continue;
        const QFontMetrics metrics(label->font());
        QStringList words;
        if (label->wordWrap()) {
            // Where a line may break, as the label's own layout breaks it
            // (between words, after hyphens, between CJK characters).
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, label->text());
            // The start of the piece being gathered. Each boundary ends one piece and begins the
            // next, until -1 says that the text is over.
            qsizetype start = 0;
            while (breaks.toNextBoundary() != -1) {
                // Trimmed, since the blank at a line's end takes up no room that can be seen.
                words << label->text().mid(start, breaks.position() - start).trimmed();
                start = breaks.position();
            }
        } else {
            // A label that does not wrap breaks at its own newlines only, so each of its lines has
            // to fit as a whole.
            words = label->text().split(u'\n');
        }
        for (const QString& word : words) {
            // One pixel over is let pass as rounding: in a label 120 wide a piece of 121 is fine
            // and one of 122 is listed.
            if (metrics.horizontalAdvance(word) > label->contentsRect().width() + 1)
                over << QStringLiteral("\"%1\" %2 wide in %3").arg(word).arg(metrics.horizontalAdvance(word)).arg(
                    label->contentsRect().width());
        }
    }
    return over;
}

// Wrapped labels shorter than their lines need, where the label shows them all.
QStringList wrappedLabelsCut(const QWidget& window)
{
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A label with a height limit is measured against that limit, so text that is shortened on
        // purpose is not listed.
        if (label->isVisibleTo(&window) && label->wordWrap() && !label->text().isEmpty()
            && label->height() < std::min(label->heightForWidth(label->width()), label->maximumHeight()))
            cut << QStringLiteral("\"%1\" %2 of %3 high").arg(label->text()).arg(label->height()).arg(
                label->heightForWidth(label->width()));
    }
    return cut;
}

// Names drawn in a colour too close to the ground of the view they sit in to
// be read, as a dark look's light text on a view that stays light.
QStringList namesHardToRead(const QWidget& window)
{
    QStringList faint;
    for (const FittedLabel* name : window.findChildren<FittedLabel*>()) {
        // Lightness runs from 0 to 255, and at least 100 has to lie between name and ground. Light
        // text of 235 on a dark ground of 40 differs by 195 and passes; on a ground of 240 it
        // differs by 5 and is listed.
        const int ground = name->palette().color(QPalette::Window).lightness();
        if (name->isVisibleTo(&window) && std::abs(name->colour().lightness() - ground) < 100)
            faint << QStringLiteral("\"%1\" at %2 on %3").arg(name->text()).arg(name->colour().lightness()).arg(ground);
    }
    return faint;
}

// Enabled menu items whose icon is too close to the menu's ground to be seen.
QStringList iconsHardToSee(const QMenu& menu)
{
    const int ground = menu.palette().color(QPalette::Window).lightness();
    QStringList faint;
    for (const QAction* action : menu.actions()) {
        // Disabled items are drawn faint by design, so they are not judged.
        if (action->icon().isNull() || !action->isEnabled())
            continue;
        // Brought into one known format, so that each pixel has an alpha value to go by.
        const QImage drawn = action->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        qint64 lightness = 0;
        qint64 inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Only pixels that are more than half opaque count. The soft edges and the empty
                // ground of the icon would otherwise pull the average away from the colour the
                // user sees.
                if (pixel.alpha() > 128) {
                    lightness += pixel.lightness();
                    ++inked;
                }
            }
        }
        // The check for inked pixels comes first and keeps the division from dividing by zero on
        // an empty icon. With 100 pixels adding up to 23000 the average is 230, which differs by
        // 185 from a ground of 45 and is easy to see.
        if (inked > 0 && std::abs(int(lightness / inked) - ground) < 100)
            faint << QStringLiteral("%1: %2 on %3").arg(action->text()).arg(lightness / inked).arg(ground);
    }
    return faint;
}

} // namespace

// The app started in a language, as its program starts it, with the tables
// the build made: the ring's names, the status menu, every settings page and
// each page of the walkthrough, rendered for a person to look at. Long texts
// fit their room or wrap; Arabic lays the windows out right to left, the
// ring stays clockwise.
TEST_F(AppDelegateTest, StartedInALanguageEveryWindowShowsItAndLongTextsFitOrWrap)
{
    // Direction, palette and text size belong to the whole process. The destructor puts them back
    // however the test ends, so that later tests do not run from right to left or in the dark.
    struct LeftToRightAgain {
        ~LeftToRightAgain()
        {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            AppearancePalette::apply(AppAppearance::system);
            TextScale::shared().setSize(TextSize::standard);
        }
    } leftToRightAgain;
    const QDir sources(QStringLiteral(ORVALIN_TRANSLATION_SOURCES));
    // Each script and direction in the dark look, long Slavic texts in the
    // light one, and the longest texts and two-line flower names at the larger
    // size.
    struct Look {
        const char* language;
        AppAppearance appearance;
        TextSize size;
    };
    const Look looks[] = {{"de", AppAppearance::dark, TextSize::standard},
                          {"ja", AppAppearance::dark, TextSize::standard},
                          {"ar", AppAppearance::dark, TextSize::standard},
                          {"pl", AppAppearance::light, TextSize::standard},
                          {"de", AppAppearance::light, TextSize::larger},
                          {"pt-BR", AppAppearance::light, TextSize::larger},
                          {"nl", AppAppearance::light, TextSize::larger}};
    // Each pass is a start of its own in one combination. The name built from it goes into the
    // trace and the pictures' names, such as "de-light-larger", so the two German looks do not
    // overwrite each other.
    for (const auto& [language, appearance, size] : looks) {
        const QString code = QString::fromUtf8(language);
        const QString look = code + u'-' + rawValue(appearance)
                             + (size == TextSize::larger ? QStringLiteral("-larger") : QString());
        SCOPED_TRACE(qPrintable(look));
        // The app of the pass before is still there; it ends before the store gets the next
        // language.
        app.reset();
        // The unfinished walkthrough gives its pages something to show, clickPeeks makes a click
        // open the peek card, and the clipboard history fills the inner ring and the Clipboard
        // tab.
        changeSettingsBeforeLaunch([&](Settings& s) {
            s.language = code;
            s.hasCompletedOnboarding = false;
            s.appearance = appearance;
            s.textSize = size;
            s.clickPeeks = true;
            s.clipboardHistoryEnabled = true;
        });
        InterfaceTranslations tables;
        // Before launch(), as texts are looked up while the windows and menus are built. The
        // desktop's language is given as English, so getting the code back shows that the stored
        // choice goes before it.
        const QString shown = LaunchLanguage::apply(tables, store.store, {QStringLiteral(ORVALIN_BUILT_TRANSLATIONS)},
                                                    {QStringLiteral("en-US")});
        ASSERT_EQ(shown, code);
        // Every language translated has its table built.
        const bool translated = sources.exists(QStringLiteral("orvalin_%1.ts").arg(QString(code).replace(u'-', u'_')));
        // A language with a source file must have a table of its own, and one without must not
        // claim one. File names use an underscore: "pt-BR" is looked for as orvalin_pt_BR.ts.
        EXPECT_EQ(tables.use(code, {QStringLiteral(ORVALIN_BUILT_TRANSLATIONS)}).own, translated);
        platform.clipboard.copyFromAnotherProgram(
            {ClipboardItem{{QStringLiteral("text/plain"), QByteArray("Notes from Tuesday's meeting")}}});
        launch();
        // One interval, so that the text copied before the launch is in the history when the
        // clipboard ring is opened.
        platform.scheduler.advance(ClipboardWatcher::interval);
        const Qt::LayoutDirection direction = code == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;

        FlowerAssembly& flower = app->flower();
        flower.open();
        const RadialMenuView& ring = flower.view().menuView();
        // Waits until the ring shows vanels and none of them is moving any more. A picture taken
        // earlier would catch them on their way.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::vector<QUuid> shownIDs = ring.shownVanels();
                return !shownIDs.empty() && std::none_of(shownIDs.begin(), shownIDs.end(), [&](const QUuid& id) {
                    return ring.item(id)->isAnimating();
                });
            },
            5000));
        // The ring keeps its direction in each language, while the menu and the windows below
        // follow the language.
        EXPECT_EQ(ring.layoutDirection(), Qt::LeftToRight);
        ViewRender::savePng(flower.view().grab().toImage(), QStringLiteral("language-%1-ring").arg(look));

        // The peek card and the clipboard ring, as a click opens them.
        const Vanel first = app->repository().ringVanels(app->repository().defaultBoard()).front();
        flower.controller().select(first, false);
        settleEvents();
        ASSERT_NE(ring.peekCard(), nullptr);
        // The card fades in; it is drawn once no transition is left.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ring.transitions(RadialMenuView::Layer::peekCard).empty(); }, 5000));
        ViewRender::savePng(flower.view().grab().toImage(), QStringLiteral("language-%1-peek").arg(look));
        flower.controller().close();
        // Only the id matters here: the controller knows the entry that opens the clipboard ring
        // by it, and the rest of the vanel stays empty.
        Vanel opener;
        opener.id = Vanel::clipboardOpenerID;
        flower.controller().select(opener, false);
        // The inner ring grows in steps the app's scheduler times.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                platform.scheduler.advance(std::chrono::milliseconds(50));
                const std::vector<QUuid> shownIDs = ring.shownVanels();
                // The inner ring is ready when it is open, the peek card is gone, the vanel from
                // the main ring is no longer among those shown, and nothing moves. Checking for
                // movement alone could already succeed before the change has begun.
                return flower.controller().isInnerRingOpen() && ring.peekCard() == nullptr && !shownIDs.empty()
                       && std::none_of(shownIDs.begin(), shownIDs.end(), [&](const QUuid& id) {
                              return id == first.id || ring.item(id)->isAnimating();
                          });
            },
            5000));
        ViewRender::savePng(flower.view().grab().toImage(), QStringLiteral("language-%1-clipboard-ring").arg(look));
        flower.controller().close();
        flower.controller().close();

        app->rebuildStatusMenu();
        QMenu& menu = app->statusItem()->menu();
        menu.adjustSize();
        EXPECT_EQ(menu.layoutDirection(), direction);
        const QStringList faintIcons = iconsHardToSee(menu);
        // Looked at in both appearances, because an icon drawn for a light menu can vanish on a
        // dark one.
        EXPECT_TRUE(faintIcons.isEmpty()) << qPrintable(faintIcons.join(u';'));
        ViewRender::savePng(menu.grab().toImage(), QStringLiteral("language-%1-status-menu").arg(look));

        MainWindowController& settings = *app->settingsWindow();
        const QStringList cut = cutOffText(settings);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QStringLiteral("; ")));
        EXPECT_EQ(settings.window()->layoutDirection(), direction);
        for (const auto& [tab, raw] : EnumTraits<PreferencesModel::Tab>::cases) {
            settings.model().setTab(tab);
            settleEvents();
            // Looks at the whole window, the tab bar and everything around the page included;
            // cutOffText() above was about the page alone.
            const QStringList over = labelsRunningOver(*settings.window());
            EXPECT_TRUE(over.isEmpty()) << raw << ": " << qPrintable(over.join(QStringLiteral("; ")));
            ViewRender::savePng(settings.window()->grab().toImage(),
                                QStringLiteral("language-%1-settings-%2").arg(look, QString::fromUtf8(raw)));
        }

        // The editor, the sync steps, and the import's question with the
        // lock's password prompt after it.
        settings.editor().edit(first);
        settleEvents();
        QWidget& editor = *settings.editor().window();
        const QStringList overInEditor = labelsRunningOver(editor) + wrappedLabelsCut(editor);
        EXPECT_TRUE(overInEditor.isEmpty()) << "editor: " << qPrintable(overInEditor.join(u';'));
        // The form never scrolls sideways: one wider than its view is cut off.
        const auto* formScroll = editor.findChild<QScrollArea*>(QStringLiteral("formScroll"));
        ASSERT_NE(formScroll, nullptr);
        EXPECT_LE(formScroll->widget()->width(), formScroll->viewport()->width()) << "editor form cut at its side";
        // A long text may widen the editor, but not beyond the screen it is on.
        EXPECT_LE(editor.frameGeometry().width(), editor.screen()->availableGeometry().width());
        EXPECT_EQ(editor.layoutDirection(), direction);
        ViewRender::savePng(editor.grab().toImage(), QStringLiteral("language-%1-editor").arg(look));
        // A linked document's length is said in the language shown too.
        VanelEditorModel lengthShown(std::nullopt);
        lengthShown.setTemplateText(QStringLiteral("abc"));
        // None of the languages here is English, so the English word would show that this text was
        // left out of the translation.
        EXPECT_FALSE(lengthShown.documentLength().contains(QStringLiteral("characters")))
            << qPrintable(lengthShown.documentLength());
        editor.hide();
        SyncStepsWindowController& syncSteps = app->syncing()->syncSteps();
        syncSteps.show();
        settleEvents();
        const QStringList overInSync = labelsRunningOver(*syncSteps.window()) + wrappedLabelsCut(*syncSteps.window());
        EXPECT_TRUE(overInSync.isEmpty()) << "sync steps: " << qPrintable(overInSync.join(u';'));
        EXPECT_LE(syncSteps.window()->height(), syncSteps.window()->screen()->availableGeometry().height());
        ViewRender::savePng(syncSteps.window()->grab().toImage(), QStringLiteral("language-%1-sync-steps").arg(look));
        syncSteps.window()->hide();
        changeSettings([](Settings& s) { s.requireBiometricsForSettings = true; });
        // The import's question runs an event loop of its own, and onImportMarkdown() does not
        // return before it is closed. What looks at it therefore has to be queued beforehand and
        // runs inside that loop. done() at the end is what lets the test go on.
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            const QStringList overInQuestion = labelsRunningOver(*question);
            EXPECT_TRUE(overInQuestion.isEmpty()) << "import question: " << qPrintable(overInQuestion.join(u';'));
            ViewRender::savePng(question->grab().toImage(), QStringLiteral("language-%1-import-question").arg(look));
            question->done(-1);
        });
        settings.model().onImportMarkdown();
        // The import went on from the question to the owner's password, because the settings are
        // locked. The reason given there is the text the prompt below has to fit.
        ASSERT_FALSE(platform.ownerCheck.reasons.isEmpty());
        {
            // Built here from the recorded reason, since the fake owner check shows no window of
            // its own.
            OwnerPasswordDialog prompt(platform.ownerCheck.reasons.back(), {});
            prompt.show();
            settleEvents();
            const QStringList overInPrompt = labelsRunningOver(prompt);
            EXPECT_TRUE(overInPrompt.isEmpty()) << "password prompt: " << qPrintable(overInPrompt.join(u';'));
            EXPECT_EQ(prompt.layoutDirection(), direction);
            ViewRender::savePng(prompt.grab().toImage(), QStringLiteral("language-%1-password-prompt").arg(look));
        }
        // Answers the check that is still waiting, as a user who turns it down, so it does not
        // stay open into the next look.
        platform.ownerCheck.finish(OwnerCheck::Outcome::cancelled);
        settings.hide();

        OnboardingWindowController& walkthrough = *app->onboarding();
        // Opened by a call, so that the pages are there whatever was on the screen before.
        walkthrough.show(false);
        // The summon key named in the language shown, as menus name keys.
        EXPECT_EQ(walkthrough.model().summonKey(),
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space).toString(QKeySequence::NativeText));
        // Goes through every page by setting the step directly, so no page depends on the buttons
        // of the one before.
        for (const OnboardingModel::Step step : walkthrough.model().steps()) {
            walkthrough.model().setStep(step);
            settleEvents();
            QWidget& window = *walkthrough.window();
            const QStringList cutLines = wrappedLabelsCut(window);
            EXPECT_TRUE(cutLines.isEmpty()) << "walkthrough page " << int(step) << ": " << qPrintable(cutLines.join(u';'));
            // The flower names are drawn on their own ground; in a dark look a light name on a
            // ground that stayed light could not be read.
            const QStringList faint = namesHardToRead(window);
            EXPECT_TRUE(faint.isEmpty()) << "walkthrough page " << int(step) << ": " << qPrintable(faint.join(u';'));
            const QStringList over = labelsRunningOver(window);
            EXPECT_TRUE(over.isEmpty()) << "walkthrough page " << int(step) << ": " << qPrintable(over.join(u';'));
            ViewRender::savePng(window.grab().toImage(),
                                QStringLiteral("language-%1-walkthrough-%2").arg(look).arg(int(step)));
        }
        walkthrough.window()->close();
    }
}

// The import's question has a Cancel and other ways on besides it; Escape
// and the window's close button leave it as its Cancel does: nothing is
// imported and no panel or report follows.
TEST_F(AppDelegateTest, ImportQuestionLeftByEscapeOrClosingImportsNothing)
{
    launch();
    MainWindowController& settings = *app->settingsWindow();
    platform.clipboard.copyFromAnotherProgram(
        {ClipboardItem{{QStringLiteral("text/plain"), QByteArray("Summary\nSum up this text.")}}});
    // The number of vanels in the ring, taken once for both ways: if the first one imported
    // something, its pass shows it.
    const qsizetype vanelsBefore = qsizetype(app->repository().ringVanels(app->repository().defaultBoard()).size());
    const struct {
        const char* how;
        std::function<void(QDialog&)> leave;
    } ways[] = {{"Escape", [](QDialog& question) { QTest::keyClick(&question, Qt::Key_Escape); }},
                {"close button", [](QDialog& question) { question.close(); }}};
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        bool stayed = false;
        QStringList followed;
        // Queued before the import is called, since the question blocks that call until it is
        // closed; this runs in the question's own event loop.
        QTimer::singleShot(0, [&] {
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            leave(*question);
            // If the question ignores the key or the click, it is recorded and then closed by
            // force. Otherwise its event loop would go on and the test would hang instead of
            // failing.
            if (question->isVisible()) {
                stayed = true;
                question->done(-1);
                return;
            }
            // Whatever an answer opens next runs its own loop: record and end it.
            QTimer::singleShot(0, [&] {
                // A window that opens after the question would block in the same way. Its title
                // and class are noted for the message, and it is closed so that the import can
                // return.
                if (auto* next = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    followed << next->windowTitle() + u' ' + next->metaObject()->className();
                    next->done(0);
                }
            });
        });
        settings.model().onImportMarkdown();
        // When nothing follows the question, the second look may still be queued; it runs here,
        // while the variables it refers to exist.
        settleEvents();
        EXPECT_FALSE(stayed) << "the question stayed open";
        EXPECT_TRUE(followed.isEmpty()) << qPrintable(followed.join(u';'));
        EXPECT_EQ(qsizetype(app->repository().ringVanels(app->repository().defaultBoard()).size()), vanelsBefore);
    }
}

// Names from outside (AI apps through the MCP server, packs, imports, sync)
// and copied texts, in every view of the app that shows them: each is shown
// as it is, never read as markup.
TEST_F(AppDelegateTest, EveryViewShowsNamesThatLookLikeMarkupAsTheyAre)
{
    const QStringList& hostile = OutsideText::hostile();
    {
        VanelRepository earlier(store.store);
        std::vector<Vanel> starters = earlier.ringVanels(earlier.defaultBoard());
        // There must be a starter for each of the texts, as the loop below renames one after the
        // other by index.
        ASSERT_GE(starters.size(), std::size_t(hostile.size()));
        for (qsizetype i = 0; i < hostile.size(); ++i) {
            // Each text gets into the store in three roles: as the name of a vanel in the ring, of
            // a link for the workflows, and of an app. The tabs that show these are then checked
            // with the same texts.
            starters[std::size_t(i)].name = hostile[i];
            ASSERT_EQ(earlier.upsert(starters[std::size_t(i)], true), std::nullopt);
            Vanel workflow = link(QStringLiteral("https://example.com/%1").arg(i));
            workflow.name = hostile[i];
            workflow.slot = earlier.nextFreeSlotIn(workflow.boardID);
            ASSERT_EQ(earlier.upsert(workflow, true), std::nullopt);
            earlier.createApp(QStringLiteral("org.example.App%1").arg(i), hostile[i]);
        }
        Settings settings = earlier.settings();
        settings.clipboardHistoryEnabled = true;
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    launch();
    for (const QString& text : hostile) {
        platform.clipboard.copyFromAnotherProgram({ClipboardItem{{QStringLiteral("text/plain"), text.toUtf8()}}});
        // One interval for each copy, so that every text gets its own line in the history.
        platform.scheduler.advance(ClipboardWatcher::interval);
    }

    // Each view with the number of hostile texts it showed; where one was read as markup.
    std::map<QString, int> shown;
    QStringList asMarkup;
    // Adds up how often the texts were shown in a view and notes each place where one was read as
    // markup. The view's name is the key under which the counts are checked at the end.
    const auto lookAt = [&](const QString& view, const QWidget& root) {
        for (const QString& text : hostile) {
            const OutsideText::Found found = OutsideText::look(root, text);
            shown[view] += found.shown;
            for (const QString& where : found.asMarkup)
                asMarkup << view + QStringLiteral(": ") + where;
        }
    };
    MainWindowController& settings = *app->settingsWindow();
    settings.present();
    for (const auto& [tab, raw] : EnumTraits<PreferencesModel::Tab>::cases) {
        settings.model().setTab(tab);
        settleEvents();
        lookAt(QString::fromUtf8(raw), *settings.window());
    }
    const Vanel named = *app->repository().vanel(
        app->repository().ringVanels(app->repository().defaultBoard()).front().id);
    // The ring's first vanel is the one that got the first of the texts, so the editor really
    // opens on such a name.
    ASSERT_EQ(named.name, hostile.front());
    settings.editor().edit(named);
    settleEvents();
    lookAt(QStringLiteral("editor"), *settings.editor().window());
    app->flower().open();
    settleEvents();
    lookAt(QStringLiteral("ring"), app->flower().view());

    EXPECT_TRUE(asMarkup.isEmpty()) << qPrintable(asMarkup.join(QStringLiteral("; ")));
    // Without this the markup check could pass because the names were not there at all. These four
    // tabs have to show at least as many as there are texts; a view that was not looked at counts
    // as 0.
    for (const char* view : {"Vanels", "Workflows", "Apps", "Clipboard"})
        EXPECT_GE(shown[QString::fromUtf8(view)], hostile.size()) << view;
    // The editor was opened on a single vanel, so one text is enough there.
    EXPECT_GE(shown[QStringLiteral("editor")], 1);
}
