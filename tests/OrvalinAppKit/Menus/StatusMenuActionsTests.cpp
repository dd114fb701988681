/*
 * Runs the handlers behind the tray menu's entries against a temporary store and fakes. A test
 * calls a handler directly, then compares what was stored, which app hooks ran and in which order,
 * and what the owner was asked. Owner checks and vanel runs stay pending until the test finishes
 * them, so the state in between can be checked too. Stored settings are read back through a second
 * repository, so a change that stayed in memory would not pass.
 */
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "Platform/Fakes/FakeLoginItem.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/OrvalinAppKit/Menus/MenuServices.h"
#include "tests/Support/TemporaryStore.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

using CheckOutcome = OwnerCheck::Outcome;

// The hooks expected after a setting that concerns the whole app. The lists are compared element
// by element, so the order counts as well: the panel reloads first and the menu is rebuilt last.
const QStringList fullReapply{QStringLiteral("reloadPanel"), QStringLiteral("applyDisplayChoices"),
                              QStringLiteral("refreshSettingsWindow"), QStringLiteral("rebuildMenu")};

// Every hook of the app records its name; runs are held until the test
// finishes them.
struct StatusMenuActionsTest : ::testing::Test, MenuServices {
    // Hooks and the runner append to the same list, which keeps their order relative to each other
    // visible.
    QStringList calls;
    // Each held run keeps its vanel and its completion callback. Calling that with a text reports
    // a failure, and calling it with nullopt reports success.
    std::vector<std::pair<Vanel, std::function<void(std::optional<QString>)>>> runs;
    std::vector<std::optional<QString>> languages;
    // Declared after calls and runs because its lambdas append to them. The services come from the
    // MenuServices base, which is constructed before any member here.
    StatusMenuActions actions{actionServices(),
                              VanelRunner{[this] { calls.append(QStringLiteral("snapshot")); },
                                          [this](const Vanel& vanel, auto done) {
                                              calls.append(QStringLiteral("execute ") + vanel.name);
                                              runs.emplace_back(vanel, done);
                                          }}};

    void SetUp() override
    {
        auto& h = actions.hooks;
        const auto record = [this](const char* name) {
            // The name is captured as a bare pointer. That works because every caller passes a
            // string literal, which lives as long as the program.
            return [this, name] { calls.append(QString::fromLatin1(name)); };
        };
        h.reloadPanel = record("reloadPanel");
        h.applyDisplayChoices = record("applyDisplayChoices");
        h.refreshSettingsWindow = record("refreshSettingsWindow");
        h.rebuildMenu = record("rebuildMenu");
        h.syncNow = record("syncNow");
        h.syncDevices = record("syncDevices");
        // Languages get a list of their own because the argument matters here: nullopt has to stay
        // distinct from a code.
        h.setLanguage = [this](const std::optional<QString>& code) { languages.push_back(code); };
    }
    // What a fresh repository reads from the store.
    Settings stored() const { return VanelRepository(t.store).settings(); }
};

TEST_F(StatusMenuActionsTest, EachSwitchFlipsItsSettingStoresItAndReappliesEverywhere)
{
    // Each row ties a handler to its field through member pointers, so a new switch needs one more
    // row and no new test code.
    const struct {
        const char* name;
        void (StatusMenuActions::*toggle)();
        bool Settings::* field;
    } switches[] = {
        {"send right away", &StatusMenuActions::toggleSendRightAway, &Settings::sendsRightAway},
        {"peek", &StatusMenuActions::togglePeek, &Settings::clickPeeks},
        {"keep open", &StatusMenuActions::toggleKeepOpen, &Settings::keepsFlowerOpen},
        {"hide in full screen", &StatusMenuActions::toggleHideInFullScreen, &Settings::hideFlowerInFullScreen},
        {"preview on hover", &StatusMenuActions::togglePreviewOnHover, &Settings::showsPreviewOnHover},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        // The expectation is relative to the value found, because the defaults differ. Hiding in
        // full screen starts on and goes true, false, true, while sending right away goes false,
        // true, false.
        const bool before = repository.settings().*s.field;
        calls.clear();
        (actions.*s.toggle)();
        EXPECT_EQ(stored().*s.field, !before);
        EXPECT_EQ(calls, fullReapply);
        (actions.*s.toggle)();
        // The second call proves that the handler flips the value; one that just switched it on
        // would fail here.
        EXPECT_EQ(stored().*s.field, before);
    }
}

TEST_F(StatusMenuActionsTest, ChoosersTakeOnlyTheExactRawValueOfACase)
{
    // A nullopt in the second column marks a value that must be refused. The number and the
    // missing value are refused just like the misspelt names.
    const struct {
        QVariant appearance;
        std::optional<AppAppearance> stored;
    } rows[] = {
        {QStringLiteral("dark"), AppAppearance::dark},
        {QStringLiteral("light"), AppAppearance::light},
        {QStringLiteral("Dark"), std::nullopt},
        {QStringLiteral(" dark"), std::nullopt},
        {QVariant(), std::nullopt},
        {QVariant(2), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.appearance.toString().toStdString());
        // The rows share one store, so each starts from what the previous one left. After "light"
        // was accepted, "Dark" must leave light in place and call no hook.
        const AppAppearance before = repository.settings().appearance;
        calls.clear();
        actions.chooseAppearance(row.appearance);
        EXPECT_EQ(stored().appearance, row.stored.value_or(before));
        EXPECT_EQ(calls, row.stored ? fullReapply : QStringList());
    }
}

TEST_F(StatusMenuActionsTest, VanelLabelsNeverReapplyTheDisplayChoices)
{
    // Labels alter the panel, the settings window and the menu's own check mark, so the expected
    // list is fullReapply without applyDisplayChoices.
    actions.chooseVanelLabels(QStringLiteral("iconOnly"));
    EXPECT_EQ(stored().vanelLabels, VanelLabels::iconOnly);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("reloadPanel"), QStringLiteral("refreshSettingsWindow"),
                                  QStringLiteral("rebuildMenu")}));
    calls.clear();
    // One wrong capital is enough for a refusal, and a refused value must not trigger a reload
    // either.
    actions.chooseVanelLabels(QStringLiteral("IconOnly"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(StatusMenuActionsTest, ALanguageChoiceWithoutACodeFollowsTheDesktop)
{
    // The hook is called all four times, and three of those calls carry nullopt. The 7 matters
    // because QVariant would readily convert it to the text "7", so converting to a string is not
    // enough to recognise a language code.
    actions.chooseLanguage(QStringLiteral("de"));
    actions.chooseLanguage(QString());
    actions.chooseLanguage(QVariant());
    actions.chooseLanguage(QVariant(7));
    EXPECT_EQ(languages, (std::vector<std::optional<QString>>{QStringLiteral("de"), std::nullopt, std::nullopt,
                                                              std::nullopt}));
}

TEST_F(StatusMenuActionsTest, LockingTheButtonNeverAsksAndUnlockingAsksOnlyWhileTheLockNeedsTheOwner)
{
    // The first call locks the button and the next one unlocks it. The owner's check would be
    // recorded in check.reasons, which has to stay empty through both.
    actions.toggleButtonLock();
    EXPECT_TRUE(stored().buttonLocked);
    EXPECT_EQ(calls, fullReapply);

    // Lock off: unlocking happens at once.
    actions.toggleButtonLock();
    EXPECT_FALSE(stored().buttonLocked);
    EXPECT_TRUE(check.reasons.isEmpty());

    // From here on unlocking needs the owner, while locking the button again still goes through
    // without a question.
    lockEverything(repository);
    actions.toggleButtonLock();
    ASSERT_TRUE(stored().buttonLocked);
    EXPECT_TRUE(check.reasons.isEmpty());

    const struct {
        CheckOutcome outcome;
        bool lockedAfter;
    } answers[] = {{CheckOutcome::cancelled, true}, {CheckOutcome::failed, true}, {CheckOutcome::passed, false}};
    // The order of the answers matters. Cancelled and failed leave the button locked, so the next
    // round again starts with an unlock; passed unlocks it and therefore has to come last.
    for (const auto& answer : answers) {
        calls.clear();
        actions.toggleButtonLock();
        EXPECT_EQ(check.reasons.last(), QStringLiteral("let the button move again"));
        EXPECT_TRUE(stored().buttonLocked) << "changed before the owner answered";
        // Delivers the answer the handler was waiting for. Only now may the setting change and the
        // hooks run, and after a refusal neither happens.
        ASSERT_TRUE(check.finish(answer.outcome));
        EXPECT_EQ(stored().buttonLocked, answer.lockedAfter);
        EXPECT_EQ(calls, answer.lockedAfter ? QStringList() : fullReapply);
    }
}

TEST_F(StatusMenuActionsTest, TheAppLockSwitchAsksBeforeTurningOffAndDoesNothingWithoutAnOwnerCheck)
{
    // Switching the lock on makes things stricter, so it takes effect at once and asks nobody.
    actions.toggleRequireUnlock();
    EXPECT_TRUE(stored().requireBiometricsForSettings);
    EXPECT_TRUE(check.reasons.isEmpty());

    actions.toggleRequireUnlock();
    EXPECT_EQ(check.reasons, QStringList{QStringLiteral("turn off the lock")});
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_FALSE(stored().requireBiometricsForSettings);

    // Without an owner check the switch is dead in both directions. Turning the lock on would
    // leave nobody able to pass it, and turning it off cannot be confirmed.
    check.available = false;
    for (const bool on : {false, true}) {
        // The starting value is written straight to the repository, since the switch under test
        // would refuse to set it.
        Settings settings = repository.settings();
        settings.requireBiometricsForSettings = on;
        repository.update(settings);
        calls.clear();
        actions.toggleRequireUnlock();
        EXPECT_EQ(stored().requireBiometricsForSettings, on);
        EXPECT_TRUE(calls.isEmpty());
    }
}

TEST_F(StatusMenuActionsTest, LaunchAtLoginFlipsTheLoginItemAndARefusalChangesNothing)
{
    // The login item concerns neither the panel nor the display choices, so just these two hooks
    // are expected.
    const QStringList refreshed{QStringLiteral("refreshSettingsWindow"), QStringLiteral("rebuildMenu")};
    actions.toggleLaunchAtLogin();
    EXPECT_TRUE(loginItem.enabled);
    EXPECT_EQ(calls, refreshed);
    actions.toggleLaunchAtLogin();
    EXPECT_FALSE(loginItem.enabled);

    // A refusing login item still records the request but keeps its state. The window and the menu
    // are refreshed all the same, so that they show the real state and not the one the user tried
    // to set.
    loginItem.refuses = true;
    calls.clear();
    actions.toggleLaunchAtLogin();
    EXPECT_FALSE(loginItem.enabled);
    // Three calls were made: on, off, and the refused attempt to switch on again.
    EXPECT_EQ(loginItem.asked,
              (QStringList{QStringLiteral("enable"), QStringLiteral("disable"), QStringLiteral("enable")}));
    EXPECT_EQ(calls, refreshed);
    EXPECT_FALSE(repository.settings().launchAtLogin) << "the login item itself is the state";
}

TEST_F(StatusMenuActionsTest, ARecentRunGoesFirstInTheListOnlyWhenItWorked)
{
    const Vanel first = storeVanel(repository, {QStringLiteral("First")});
    const Vanel second = storeVanel(repository, {QStringLiteral("Second")});
    // The list keeps the newest entry first, so recording First and then Second gives Second,
    // First. The vanel run below therefore starts in the last place, where a move to the front can
    // be seen.
    recents.record(first.id);
    recents.record(second.id);

    actions.runRecent(QVariant(first.id));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute First")}));
    ASSERT_EQ(runs.size(), 1u);
    // A text reports a failure, so the order stays as it was. Starting a run must not count as
    // using the vanel.
    runs[0].second(QStringLiteral("No text field is in front."));
    EXPECT_EQ(recents.load(), (std::vector<QUuid>{second.id, first.id}));

    actions.runRecent(QVariant(first.id));
    ASSERT_EQ(runs.size(), 2u);
    // Success moves First ahead of Second. The list still has two entries, so the old place is
    // given up and not duplicated.
    runs[1].second(std::nullopt);
    EXPECT_EQ(recents.load(), (std::vector<QUuid>{first.id, second.id}));
}

TEST_F(StatusMenuActionsTest, ARecentRunNeedsAKnownIdAndPassesTheLock)
{
    const Vanel vanel = storeVanel(repository, {QStringLiteral("Guarded")});
    // Three values that must not start a run: the right id as text instead of a QUuid, no value at
    // all, and a well-formed id that no vanel has.
    for (const QVariant& value : {QVariant(vanel.id.toString()), QVariant(), QVariant(QUuid::createUuid())})
        actions.runRecent(value);
    EXPECT_TRUE(runs.empty());

    lockEverything(repository);
    // With the lock on, the run is held back until the owner passes the check, and then it goes
    // ahead without a second click.
    actions.runRecent(QVariant(vanel.id));
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(check.reasons.size(), 1);
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first.id, vanel.id);
}

TEST_F(StatusMenuActionsTest, RestoringHiddenVanelsRaisesEachRevisionOnceAndFindsAFreeSlotForATakenOne)
{
    const Board board = repository.defaultBoard();
    // Slot 40 is free on the default board, so this vanel has to come back exactly where it was.
    const Vanel keepsSlot = storeVanel(repository, {QStringLiteral("Keeps"), ActionType::insertTemplate, 40, false});
    // Slot 0 is already in use, so showing this vanel again has to move it.
    const Vanel lostSlot = storeVanel(repository, {QStringLiteral("Lost"), ActionType::insertTemplate, 0, false});
    const Vanel other = storeVanel(repository, {QStringLiteral("Elsewhere"), ActionType::insertTemplate, 3, false,
                                                repository.createBoard(QStringLiteral("Other")).id});
    const std::vector<Vanel> shownBefore = repository.vanelsIn(board.id);
    ASSERT_TRUE(std::any_of(shownBefore.begin(), shownBefore.end(), [](const Vanel& v) { return v.slot == 0; }));

    actions.restoreHiddenVanels();

    // A fresh repository reads the result, so the checks below see what was written to the store
    // and not what the first one holds in memory.
    const VanelRepository reread(t.store);
    const Vanel kept = *reread.vanel(keepsSlot.id);
    const Vanel moved = *reread.vanel(lostSlot.id);
    EXPECT_TRUE(kept.isEnabled && moved.isEnabled);
    EXPECT_EQ(kept.revision, keepsSlot.revision + 1);
    // The moved vanel changes both its slot and its enabled flag, yet its revision may rise by one
    // step only, so both changes belong to a single update.
    EXPECT_EQ(moved.revision, lostSlot.revision + 1);
    EXPECT_EQ(kept.slot, 40);
    // insert() reports false in its second value when the slot is already in the set, which
    // exposes two vanels sharing a place.
    std::set<qint64> used;
    for (const Vanel& v : reread.vanelsIn(board.id))
        EXPECT_TRUE(used.insert(v.slot).second) << "two vanels in slot " << v.slot;
    EXPECT_FALSE(reread.vanel(other.id)->isEnabled) << "only the default board is restored";
    EXPECT_EQ(calls, (QStringList{QStringLiteral("reloadPanel"), QStringLiteral("refreshSettingsWindow"),
                                  QStringLiteral("rebuildMenu")}));
}

TEST_F(StatusMenuActionsTest, RestoringWithNothingHiddenWritesNothingAndOnlyRebuildsTheMenu)
{
    // Comparing the raw bytes also catches small rewrites, such as a raised revision.
    // Dereferencing the result requires that the store already has a "vanels" entry.
    const QByteArray before = *t.store.readBytes(QStringLiteral("vanels"));
    actions.restoreHiddenVanels();
    EXPECT_EQ(*t.store.readBytes(QStringLiteral("vanels")), before);
    EXPECT_EQ(calls, QStringList{QStringLiteral("rebuildMenu")});
}

TEST_F(StatusMenuActionsTest, SyncNowSyncsOnlyWhereSyncCanRunAndOtherwiseShowsTheSetUp)
{
    // The account decides first. Signed out, folder sync alone is enough, even while not unlocked.
    // Signed in, being unlocked is what counts, so the last row leads to the set-up although
    // folder sync is on.
    const struct {
        bool signedIn;
        bool folderSync;
        bool unlocked;
        const char* expected;
    } rows[] = {
        {false, true, false, "syncNow"},
        {false, false, true, "syncDevices"},
        {true, false, true, "syncNow"},
        {true, true, false, "syncDevices"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        // Passing nullopt signs out. Each row sets the account, the folder switch and the unlock
        // answer, so nothing carries over from the row before.
        repository.update(row.signedIn ? std::optional(Account{QStringLiteral("1"), QStringLiteral("a@b.example"),
                                                               QStringLiteral("token"), QDateTime::currentDateTimeUtc()})
                                       : std::nullopt);
        Settings settings = repository.settings();
        settings.iCloudSyncEnabled = row.folderSync;
        repository.update(settings);
        // The value is copied into the lambda because the hook stays installed after this round of
        // the loop has ended.
        actions.hooks.syncIsUnlocked = [unlocked = row.unlocked] { return unlocked; };
        calls.clear();
        actions.syncNowFromMenu();
        EXPECT_EQ(calls, QStringList{QString::fromLatin1(row.expected)});
    }
}

TEST_F(StatusMenuActionsTest, StatusPagesOpenOnlyForAServiceThatHasOne)
{
    // An empty page means that nothing may be opened. The raw value has to match exactly, so a
    // known service written with a capital is refused like an unknown one.
    const struct {
        QVariant value;
        QString page;
    } rows[] = {
        {QStringLiteral("claude"), QStringLiteral("https://status.anthropic.com/")},
        {QStringLiteral("gemini"), QStringLiteral("https://www.google.com/appsstatus/dashboard/")},
        {QStringLiteral("siri"), {}},
        {QStringLiteral("Claude"), {}},
        {QVariant(), {}},
    };
    for (const auto& row : rows) {
        // Cleared for each row, because the comparison covers the whole list of opened links.
        links.opened.clear();
        actions.openStatusPage(row.value);
        EXPECT_EQ(links.opened, row.page.isEmpty() ? std::vector<QUrl>{} : std::vector<QUrl>{QUrl(row.page)})
            << row.value.toString().toStdString();
    }
}

TEST_F(StatusMenuActionsTest, TheWebsiteLinkSaysWhichBuildSentTheVisitor)
{
    // Both builds lead to the same page; only the ref value tells them apart.
    EXPECT_TRUE(StatusMenuActions::websiteLink(false).toString().endsWith(QStringLiteral("/?ref=app-linux")));
    EXPECT_TRUE(StatusMenuActions::websiteLink(true).toString().endsWith(QStringLiteral("/?ref=app-linux-store")));
    actions.visitWebsite();
    EXPECT_EQ(links.opened, std::vector<QUrl>{StatusMenuActions::websiteLink(false)});
}

} // namespace
