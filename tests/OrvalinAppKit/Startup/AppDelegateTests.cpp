#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/Startup/AppBuild.h"
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Reports/CrashReporter.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinAppKit/Menus/MenuTitles.h"
#include "tests/OrvalinAppKit/Startup/FakeAppPlatform.h"
#include "tests/OrvalinAppKit/Usage/FakeUsageReading.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryStore.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSaveFile>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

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
    QDialog* sheet = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            sheet = settings.window() ? settings.window()->findChild<QDialog*>(QStringLiteral("aiSignInSheet")) : nullptr;
            return sheet && sheet->isVisible();
        },
        3000);
    return shown ? sheet : nullptr;
}

class AppDelegateTest : public ::testing::Test {
protected:
    void launch(const QStringList& arguments = {})
    {
        app.emplace(platform.view(), store.store);
        app->useUsageReader(usageReader);
        app->showNotice = [this](const QString& title, const QString& text) { notices.push_back({title, text}); };
        app->showSettings = [this](const std::optional<QString>& tab) { settingsShown.push_back(tab); };
        app->isActive = [this] { return active; };
        app->onVanelsChanged = [this] { ++vanelsChanged; };
        app->applicationDidFinishLaunching(arguments);
        // Timers the launch itself set (the usage poll, the daily pack check) are no notice.
        delaysBefore = platform.scheduler.requestedDelays().size();
    }

    void changeSettingsBeforeLaunch(const std::function<void(Settings&)>& change)
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        change(settings);
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }

    void changeSettings(const std::function<void(Settings&)>& change)
    {
        Settings settings = app->repository().settings();
        change(settings);
        ASSERT_EQ(app->repository().update(settings), std::nullopt);
    }

    // Another program adds a vanel to the default board.
    Vanel addVanelElsewhere()
    {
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
            const auto& delays = platform.scheduler.requestedDelays();
            return std::find(delays.begin() + std::ptrdiff_t(delaysBefore), delays.end(), StoreWatcher::quietPeriod)
                   != delays.end();
        };
        QDeadlineTimer deadline(3000);
        while (!heard() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        delaysBefore = platform.scheduler.requestedDelays().size();
        platform.scheduler.advance(StoreWatcher::quietPeriod);
    }

    static Vanel link(const QString& url)
    {
        Vanel made = DefaultVanels::make(DefaultVanels::boardID).front();
        made.id = QUuid::createUuid();
        made.actionType = ActionType::openURL;
        made.templateText = url;
        return made;
    }

    TemporaryStore store;
    FakeAppPlatform platform;
    FakeUsageReading usageReader;
    std::optional<AppDelegate> app;
    std::vector<Notice> notices;
    std::vector<std::optional<QString>> settingsShown;
    bool active = true;
    int vanelsChanged = 0;
    std::size_t delaysBefore = 0;
};

TEST(AppDelegateStoreTest, TakesTheFolderOfTheEnvironmentMadeAbsoluteAndIgnoresAnEmptyOne)
{
    TemporaryFolder data;
    EnvironmentOverride environment;
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    environment.set(JSONFileStore::folderVariable, QByteArray("relative/store"));
    EXPECT_EQ(AppDelegate::chooseStore().directory(), QDir::current().absoluteFilePath(QStringLiteral("relative/store")));
    EXPECT_FALSE(QFileInfo::exists(data.filePath(QStringLiteral("Orvalin"))));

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
    environment.set(JSONFileStore::folderVariable, std::nullopt);
    environment.set("XDG_DATA_HOME", data.path().toUtf8());
    const JSONFileStore shared(data.filePath(QStringLiteral("Orvalin")));
    ASSERT_EQ(shared.save(Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QString(),
                                  QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC)},
                          QStringLiteral("account")),
              std::nullopt);
    FakeAppPlatform platform;
    platform.keychain.items[{QStringLiteral("com.orvalin.session"), QStringLiteral("acc-1")}] = "tok-1";
    platform.keychain.holdsReads = true;

    AppDelegate app(platform.view());
    EXPECT_EQ(app.repository().storeDirectory(), shared.directory());
    EXPECT_EQ(app.repository().account(), std::nullopt) << "signed out while the keyring is locked";
    platform.keychain.answerHeldReads();
    ASSERT_TRUE(app.repository().account());
    EXPECT_EQ(app.repository().account()->token, QStringLiteral("tok-1"));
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
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            opaque += qAlpha(picture.pixel(x, y)) > 200 ? 1 : 0;
    }
    EXPECT_GT(opaque, 64 * 64 / 3) << "a picture, not a blank";
    ViewRender::savePng(picture, QStringLiteral("app-icon"));

    changeSettings([](Settings& settings) { settings.appIcon = AppIconChoice::flower; });
    app->settingsWindow()->onBloomChanged();
    EXPECT_NE(QApplication::windowIcon().cacheKey(), icon.cacheKey());
    changeSettings([](Settings& settings) { settings.appIcon = AppIconChoice::standard; });
    app->settingsWindow()->onBloomChanged();
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
}

// The tray menu names the build the program was made from, as the reports do.
TEST_F(AppDelegateTest, TheTrayMenuNamesTheVersionAndTheBuildItWasMadeFrom)
{
    QProcess git;
    // The suite's own folder, inside the repository it was built from.
    const QString sources = QFileInfo(QStringLiteral(ORVALIN_TEST_DATA_DIR)).path();
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), sources,
                                      QStringLiteral("rev-list"), QStringLiteral("--count"), QStringLiteral("HEAD")});
    ASSERT_TRUE(git.waitForFinished(10000));
    const QString commits = QString::fromUtf8(git.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(commits.isEmpty());
    EXPECT_EQ(AppBuild::number(), commits);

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
    copy("one");
    launch();
    EXPECT_TRUE(app->clipboard().isRunning());
    // Past the default limit of five, within the chosen ten.
    for (const char* text : {"two", "three", "four", "five", "six", "seven"}) {
        copy(text);
        platform.scheduler.advance(ClipboardWatcher::interval);
    }
    EXPECT_EQ(app->clipboard().history().items().size(), 7);
    // The flower's clipboard ring shows that history, newest first.
    ASSERT_TRUE(app->flower().controller().clipboardHistory);
    const QStringList shown = app->flower().controller().clipboardHistory();
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown.front(), QStringLiteral("seven"));
}

TEST_F(AppDelegateTest, ASuccessfulRunIsRememberedAndCountedAFailedOneOnlyReported)
{
    launch();
    std::vector<std::optional<QString>> finished;
    app->onExecutionFinished = [&](const std::optional<QString>& message) { finished.push_back(message); };

    const Vanel opens = link(QStringLiteral("https://example.org/a"));
    app->runVanel(opens);
    platform.scheduler.runAll();
    ASSERT_EQ(finished, std::vector<std::optional<QString>>{std::nullopt});
    EXPECT_EQ(platform.workspace.opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/a"))});
    EXPECT_EQ(app->recent().load(), std::vector<QUuid>{opens.id});
    EXPECT_EQ(app->repository().usage().executions, 1);

    platform.workspace.refusesLinks = true;
    app->runVanel(link(QStringLiteral("https://example.org/b")));
    platform.scheduler.runAll();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_TRUE(finished.back().has_value());
    EXPECT_EQ(app->recent().load(), std::vector<QUuid>{opens.id});
    EXPECT_EQ(app->repository().usage().executions, 1);
}

TEST_F(AppDelegateTest, AnotherProgramsChangeOfTheVanelsIsTakenInAfterTheQuietPeriod)
{
    launch();
    const Vanel added = addVanelElsewhere();

    letTheWatcherHear();
    EXPECT_EQ(vanelsChanged, 1);
    ASSERT_TRUE(app->repository().vanel(added.id));
    EXPECT_EQ(app->repository().vanel(added.id)->name, QStringLiteral("Written elsewhere"));

    // The same bytes written again are no change.
    const QByteArray same = store.store.readBytes(QStringLiteral("vanels")).value();
    QSaveFile rewrite(store.store.filePath(QStringLiteral("vanels")));
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly));
    rewrite.write(same);
    ASSERT_TRUE(rewrite.commit());
    letTheWatcherHear();
    EXPECT_EQ(vanelsChanged, 1);
}

// The app's own writes (a run counted, a duplicate made on the ring) are no
// news to it: a ring kept open stays open, its highlight on the same vanel.
// Another program's change of the vanels comes into the open ring in place.
TEST_F(AppDelegateTest, StoreWritesLeaveAnOpenRingOpenWithItsHighlight)
{
    changeSettingsBeforeLaunch([](Settings& s) { s.keepsFlowerOpen = true; });
    platform.frontApp.front = RunningApp{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};
    platform.accessibility.selection = QStringLiteral("teh");
    launch();
    FlowerAssembly& flower = app->flower();
    const RingModel& model = flower.view().model();
    const auto highlightedID = [&]() -> std::optional<QUuid> {
        for (const RingModel::Placed& p : model.placed())
            if (model.highlightedSlot() == p.slot)
                return p.vanel.id;
        return std::nullopt;
    };
    const auto stillOpen = [&] {
        return model.isOpen() && flower.controller().machine().state().value() == MenuState::Case::open;
    };
    flower.open();
    platform.hotKeys.press(KeyCode::arrowRight);
    const std::optional<QUuid> highlighted = highlightedID();
    ASSERT_TRUE(highlighted);

    platform.hotKeys.press(KeyCode::returnKey);
    platform.scheduler.advance(std::chrono::seconds(1));
    ASSERT_EQ(platform.accessibility.written.size(), 1);
    ASSERT_EQ(app->repository().usage().executions, 1);
    letTheWatcherHear();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(highlightedID(), highlighted);

    const std::size_t shown = model.placed().size();
    flower.controller().duplicate(*app->repository().vanel(*highlighted));
    ASSERT_EQ(model.placed().size(), shown + 1);
    letTheWatcherHear();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(model.placed().size(), shown + 1);
    EXPECT_EQ(vanelsChanged, 0);

    addVanelElsewhere();
    letTheWatcherHear();
    EXPECT_EQ(vanelsChanged, 1);
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(model.placed().size(), shown + 2);
    EXPECT_EQ(highlightedID(), highlighted);
}

TEST_F(AppDelegateTest, AnUnreadableFileSetAsideIsNamedToTheUserOnce)
{
    store.folder.write(QStringLiteral("vanels.json"), "{ this is not a list");
    launch();

    const std::vector<QString>& copies = app->repository().keptAsideCopies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().text.contains(copies.front())) << qPrintable(notices.front().text);
    EXPECT_TRUE(notices.front().text.contains(store.folder.path()));
    EXPECT_TRUE(store.folder.exists(copies.front()));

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
    EXPECT_EQ(store.folder.read(copy), QByteArray("[{ \"id\": broken"));
    const std::optional<QString> why = app->flower().controller().emptyRingReason();
    EXPECT_EQ(why, QStringLiteral("Your vanels could not be read from vanels.json."));

    // Mended by hand, then damaged again while the app runs.
    ASSERT_EQ(store.store.save(DefaultVanels::make(DefaultVanels::boardID), QStringLiteral("vanels")), std::nullopt);
    letTheWatcherHear();
    EXPECT_EQ(app->flower().controller().emptyRingReason(), std::nullopt);
    store.folder.write(QStringLiteral("vanels.json"), "not json at all");
    letTheWatcherHear();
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
    store.folder.write(QStringLiteral("settings.unreadable-20250101T000000Z.json"), "old");
    launch();
    EXPECT_TRUE(notices.empty()) << "a copy from before the app first looked";

    // The MCP server found the file damaged, set it aside and wrote a new one.
    store.folder.write(QStringLiteral("vanels.unreadable-20260101T000000Z.json"), "[broken");
    letTheWatcherHear();
    app->storeChanged();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().text.contains(QStringLiteral("vanels.unreadable-20260101T000000Z.json")));
    EXPECT_TRUE(notices.front().text.contains(QStringLiteral("A new \u201Cvanels.json\u201D has been written")));

    app.reset();
    launch();
    EXPECT_EQ(notices.size(), 1u) << "told once, across starts";
}

TEST_F(AppDelegateTest, APreviousCrashIsReportedOnceAtLaunch)
{
    QDir().mkpath(QFileInfo(CrashReporter::reportPath()).path());
    QFile record(CrashReporter::reportPath());
    ASSERT_TRUE(record.open(QIODevice::WriteOnly));
    record.write("signal 11\n0 orvalin(+0x1) [0x1]\n");
    record.close();

    launch();
    EXPECT_TRUE(notices.empty());
    CrashReportWindowController* offered = app->crashReportWindow();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->model().mode(), CrashReportMode::crash);
    const CrashReport draft = offered->model().draft();
    EXPECT_EQ(draft.summary, QStringLiteral("Orvalin quit unexpectedly (SIGSEGV)."));
    EXPECT_EQ(draft.platform, QStringLiteral("linux"));
    ASSERT_NE(offered->window(), nullptr);
    EXPECT_TRUE(offered->window()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(CrashReporter::reportPath()));
}

TEST_F(AppDelegateTest, TheMenusReportItemsOpenANewReportWindowEachTime)
{
    launch();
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
    EXPECT_EQ(app->feedbackWindow()->model().mode(), CrashReportMode::idea);
    EXPECT_TRUE(app->feedbackWindow()->window()->isVisible());
}

TEST_F(AppDelegateTest, AShareLinkOpensTheSheetAndABrokenOneExplainsWhy)
{
    launch();
    const QString payload = *PromptLink::encode({QStringLiteral("Polite"), QStringLiteral("bolt"),
                                                 QStringLiteral("Rewrite politely"), ActionType::insertTemplate});
    app->openLinks({QStringLiteral("orvalin://p#") + payload});
    EXPECT_TRUE(notices.empty());
    ASSERT_NE(app->sharedPrompt().window(), nullptr);
    EXPECT_TRUE(app->sharedPrompt().window()->isVisible());
    EXPECT_EQ(app->sharedPrompt().model().shared()->name, QStringLiteral("Polite"));

    app->openLinks({QStringLiteral("orvalin://p#") + payload.left(payload.size() / 2)});
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().title, QStringLiteral("That link does not hold a prompt"));
    EXPECT_EQ(app->sharedPrompt().model().shared()->name, QStringLiteral("Polite"));
}

TEST_F(AppDelegateTest, ThePermissionWatchRunsUntilAccessibilityIsGranted)
{
    platform.trust.trusted = false;
    launch();
    EXPECT_TRUE(app->isPermissionWatchRunning());
    app->startPermissionWatch();
    const std::size_t before = platform.scheduler.requestedDelays().size();
    platform.scheduler.advance(std::chrono::seconds(3));
    // One tick a second, not two: a second start replaced the first watch.
    EXPECT_EQ(platform.scheduler.requestedDelays().size() - before, 3u);
    EXPECT_TRUE(app->isPermissionWatchRunning());

    platform.trust.trusted = true;
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_FALSE(app->isPermissionWatchRunning());
    const std::size_t stopped = platform.scheduler.requestedDelays().size();
    platform.scheduler.advance(std::chrono::seconds(5));
    EXPECT_EQ(platform.scheduler.requestedDelays().size(), stopped);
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
    app->populateStatusMenu = [&](QMenu& filled) {
        ++fills;
        filled.addAction(QStringLiteral("Item %1").arg(fills));
    };
    app->rebuildStatusMenu();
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
    platform.scheduler.advance(UsageCoordinator::pollInterval - std::chrono::seconds(1));
    EXPECT_EQ(polls(), 1);
    platform.scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(polls(), 2);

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
    emit chatgpt.menu().aboutToShow();
    EXPECT_EQ(MenuTitles::titles(chatgpt.menu()).mid(0, 2),
              (QStringList{QStringLiteral("[ChatGPT]"), QStringLiteral("[Claude]")}));
    EXPECT_EQ(MenuTitles::titles(chatgpt.menu()).back(), QStringLiteral("Quit Orvalin"));

    // The next poll finds both signed out: the plain flower, no extra icon,
    // and the menu rebuilt with the way to sign in.
    usageReader.readings = {{AIService::claude, Reading::notSignedIn()},
                            {AIService::chatgpt, Reading::notSignedIn()}};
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
    const auto newPromptsItem = [&]() -> QAction* {
        app->rebuildStatusMenu();
        for (QAction* action : menu.actions()) {
            if (action->text().startsWith(QStringLiteral("New Prompts in")))
                return action;
        }
        return nullptr;
    };
    EXPECT_EQ(newPromptsItem(), nullptr);

    app->packs()->setArrived({QStringLiteral("Writing")});
    QAction* item = newPromptsItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("New Prompts in Writing…"));
    settingsShown.clear();
    item->trigger();

    EXPECT_EQ(settingsShown, std::vector<std::optional<QString>>{QStringLiteral("Packs")});
    EXPECT_TRUE(app->packs()->arrived().isEmpty());
    EXPECT_EQ(newPromptsItem(), nullptr);
}

TEST_F(AppDelegateTest, ArgumentsOfALaterCopyOpenLinksOrTheSettings)
{
    launch();
    QStringList linksOpened;
    app->openLinks = [&](const QStringList& links) { linksOpened += links; };
    settingsShown.clear();

    app->handleArguments({QStringLiteral("orvalin://insert#id"), QStringLiteral("--settings")});
    EXPECT_EQ(linksOpened, QStringList{QStringLiteral("orvalin://insert#id")});
    EXPECT_TRUE(settingsShown.empty());

    app->handleArguments({QStringLiteral("--settings"), QStringLiteral("Packs")});
    app->handleArguments({});
    EXPECT_EQ(settingsShown, (std::vector<std::optional<QString>>{QStringLiteral("Packs"), std::nullopt}));
}

TEST_F(AppDelegateTest, ChoosingALanguageStoresItAndStartsTheAppAgain)
{
    launch();
    int relaunched = 0;
    app->relaunch = [&] { ++relaunched; };
    ASSERT_NE(app->statusItem(), nullptr);
    QMenu& menu = app->statusItem()->menu();
    QMenu* languages = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("Language"))
            languages = action->menu();
    }
    ASSERT_NE(languages, nullptr);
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
    choose(QString());
    EXPECT_EQ(app->repository().settings().language, std::nullopt);
    EXPECT_EQ(relaunched, 2);
}

TEST_F(AppDelegateTest, TheFirstWindowIsTheSettingsOnlyWhenAskedOrInFront)
{
    {
        VanelRepository earlier(store.store);
        Settings settings = earlier.settings();
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        ASSERT_EQ(earlier.update(settings), std::nullopt);
    }
    active = false;
    launch();
    EXPECT_TRUE(settingsShown.empty());

    app.reset();
    active = true;
    launch({QStringLiteral("--settings"), QStringLiteral("AI")});
    EXPECT_EQ(settingsShown, std::vector<std::optional<QString>>{QStringLiteral("AI")});
}

TEST_F(AppDelegateTest, TheWalkthroughOpensAtLaunchUntilItsPagesWereSeen)
{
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
        "Control + Alt + Space is taken by another program. Choose another shortcut in the settings.");
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "free");
        platform.hotKeys.refused.clear();
        platform.notifications.shown.clear();
        if (taken)
            platform.hotKeys.refused.insert({KeyCode::space, HotKeys::control | HotKeys::alt});
        changeSettingsBeforeLaunch([](Settings& s) {
            s.walkthroughVersion = 0;
            s.hasCompletedOnboarding = false;
        });
        active = false;
        launch();

        ASSERT_NE(app->statusItem(), nullptr);
        QMenu& menu = app->statusItem()->menu();
        emit menu.aboutToShow();
        const QStringList shown = MenuTitles::titles(menu);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.front(), taken ? refusal : QStringLiteral("Orvalin is ready"));

        const OnboardingModel& walkthrough = app->onboarding()->model();
        ASSERT_TRUE(app->onboarding()->window() && app->onboarding()->window()->isVisible());
        if (taken) {
            EXPECT_EQ(platform.notifications.shown,
                      (std::vector<FakeDesktopNotifications::Shown>{{QStringLiteral("Orvalin's shortcut does not work"),
                                                                     refusal}}));
            EXPECT_EQ(walkthrough.summonKey(), std::nullopt);
            EXPECT_EQ(walkthrough.summonProblem(), refusal);
        } else {
            EXPECT_TRUE(platform.notifications.shown.empty());
            EXPECT_EQ(walkthrough.summonKey(), QStringLiteral("Control + Alt + Space"));
            EXPECT_EQ(walkthrough.summonProblem(), std::nullopt);
        }
        app->onboarding()->window()->close();
        app.reset();
    }
}

TEST_F(AppDelegateTest, WhatsNewIsRecordedOnAFirstRunOfferedAfterAnUpdateAndOpenedFromTheMenu)
{
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    const auto lastSeen = [this] {
        return platform.defaults.value(QLatin1String(WhatsNewWindowController::lastSeenKey)).toString();
    };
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
    active = false;
    launch();
    ASSERT_TRUE(app->onboarding() && app->onboarding()->window());
    EXPECT_TRUE(app->onboarding()->window()->isVisible());
    EXPECT_EQ(app->whatsNew()->window(), nullptr);
    app->onboarding()->window()->close();
    EXPECT_EQ(app->whatsNew()->window(), nullptr);
    app.reset();

    launch();
    EXPECT_EQ(app->whatsNew()->window(), nullptr) << "the second start shows no notes either";
    EXPECT_EQ(platform.defaults.value(QLatin1String(WhatsNewWindowController::lastSeenKey)).toString(),
              QStringLiteral("0.1.0"));
    QCoreApplication::setApplicationVersion(before);
}

TEST_F(AppDelegateTest, SigningInFromTheAITabOpensTheSheetOnTheSettingsWindowAndShowsTheSignIn)
{
    platform.signInBrowser.available = true;
    launch();
    MainWindowController& settings = *app->settingsWindow();
    settings.model().onSignInAI(AIService::chatgpt);
    QDialog* sheet = shownSignInSheet(settings);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(settings.model().aiSignedIn().count(QStringLiteral("chatgpt")), 0u);

    platform.signInBrowser.cookies = {
        WebCookie{QStringLiteral("__Secure-next-auth.session-token"), QStringLiteral("t"), QStringLiteral(".chatgpt.com")}};
    platform.scheduler.advance(std::chrono::seconds(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.model().aiSignedIn().count(QStringLiteral("chatgpt")) > 0; }, 3000));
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
    EXPECT_NE(app->statusItem()->tray().icon().pixmap(18).toImage(), before.pixmap(18).toImage());
}

TEST_F(AppDelegateTest, TheWalkthroughAsksTheDesktopForLessMotionAtEachChange)
{
    launch();
    const OnboardingModel& walkthrough = app->onboarding()->model();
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
    SyncComputer other{std::make_shared<FolderKeyValueStore>(shared.path())};
    launch();
    Vanel mine = link(QStringLiteral("https://example.com/mine"));
    mine.name = QStringLiteral("Made here");
    mine.slot = app->repository().nextFreeSlotIn(DefaultVanels::boardID);
    ASSERT_EQ(app->repository().upsert(mine, true), std::nullopt);

    // Choosing the folder in the settings runs sync over it at once.
    changeSettings([&](Settings& settings) { settings.syncFolder = shared.path(); });
    app->settingsWindow()->onSettingsChanged();
    ASSERT_TRUE(waitUntil([&] {
        other.sync();
        return other.repository.vanel(mine.id).has_value();
    }));
    EXPECT_EQ(other.repository.vanel(mine.id)->name, QStringLiteral("Made here"));

    // The other computer's write reaches this one when the folder has been quiet.
    const Vanel theirs = other.write(QStringLiteral("Written elsewhere"), QStringLiteral("Their words"));
    other.sync();
    letTheWatcherHear();
    ASSERT_TRUE(waitUntil([&] { return app->repository().vanel(theirs.id).has_value(); }));
    EXPECT_EQ(app->repository().vanel(theirs.id)->templateText, QStringLiteral("Their words"));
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
    const Vanel theirs = other.write(QStringLiteral("Written elsewhere"), QStringLiteral("Their words"));
    other.sync();
    launch();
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
        app.reset();
        {
            VanelRepository earlier(store.store);
            Settings settings = earlier.settings();
            settings.hasCompletedOnboarding = completed;
            ASSERT_EQ(earlier.update(settings), std::nullopt);
            Vanel copy = earlier.allVanelsIn(DefaultVanels::boardID).front();
            copy.id = QUuid::createUuid();
            copy.slot = earlier.nextFreeSlotIn(DefaultVanels::boardID);
            ASSERT_EQ(earlier.upsert(copy, true), std::nullopt);
        }
        launch();
        EXPECT_EQ(app->syncing()->sync().conflicts().twins().has_value(), completed);
    }
}
