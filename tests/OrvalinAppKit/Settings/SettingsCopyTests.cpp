/*
 * Checks the copying in both directions between the stored settings and the model behind the
 * settings window. refreshFromStore fills the model from the repository, the system services and
 * the callbacks for packs and clipboard; applyToStore writes the model's choices back, corrects
 * those that are not allowed in both places, and then calls the bloom and settings callbacks. Most
 * tests therefore store, refresh, change the model, apply and compare both sides. Two kinds of
 * answer come later: the keyring's when the event loop runs, and the owner's when the test
 * finishes the check.
 */
#include "OrvalinAppKit/Settings/SettingsCopy.h"

#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using CheckOutcome = OwnerCheck::Outcome;

// The repository and the services come from SettingsDesk. As a base class it is built before the
// members and destroyed after them, so it outlives the copy that works with it.
struct SettingsCopyTest : ::testing::Test, SettingsDesk {
    // The starting values differ from those the refresh test stores, for example a diameter of 46
    // against 60, so a refresh that did nothing would be noticed. Declared before copy, so the
    // model is still there when the copy is destroyed.
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    // Optional so that a test can destroy the copy or build another one while the model lives on.
    std::optional<SettingsCopy> copy;
    // The callbacks in the order they were called, which lets tests check both their number and
    // their order.
    QStringList told;

    void SetUp() override { makeCopy(); }

    void makeCopy(bool sandboxed = false)
    {
        // Destroys any earlier copy along with its callbacks, so both are set again below.
        copy.emplace(model, services(sandboxed));
        copy->onBloomChanged = [this] { told.append(QStringLiteral("bloom")); };
        copy->onSettingsChanged = [this] { told.append(QStringLiteral("settings")); };
    }
    // Changes the store without going through the copy, as another part of the app would. It
    // starts from the current settings so that fields the caller leaves alone keep their values.
    void store(const std::function<void(Settings&)>& change)
    {
        Settings settings = repository.settings();
        change(settings);
        // A false result means success. A failed assertion here leaves only this helper, not the
        // test that called it.
        ASSERT_FALSE(repository.update(settings));
    }
    // The keyring answers on a later turn of the event loop.
    static void keyringAnswers() { QCoreApplication::processEvents(); }
    // The app lock with no delay is the state in which turning a lock off has to wait for the
    // owner.
    void lockTheApp()
    {
        store([](Settings& s) {
            s.requireBiometricsForSettings = true;
            s.lockAfter = LockDelay::immediately;
        });
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        // The file closes at the end of the function, which puts the bytes on disk before the copy
        // reads them.
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// Covers the stored settings and also the values that come from elsewhere, such as the login item
// and the on-device model. The tab and the last refusal belong to the window, so a refresh must
// leave them alone.
TEST_F(SettingsCopyTest, RefreshShowsTheStoredChoices)
{
    const Bloom bloom{FlowerKind::tulip, FlowerTint::blue};
    store([&](Settings& s) {
        s.buttonDiameter = 60;
        s.opacity = 0.5;
        s.vanelLabels = VanelLabels::iconOnly;
        s.selectionFallback = SelectionFallback::useClipboard;
        s.summonShortcut = SummonShortcut::controlOptionSpace;
        s.clipboardHistoryEnabled = true;
        s.clipboardHistoryLimit = 25;
        s.clipboardVanelSlot = 3;
        s.appearance = AppAppearance::dark;
        s.textSize = TextSize::larger;
        s.buttonLocked = true;
        s.showsPreviewOnHover = false;
        s.usageMeterOn = true;
        s.usageCountsDown = false;
        s.usageMainService = AIService::chatgpt;
        s.bloom = bloom;
        s.keepsFlowerOpen = true;
        s.sendsRightAway = true;
        s.aiProvider = AIProvider::openai;
        // A model name stored for one provider fills aiModels only; the single aiModel has no
        // value here and is shown as an empty string.
        s.aiModels = {{QStringLiteral("openai"), QStringLiteral("gpt-4o")}};
        s.lockAfter = LockDelay::afterAnHour;
        s.lockCoverage = {true, false, true};
        s.presence = {false, true};
        s.language = QStringLiteral("de");
    });
    // These three are not part of Settings. The refresh has to ask the services for them, so they
    // are set there and not through store.
    loginItem.enabled = true;
    trust.trusted = true;
    onDeviceModel.available = false;
    model.setTab(PreferencesModel::Tab::design);
    model.setPresenceRefusal(QStringLiteral("an earlier refusal"));

    copy->refreshFromStore();

    EXPECT_EQ(model.buttonDiameter(), 60);
    EXPECT_EQ(model.opacity(), 0.5);
    EXPECT_EQ(model.vanelLabels(), VanelLabels::iconOnly);
    EXPECT_EQ(model.fallback(), SelectionFallback::useClipboard);
    EXPECT_EQ(model.summonShortcut(), SummonShortcut::controlOptionSpace);
    EXPECT_TRUE(model.launchAtLogin()) << "the login item's own state";
    EXPECT_TRUE(model.isAccessibilityTrusted());
    EXPECT_TRUE(model.clipboardHistory());
    EXPECT_EQ(model.clipboardLimit(), 25);
    EXPECT_EQ(model.clipboardVanelSlot(), 3);
    EXPECT_EQ(model.appearance(), AppAppearance::dark);
    EXPECT_EQ(model.textSize(), TextSize::larger);
    EXPECT_TRUE(model.buttonLocked());
    EXPECT_FALSE(model.showsPreviewOnHover());
    EXPECT_TRUE(model.usageMeterOn());
    EXPECT_FALSE(model.usageCountsDown());
    EXPECT_EQ(model.usageMainService(), AIService::chatgpt);
    EXPECT_EQ(model.bloom(), bloom);
    EXPECT_TRUE(model.keepsFlowerOpen());
    EXPECT_TRUE(model.sendsRightAway());
    EXPECT_EQ(model.aiProvider(), AIProvider::openai);
    EXPECT_EQ(model.aiModel(), QString()) << "no single model stored";
    EXPECT_EQ(model.aiModels().at(QStringLiteral("openai")), QStringLiteral("gpt-4o"));
    EXPECT_EQ(model.lockAfter(), LockDelay::afterAnHour);
    EXPECT_EQ(model.lockCoverage(), (LockCoverage{true, false, true}));
    EXPECT_FALSE(model.menuBarIcon());
    EXPECT_TRUE(model.floatingButton());
    EXPECT_EQ(model.language(), QStringLiteral("de"));
    EXPECT_TRUE(model.biometricsAvailable());
    EXPECT_FALSE(model.builtInAIReady());
    EXPECT_TRUE(model.usageMeterAvailable());
    // Compared as a list, so the order of the services counts too.
    EXPECT_EQ(model.usageFlowerServices(), (std::vector<AIService>{AIService::claude, AIService::chatgpt,
                                                                   AIService::gemini, AIService::copilot,
                                                                   AIService::siri}));

    EXPECT_EQ(model.tab(), PreferencesModel::Tab::design) << "the page shown is the window's own";
    EXPECT_EQ(model.presenceRefusal(), QStringLiteral("an earlier refusal"));
}

// Packs and clipboard entries do not come from the repository but through two callbacks, which
// have to be set before the refresh that calls them.
TEST_F(SettingsCopyTest, RefreshListsTheBoardsTheirVanelsThePacksAndTheClipboard)
{
    const Board board = repository.createBoard(QStringLiteral("Mail"));
    PackStatus pack;
    pack.pack.id = QStringLiteral("writing");
    copy->packRows = [&] { return std::vector<PackStatus>{pack}; };
    copy->clipboardItems = [] { return QStringList{QStringLiteral("newest"), QStringLiteral("older")}; };

    copy->refreshFromStore();

    const Board defaultBoard = repository.defaultBoard();
    EXPECT_EQ(model.vanels(), repository.allVanelsIn(defaultBoard.id));
    EXPECT_FALSE(model.vanels().empty()) << "the starter vanels";
    EXPECT_EQ(model.boards(), repository.allBoards());
    // One entry for each board, including those without vanels, so a lookup by a board's id finds
    // a list.
    EXPECT_EQ(model.appVanels().size(), repository.allBoards().size());
    ASSERT_TRUE(model.appVanels().count(board.id));
    EXPECT_TRUE(model.appVanels().at(board.id).empty()) << "a board without vanels has an empty list";
    EXPECT_EQ(model.appVanels().at(defaultBoard.id), model.vanels());
    EXPECT_EQ(model.packs(), std::vector<PackStatus>{pack});
    EXPECT_EQ(model.clipboardItems(), (QStringList{QStringLiteral("newest"), QStringLiteral("older")}));
}

// The refresh only sends its requests to the keyring; the model learns the result on a later turn
// of the event loop. aiKeysSaved covers the providers that have a key, while aiKeySaved is about
// the chosen one alone: true for anthropic, then false for openai although the saved keys are the
// same.
TEST_F(SettingsCopyTest, SavedKeysAndWebSignInsArriveWhenTheKeyringAnswers)
{
    keys.save(QStringLiteral("sk-gemini"), AIProvider::gemini, [](auto) {});
    keys.save(QStringLiteral("sk-anthropic"), AIProvider::anthropic, [](auto) {});
    AISession session;
    session.cookies[QStringLiteral("sessionKey")] = QStringLiteral("abc");
    sessions.save(session, AIService::chatgpt, [](auto) {});
    // Only Claude and ChatGPT keep web sign-ins; another service's item is not asked for.
    sessions.save(session, AIService::gemini, [](auto) {});
    // Saving is answered on a later turn too, so the saves are finished before the copy asks.
    keyringAnswers();
    store([](Settings& s) { s.aiProvider = AIProvider::anthropic; });

    copy->refreshFromStore();
    EXPECT_TRUE(model.aiKeysSaved().empty()) << "nothing is known before the keyring answers";

    keyringAnswers();
    EXPECT_EQ(model.aiKeysSaved(), (std::set<QString>{QStringLiteral("anthropic"), QStringLiteral("gemini")}));
    EXPECT_TRUE(model.aiKeySaved());
    EXPECT_EQ(model.aiSignedIn(), std::set<QString>{QStringLiteral("chatgpt")});

    store([](Settings& s) { s.aiProvider = AIProvider::openai; });
    copy->refreshFromStore();
    keyringAnswers();
    EXPECT_FALSE(model.aiKeySaved()) << "no key for the chosen provider";
}

// The copy is destroyed between its request and the answer. The late answer must not reach into
// the destroyed copy, nor fill the model, which still exists.
TEST_F(SettingsCopyTest, KeyringAnswersAfterTheCopyIsGoneChangeNothing)
{
    keys.save(QStringLiteral("sk-openai"), AIProvider::openai, [](auto) {});
    keyringAnswers();
    copy->refreshAIKeys();
    copy.reset();
    keyringAnswers();
    EXPECT_TRUE(model.aiKeysSaved().empty());
}

// The file's text decides, not its structure: "orvalin" as a server or "OrvalinMCP" in a command
// counts, while "Orvalin" with a capital does not. Bytes that are not valid UTF-8 are passed over
// even though the name stands beside them. The last case is the 7 letters of the name plus
// maximumSize spaces, so 7 bytes over the limit, and is passed over as well.
TEST_F(SettingsCopyTest, AnAppCountsAsSetUpWhenItsFileNamesTheServer)
{
    const struct {
        const char* file;
        QByteArray bytes;
        std::set<QString> added;
    } cases[] = {
        {"claude.json", R"({"mcpServers": {"orvalin": {"command": "/opt/orvalin-mcp"}}})", {"claude"}},
        {"cursor.json", R"({"command": "/Applications/OrvalinMCP"})", {"cursor"}},
        {"cursor.json", R"({"mcpServers": {"Orvalin": {}}})", {}},
        {"vscode-settings.json", R"({"mcp": {"servers": {"orvalin": {}}}})", {"vscode"}},
        {"claude.json", QByteArray("{\"orvalin\": \"\xff\xfe\"}"), {}},
        {"claude.json", "orvalin" + QByteArray(MCPAppFiles::maximumSize, ' '), {}},
    };
    for (const auto& c : cases) {
        // The cases share one folder, so the claude.json of the first would otherwise still count
        // in the second.
        for (const QString& name : QDir(home.path()).entryList(QDir::Files))
            QFile::remove(home.filePath(name));
        write(QString::fromUtf8(c.file), c.bytes);
        // An earlier value that no file supports. It has to disappear, which shows that the
        // refresh replaces the set and does not add to it, even when nothing is found.
        model.setMcpAdded({QStringLiteral("copied")});

        copy->refreshAIKeys();

        EXPECT_EQ(model.mcpAdded(), c.added) << c.file << ' ' << c.bytes.left(60).constData();
    }
}

// The AI tab is told which entries start a program that is no longer there,
// each time it reads the apps' files.
TEST_F(SettingsCopyTest, AnEntryWhoseProgramMovedIsToldToTheAITab)
{
    // Nothing is created at this path, so the entry names a program that is not there. The app
    // still counts as set up, and the path is reported in addition.
    const QString moved = home.filePath(QStringLiteral("old-build/bin/orvalin-mcp"));
    write(QStringLiteral("claude.json"),
          QStringLiteral(R"({"mcpServers": {"orvalin": {"command": "%1"}}})").arg(moved).toUtf8());
    copy->refreshAIKeys();
    EXPECT_EQ(model.mcpAdded(), std::set<QString>{QStringLiteral("claude")});
    EXPECT_EQ(model.mcpGone(), (std::map<QString, QString>{{QStringLiteral("claude"), moved}}));

    // A bare command name instead of a full path. It is not reported as gone, and the entry from
    // the first read has to be cleared.
    write(QStringLiteral("claude.json"), R"({"mcpServers": {"orvalin": {"command": "sh"}}})");
    copy->refreshAIKeys();
    EXPECT_TRUE(model.mcpGone().empty());
}

// Spaces and tabs at the ends go, and so do wide and non-breaking spaces such as U+00A0 and
// U+2003, but a line end stays. What is empty after that is stored as no value, not as an empty
// string, and the model shows it as empty text.
TEST_F(SettingsCopyTest, TheModelNameIsStoredWithoutSpacesAroundIt)
{
    const struct {
        QString typed;
        std::optional<QString> stored;
        QString shownAfterRefresh;
    } cases[] = {
        {QStringLiteral("  gpt-4o \t"), QStringLiteral("gpt-4o"), QStringLiteral("gpt-4o")},
        {QStringLiteral("   "), std::nullopt, QString()},
        {QString(), std::nullopt, QString()},
        {QStringLiteral("claude-sonnet\n"), QStringLiteral("claude-sonnet\n"), QStringLiteral("claude-sonnet\n")},
        {QStringLiteral("\u00a0gemini-pro\u2003"), QStringLiteral("gemini-pro"), QStringLiteral("gemini-pro")},
    };
    for (const auto& c : cases) {
        model.setAiModel(c.typed);
        copy->applyToStore();
        EXPECT_EQ(repository.settings().aiModel, c.stored) << qPrintable(c.typed);
        copy->refreshFromStore();
        EXPECT_EQ(model.aiModel(), c.shownAfterRefresh) << qPrintable(c.typed);
    }
}

// A number outside the allowed ones falls back to 5, not to the nearest: 7 becomes 5, and so does
// 1000, although 100 is allowed. applyToStore corrects the model as well, so no refresh is needed
// before the second check.
TEST_F(SettingsCopyTest, OnlyAnAllowedClipboardLimitIsStored)
{
    const struct {
        qint64 chosen;
        qint64 stored;
    } cases[] = {{7, 5}, {25, 25}, {100, 100}, {0, 5}, {-10, 5}, {1000, 5}};
    for (const auto& c : cases) {
        model.setClipboardLimit(c.chosen);
        copy->applyToStore();
        EXPECT_EQ(repository.settings().clipboardHistoryLimit, c.stored) << c.chosen;
        EXPECT_EQ(model.clipboardLimit(), c.stored) << c.chosen;
    }
}

// Seven choices change before a single apply, and each callback is still called just once, bloom
// before settings.
TEST_F(SettingsCopyTest, TheModelsChoicesAreStoredAndTheAppToldOnce)
{
    // Brings the stored values into the model first, so that the apply does not write the
    // fixture's starting values over them.
    copy->refreshFromStore();
    model.setOpacity(0.7);
    model.setSummonShortcut(SummonShortcut::controlOptionSpace);
    model.setAppearance(AppAppearance::light);
    model.setClickPeeks(true);
    model.setUsageSameEverywhere(true);
    model.setClipboardHistory(true);
    model.setRingStyle({RingStyle::Fill::color, RingStyle::Label::black});

    copy->applyToStore();

    const Settings stored = repository.settings();
    EXPECT_EQ(stored.opacity, 0.7);
    EXPECT_EQ(stored.summonShortcut, SummonShortcut::controlOptionSpace);
    EXPECT_EQ(stored.appearance, AppAppearance::light);
    EXPECT_TRUE(stored.clickPeeks);
    EXPECT_TRUE(stored.usageSameEverywhere);
    EXPECT_TRUE(stored.clipboardHistoryEnabled);
    EXPECT_EQ(stored.ringStyle, (RingStyle{RingStyle::Fill::color, RingStyle::Label::black}));
    EXPECT_EQ(told, (QStringList{QStringLiteral("bloom"), QStringLiteral("settings")}));
}

// Language, clipboard slot and walkthrough version are changed by other actions. applyToStore has
// to leave the stored values standing even where the model holds something else, as it does here
// for the first two.
TEST_F(SettingsCopyTest, ChoicesOtherActionsOwnAreNeverWrittenBack)
{
    store([](Settings& s) {
        s.language = QStringLiteral("fr");
        s.clipboardVanelSlot = 4;
        s.walkthroughVersion = 4;
    });
    copy->refreshFromStore();
    model.setLanguage(QStringLiteral("de"));
    // Had this been written back, the stored slot 4 would be lost.
    model.setClipboardVanelSlot(std::nullopt);

    copy->applyToStore();

    EXPECT_EQ(repository.settings().language, QStringLiteral("fr"));
    EXPECT_EQ(repository.settings().clipboardVanelSlot, 4);
    EXPECT_EQ(repository.settings().walkthroughVersion, 4);
}

TEST_F(SettingsCopyTest, AFlowerThatSyncBroughtSurvivesALaterChange)
{
    copy->refreshFromStore();
    const Bloom synced{FlowerKind::sunflower, FlowerTint::green};
    store([&](Settings& s) { s.bloom = synced; });

    // Brings the synced flower into the model before the next apply. The change of opacity that
    // follows then leaves the sunflower in the store and does not bring back the flower of the
    // first refresh.
    copy->refreshFromStore();
    EXPECT_EQ(model.bloom(), synced);
    model.setOpacity(0.5);
    copy->applyToStore();

    EXPECT_EQ(repository.settings().bloom, synced);
}

// Turning a lock off takes two runs. The first stores the other choices, keeps both locks on in
// the store and the model, and asks the owner; only a passed check leads to the second, which
// turns off the one lock that was asked about. Cancelled and failed both leave everything locked.
TEST_F(SettingsCopyTest, TurningALockOffWaitsForTheOwnerWhileTheAppLockIsDue)
{
    const struct {
        const char* lock;
        std::function<void(PreferencesModel&)> turnOff;
        CheckOutcome answer;
        bool buttonLocked;
        bool requireBiometrics;
    } cases[] = {
        {"button", [](PreferencesModel& m) { m.setButtonLocked(false); }, CheckOutcome::passed, false, true},
        {"button", [](PreferencesModel& m) { m.setButtonLocked(false); }, CheckOutcome::cancelled, true, true},
        {"button", [](PreferencesModel& m) { m.setButtonLocked(false); }, CheckOutcome::failed, true, true},
        {"app lock", [](PreferencesModel& m) { m.setRequireBiometrics(false); }, CheckOutcome::passed, true, false},
        {"app lock", [](PreferencesModel& m) { m.setRequireBiometrics(false); }, CheckOutcome::cancelled, true, true},
    };
    for (const auto& c : cases) {
        lockTheApp();
        // Both locks are switched on again for each case, because a case with a passed check
        // leaves one of them off.
        store([](Settings& s) { s.buttonLocked = true; });
        copy->refreshFromStore();
        ownerCheck.reasons.clear();
        told.clear();

        c.turnOff(model);
        // Changed together with the lock to show that the waiting check holds back the lock alone.
        model.setOpacity(0.6);
        copy->applyToStore();

        EXPECT_EQ(ownerCheck.reasons, QStringList{QStringLiteral("turn off a lock")}) << c.lock;
        EXPECT_TRUE(repository.settings().buttonLocked) << c.lock;
        EXPECT_TRUE(repository.settings().requireBiometricsForSettings) << c.lock;
        EXPECT_TRUE(model.buttonLocked()) << c.lock << ": the switch shows the lock on while the owner is asked";
        EXPECT_TRUE(model.requireBiometrics()) << c.lock;
        EXPECT_EQ(repository.settings().opacity, 0.6) << c.lock << ": the other choices are stored at once";

        // The answer takes effect within this call, so the store and the model can be compared
        // right after it.
        ASSERT_TRUE(ownerCheck.finish(c.answer));

        EXPECT_EQ(repository.settings().buttonLocked, c.buttonLocked) << c.lock;
        EXPECT_EQ(repository.settings().requireBiometricsForSettings, c.requireBiometrics) << c.lock;
        EXPECT_EQ(model.buttonLocked(), c.buttonLocked) << c.lock;
        EXPECT_EQ(model.requireBiometrics(), c.requireBiometrics) << c.lock;
        EXPECT_EQ(ownerCheck.waitingCount(), 0u) << c.lock << ": the second run asks nothing";
    }
}

// The button lock on its own asks nobody: with the app lock off, one apply stores the change and
// no check is started.
TEST_F(SettingsCopyTest, WithoutTheAppLockALockTurnsOffAtOnce)
{
    store([](Settings& s) { s.buttonLocked = true; });
    copy->refreshFromStore();

    model.setButtonLocked(false);
    copy->applyToStore();

    EXPECT_TRUE(ownerCheck.reasons.isEmpty());
    EXPECT_FALSE(repository.settings().buttonLocked);
    EXPECT_FALSE(model.buttonLocked());
}

// With no means of checking the owner, a lock that asks for one could not be answered. The choice
// is therefore turned back to off in the store and in the model.
TEST_F(SettingsCopyTest, TheAppLockStaysOffWhereTheOwnerCannotBeChecked)
{
    ownerCheck.available = false;
    copy->refreshFromStore();
    EXPECT_FALSE(model.biometricsAvailable());

    model.setRequireBiometrics(true);
    copy->applyToStore();

    EXPECT_FALSE(repository.settings().requireBiometricsForSettings);
    EXPECT_FALSE(model.requireBiometrics());
}

// At least one of the two ways to open the app has to remain. With {false, true} stored, turning
// the button off would leave none, so the stored pair stays and the message names the switch to
// turn on first. Exchanging one for the other in a single apply is allowed, because only the
// result counts.
TEST_F(SettingsCopyTest, TheLastWayToOpenTheAppCannotBeTurnedOff)
{
    const struct {
        Presence stored;
        bool menuBarIcon;
        bool floatingButton;
        std::optional<QString> refusal;
        Presence storedAfter;
    } cases[] = {
        {{false, true}, false, false,
         QStringLiteral("Turn the panel icon on before you turn off the button. Orvalin needs one of them to open."),
         {false, true}},
        {{true, false}, false, false,
         QStringLiteral("Turn the button on before you turn off the panel icon. Orvalin needs one of them to open."),
         {true, false}},
        {{true, true}, false, true, std::nullopt, {false, true}},
        {{false, true}, true, false, std::nullopt, {true, false}},
    };
    for (const auto& c : cases) {
        store([&](Settings& s) { s.presence = c.stored; });
        copy->refreshFromStore();
        // Set before every case so that an accepted change has to clear it, not merely leave it
        // unset.
        model.setPresenceRefusal(QStringLiteral("an earlier refusal"));

        model.setMenuBarIcon(c.menuBarIcon);
        model.setFloatingButton(c.floatingButton);
        copy->applyToStore();

        EXPECT_EQ(model.presenceRefusal(), c.refusal);
        EXPECT_EQ(repository.settings().presence, c.storedAfter);
        EXPECT_EQ(model.menuBarIcon(), c.storedAfter.menuBar) << "a refused switch springs back";
        EXPECT_EQ(model.floatingButton(), c.storedAfter.floatingButton);
    }
}

// Coverage with no flag set is the one choice refused here, and the stored coverage returns to the
// model. A single flag is enough to be accepted.
TEST_F(SettingsCopyTest, ALockThatGuardsNothingSpringsBack)
{
    const struct {
        LockCoverage chosen;
        LockCoverage stored;
    } cases[] = {
        {{false, false, false}, {false, true, true}},
        {{true, false, false}, {true, false, false}},
        {{false, false, true}, {false, false, true}},
    };
    for (const auto& c : cases) {
        // Stored again for each case, because this is the value a refused choice falls back to,
        // and an accepted one replaces it.
        store([](Settings& s) { s.lockCoverage = {false, true, true}; });
        model.setLockCoverage(c.chosen);
        copy->applyToStore();
        EXPECT_EQ(repository.settings().lockCoverage, c.stored);
        EXPECT_EQ(model.lockCoverage(), c.stored);
    }
}

// The login item is asked only when its state differs from the switch, and its state after the
// request is what the model shows. When it refuses to turn off, it stays enabled and the switch
// returns to on.
TEST_F(SettingsCopyTest, LaunchAtLoginFollowsTheLoginItemWhenItRefuses)
{
    model.setLaunchAtLogin(true);
    copy->applyToStore();
    EXPECT_TRUE(loginItem.enabled);
    EXPECT_EQ(loginItem.asked, QStringList{QStringLiteral("enable")});

    copy->applyToStore();
    EXPECT_EQ(loginItem.asked.size(), 1) << "no change asked when the item already matches";

    loginItem.refuses = true;
    model.setLaunchAtLogin(false);
    copy->applyToStore();
    EXPECT_TRUE(model.launchAtLogin()) << "the switch shows the login item's real state";
    // Three applies call both callbacks three times, even the second one, which had nothing to
    // change.
    EXPECT_EQ(told, (QStringList{"bloom", "settings", "bloom", "settings", "bloom", "settings"}));
}

TEST_F(SettingsCopyTest, ASandboxedBuildOffersNoUsageMeter)
{
    // Replaces the copy from SetUp, which was built without the sandbox and for which the refresh
    // test expects the meter to be available.
    makeCopy(true);
    copy->refreshFromStore();
    EXPECT_FALSE(model.usageMeterAvailable());
}

} // namespace
