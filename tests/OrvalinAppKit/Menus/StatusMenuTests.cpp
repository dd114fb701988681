/*
 * Fills a real QMenu from a set of sources and checks its titles, their order, and the state and
 * effect of its items. Repository, fakes and callbacks feed StatusMenu::populate(), and a
 * triggered item goes through StatusMenuActions back to the repository, a hook or a fake. What the
 * menu shows is fixed when it is filled, so after a change a test builds it again before looking.
 * Items are then looked up afresh by title, because a refill replaces them.
 */
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/StatusMenu.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Menus/TextSizeRow.h"
#include "OrvalinAppKit/Menus/UpdateChecking.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinUI/Text/TextScale.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "Platform/Fakes/FakeLoginItem.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/OrvalinAppKit/Menus/MenuServices.h"
#include "tests/OrvalinAppKit/Menus/MenuTitles.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"
#include "tests/Support/ViewRender.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

using namespace MenuTitles;

// An updater that can be present without being able to check, which is the case where its item is
// shown but disabled.
class StubUpdater final : public UpdateChecking {
public:
    bool can = false;
    bool canCheck() const override { return can; }
    void checkForUpdates() override {}
};

// The order of the members matters: permissions is built on trust and secureInput, and sources
// takes permissions along with the services of the MenuServices base. Changing a fake later, such
// as trust.trusted, shows up at the next build.
struct StatusMenuTest : ::testing::Test, MenuServices {
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    PermissionsManager permissions{true, trust, secureInput};
    StubUpdater updater;
    StatusMenuActions actions{actionServices()};
    std::optional<QString> newPrompts;
    // The default set has no updater and the event log off. The last entry reads newPrompts when
    // it is called, so a test can set the title later without building the sources again.
    StatusMenu::Sources sources{repository, recents, permissions, gate, loginItem, nullptr,
                                QStringLiteral("1.4"), QStringLiteral("57"), false,
                                [this] { return newPrompts; }};
    QMenu menu;
    QStringList opened;

    QStringList built(const StatusMenu::Sources& from)
    {
        // The StatusMenu is a temporary that is gone after this statement, while the filled menu
        // stays. Items triggered later in a test must therefore work without it.
        StatusMenu(from, actions).populate(menu);
        return titles(menu);
    }
    QStringList built() { return built(sources); }
    // Works on a copy of all settings and stores it whole, so fields the callback leaves alone
    // keep their values.
    void setSettings(const std::function<void(Settings&)>& change)
    {
        Settings settings = repository.settings();
        change(settings);
        repository.update(settings);
    }
};

TEST_F(StatusMenuTest, ADefaultStoreGivesTheWholeMenuInOrder)
{
    // The entire list is compared, so a new, dropped or moved item has to be reflected here.
    // Separators and the text size row have no title of their own and appear as marker strings.
    const QStringList expected{
        QStringLiteral("Orvalin is ready"),
        QStringLiteral("Version 1.4 (build 57)"),
        separator,
        QStringLiteral("Open Vanels"),
        QStringLiteral("Sync Now"),
        QStringLiteral("Send Prompts Right Away"),
        separator,
        QStringLiteral("Vanel Labels"),
        QStringLiteral("Show Preview on Hover"),
        QStringLiteral("Hide in Full Screen"),
        QStringLiteral("Peek Before Inserting"),
        QStringLiteral("Keep Flower Open"),
        QStringLiteral("Appearance"),
        textSizeRow,
        separator,
        QStringLiteral("Launch at Login"),
        QStringLiteral("Lock Button Position"),
        separator,
        QStringLiteral("Settings…"),
        separator,
        QStringLiteral("Sync Across All Devices and Platforms…"),
        QStringLiteral("Share Orvalin…"),
        QStringLiteral("Lock"),
        QStringLiteral("Rate Orvalin"),
        QStringLiteral("What's New"),
        QStringLiteral("Visit Website"),
        QStringLiteral("Language"),
        QStringLiteral("Welcome Guide"),
        QStringLiteral("Feature Request…"),
        QStringLiteral("Report a Bug…"),
        separator,
        QStringLiteral("Quit Orvalin"),
    };
    EXPECT_EQ(built(), expected);

    // The status and the version are lines to read, so neither can be chosen.
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Orvalin is ready"))->isEnabled());
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Version 1.4 (build 57)"))->isEnabled());
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Open Vanels"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space));
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Settings…"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Quit Orvalin"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The check marks mirror the defaults of an empty store, one that starts on and one that
    // starts off.
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Hide in Full Screen"))->isChecked(), true);
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Send Prompts Right Away"))->isChecked(), false);

    // Saves a picture of the menu to look at; nothing is compared with it.
    ViewRender::savePng(ViewRender::widget(menu, menu.sizeHint()), QStringLiteral("status-menu-default"));
}

TEST_F(StatusMenuTest, WithoutTheRightToTypeTheMenuSaysSoAndOffersTheGrant)
{
    trust.trusted = false;
    // The first six rows show that the grant gets a group of its own between the version and Open
    // Vanels.
    const QStringList head = built().mid(0, 6);
    EXPECT_EQ(head, (QStringList{QStringLiteral("Orvalin cannot type yet"), QStringLiteral("Version 1.4 (build 57)"),
                                 separator, QStringLiteral("Allow Orvalin to Type for You…"), separator,
                                 QStringLiteral("Open Vanels")}));
    QAction* grant = itemTitled(menu, QStringLiteral("Allow Orvalin to Type for You…"));
    EXPECT_FALSE(grant->isEnabled()) << "no handler yet";
    actions.hooks.grantAccessibility = [this] { opened.append(QStringLiteral("grant")); };
    // Whether an item is enabled is settled while the menu is filled, so the new handler takes
    // effect only after another build.
    built();
    itemTitled(menu, QStringLiteral("Allow Orvalin to Type for You…"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("grant")});
}

TEST_F(StatusMenuTest, ItemsWithAConditionAppearOnlyWhileItHolds)
{
    // Each row creates one condition, either in the fixture or in the copied sources. An empty
    // title in present or absent means there is nothing to check on that side.
    const struct {
        const char* name;
        std::function<void(StatusMenuTest&, StatusMenu::Sources&)> arrange;
        QString present;
        QString absent;
    } rows[] = {
        {"lock unavailable", [](StatusMenuTest& f, auto&) { f.check.available = false; }, {},
         QStringLiteral("Lock")},
        {"event log on", [](StatusMenuTest&, auto& s) { s.logEnabled = true; },
         QStringLiteral("Show a Sample Conflict"), {}},
        {"updater", [](StatusMenuTest& f, auto& s) { s.updates = &f.updater; }, QStringLiteral("Check for Updates…"),
         {}},
        {"new prompts", [](StatusMenuTest& f, auto&) { f.newPrompts = QStringLiteral("New Prompts in Legal…"); },
         QStringLiteral("New Prompts in Legal…"), {}},
        {"no version", [](StatusMenuTest&, auto& s) { s.version.clear(); s.build.clear(); },
         QStringLiteral("Version ? (build ?)"), QStringLiteral("Version 1.4 (build 57)")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row changes its own copy, so a switched-on log or a cleared version does not reach
        // the next row.
        StatusMenu::Sources changed = sources;
        row.arrange(*this, changed);
        const QStringList shown = built(changed);
        if (!row.present.isEmpty()) {
            EXPECT_TRUE(shown.contains(row.present)) << shown.join(u'|').toStdString();
        }
        if (!row.absent.isEmpty()) {
            EXPECT_FALSE(shown.contains(row.absent));
        }
        // These two live in the fixture and not in the copied sources, so they have to be put back
        // by hand.
        check.available = true;
        newPrompts.reset();
    }
    // The updater still answers false to canCheck(), so its item is present but cannot be chosen.
    StatusMenu::Sources withUpdater = sources;
    withUpdater.updates = &updater;
    built(withUpdater);
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Check for Updates…"))->isEnabled());
}

TEST_F(StatusMenuTest, ALockSwitchedOnThatCannotWorkHereSaysSoInPlaceOfItsSwitch)
{
    check.available = false;
    // The gate has a notice as long as the check is unavailable, even with the lock off. Its text
    // is kept here because the rows below change the availability.
    ASSERT_TRUE(gate.unavailableNotice());
    const QString notice = *gate.unavailableNotice();
    // The switch depends on availability alone, while the notice needs both an unavailable check
    // and a lock that is on. With the check unavailable and the lock off, neither line appears.
    const struct {
        const char* name;
        bool available;
        bool lockOn;
        bool switchShown;
        bool noticeShown;
    } rows[] = {
        {"available, off", true, false, true, false},
        {"available, on", true, true, true, false},
        {"unavailable, off", false, false, false, false},
        {"unavailable, on", false, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        check.available = row.available;
        // The lock is set in the repository directly, because its switch does nothing while the
        // check is unavailable.
        setSettings([&](Settings& settings) { settings.requireBiometricsForSettings = row.lockOn; });
        const QStringList shown = built();
        EXPECT_EQ(shown.contains(QStringLiteral("Lock")), row.switchShown);
        EXPECT_EQ(shown.contains(notice), row.noticeShown) << shown.join(u'|').toStdString();
        if (row.noticeShown) {
            EXPECT_FALSE(itemTitled(menu, notice)->isEnabled());
        }
    }
}

TEST_F(StatusMenuTest, ASignedInAccountGetsItsOwnSubmenu)
{
    // The address contains an ampersand on purpose: it has to show up in the title and not turn
    // into a shortcut marker.
    repository.update(std::optional(Account{QStringLiteral("7"), QStringLiteral("r&d@example.com"),
                                            QStringLiteral("token"), QDateTime::currentDateTimeUtc()}));
    const QStringList shown = built();
    // The account line directly follows the status and the version, at index 2, where the menu of
    // a signed-out user has its first separator.
    ASSERT_EQ(shown.mid(2, 2), (QStringList{QStringLiteral("Signed in as r&d@example.com"), separator}));
    QAction* account = itemTitled(menu, QStringLiteral("Signed in as r&d@example.com"));
    // Stops before the null pointer would be followed in the next check.
    ASSERT_NE(account->menu(), nullptr);
    EXPECT_EQ(titles(*account->menu()),
              (QStringList{QStringLiteral("Account Settings…"), separator, QStringLiteral("Sign Out")}));
}

TEST_F(StatusMenuTest, HiddenVanelsOfTheDefaultBoardGiveOneRestoreItem)
{
    // The wording depends on the number: no item for none, the name for one, and a count for
    // several.
    const struct {
        QStringList hiddenNames;
        QString title;
    } rows[] = {
        {{}, {}},
        {{QStringLiteral("Notes")}, QStringLiteral("Show Notes")},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("Show 3 Hidden Vanels")},
    };
    for (const auto& row : rows) {
        // A store for each row keeps the hidden vanels from adding up. With a shared one, the last
        // row would find four instead of three.
        TemporaryStore store;
        VanelRepository own(store.store);
        for (const QString& name : row.hiddenNames)
            storeVanel(own, {name, ActionType::insertTemplate, 100, false});
        // Every row also has a hidden vanel on another board. It must not count, so the first row
        // still expects no item at all.
        storeVanel(own, {QStringLiteral("Elsewhere"), ActionType::insertTemplate, 1, false,
                         own.createBoard(QStringLiteral("Other")).id});
        // Only the repository is replaced; the other services are still those of the fixture.
        StatusMenu::Sources ownSources{own,     recents, permissions, gate, loginItem, nullptr, QStringLiteral("1"),
                                       QStringLiteral("1"), false, {}};
        const QStringList shown = built(ownSources);
        const auto restore = std::find_if(shown.begin(), shown.end(),
                                          [](const QString& t) {
            // "Show Preview on Hover" begins with the same word and is always in the menu, so it
            // has to be left out of the search.
            return t.startsWith(QStringLiteral("Show ")) && t != QStringLiteral("Show Preview on Hover");
        });
        const QString found = restore == shown.end() ? QString() : *restore;
        EXPECT_EQ(found, row.title);
    }
}

TEST_F(StatusMenuTest, RecentlyUsedListsOnlyShownVanelsInTheirOrderAndCarriesTheirIds)
{
    // Without any recent run the submenu is missing altogether and not just empty.
    EXPECT_FALSE(built().contains(QStringLiteral("Recently Used")));

    const Vanel shown1 = storeVanel(repository, {QStringLiteral("First")});
    const Vanel off = storeVanel(repository, {QStringLiteral("Switched Off"), ActionType::insertTemplate, 101, false});
    const Vanel gone = storeVanel(repository, {QStringLiteral("Deleted"), ActionType::insertTemplate, 102, true,
                                               std::nullopt, std::nullopt, true});
    const Vanel shown2 = storeVanel(repository, {QStringLiteral("Second")});
    // Recorded from oldest to newest, so the list reads First, Switched Off, Deleted, an unknown
    // id, Second. Dropping the three that cannot be shown leaves First and Second in that order.
    for (const QUuid& id : {shown2.id, QUuid::createUuid(), gone.id, off.id, shown1.id})
        recents.record(id);

    built();
    QAction* recent = itemTitled(menu, QStringLiteral("Recently Used"));
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_EQ(titles(*recent->menu()), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    // The item carries the id as a QUuid and not as text, which is the form runRecent() accepts.
    EXPECT_EQ(recent->menu()->actions()[0]->data(), QVariant(shown1.id));

    // Even as the newest entry, the deleted vanel neither appears nor pushes out one of the two
    // shown.
    recents.record(gone.id);
    built();
    EXPECT_EQ(titles(*itemTitled(menu, QStringLiteral("Recently Used"))->menu()).size(), 2);
}

TEST_F(StatusMenuTest, WhileTheLockKeepsTheRingTheMenuNamesNoVanel)
{
    // Both names contain "Plan", so a single filter finds either of them wherever it turns up in
    // the menu.
    const Vanel recent = storeVanel(repository, {QStringLiteral("Secret Plan")});
    storeVanel(repository, {QStringLiteral("Hidden Plan"), ActionType::insertTemplate, 101, false});
    recents.record(recent.id);
    lockEverything(repository);

    // Builds the menu anew on each call and collects the top level first, then the Recently Used
    // submenu. The order of the expected names at the end follows from this.
    const auto named = [&] {
        QStringList all = built();
        if (QAction* item = itemTitled(menu, QStringLiteral("Recently Used")))
            all += titles(*item->menu());
        return all.filter(QStringLiteral("Plan"));
    };
    EXPECT_TRUE(named().isEmpty()) << named().join(u',').toStdString();
    // With the lock off a single hidden vanel is offered by its name. Here the count takes its
    // place, so the item stays usable without giving the name away.
    ASSERT_NE(itemTitled(menu, QStringLiteral("Show 1 Hidden Vanel")), nullptr);
    QAction* recentItem = itemTitled(menu, QStringLiteral("Recently Used"));
    ASSERT_NE(recentItem, nullptr);
    // The submenu stays as well, but its one entry asks for the unlock in place of the names.
    ASSERT_EQ(titles(*recentItem->menu()), QStringList{QStringLiteral("Unlock to Show…")});

    recentItem->menu()->actions().front()->trigger();
    ASSERT_EQ(check.reasons, QStringList{QStringLiteral("show your prompts")});
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::cancelled));
    EXPECT_TRUE(named().isEmpty()) << "a cancelled check shows nothing";

    // Looked up again because named() has refilled the menu since the first try.
    itemTitled(menu, QStringLiteral("Recently Used"))->menu()->actions().front()->trigger();
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::passed));
    // After a passed check both names are back, in the restore item and in the submenu.
    EXPECT_EQ(named(), (QStringList{QStringLiteral("Show Hidden Plan"), QStringLiteral("Secret Plan")}));
}

TEST_F(StatusMenuTest, ShowingHiddenVanelsAgainAsksTheOwnerLikeHidingThem)
{
    const Vanel hidden = storeVanel(repository, {QStringLiteral("Notes"), ActionType::insertTemplate, 100, false});
    lockEverything(repository);

    built();
    // Keeps its place in the menu while the lock is on; the owner is asked only when it is chosen.
    QAction* restore = itemTitled(menu, QStringLiteral("Show 1 Hidden Vanel"));
    ASSERT_NE(restore, nullptr);
    restore->trigger();
    ASSERT_EQ(check.reasons, QStringList{QStringLiteral("change your prompts")});
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::cancelled));
    // The stored vanel is checked as well as the question, because asking is worth nothing if the
    // change has already been made.
    EXPECT_FALSE(repository.vanel(hidden.id)->isEnabled) << "shown without the owner";

    built();
    // A cancelled check does not use up the item: after a rebuild it can be chosen again and asks
    // once more.
    itemTitled(menu, QStringLiteral("Show 1 Hidden Vanel"))->trigger();
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::passed));
    EXPECT_TRUE(repository.vanel(hidden.id)->isEnabled);
}

TEST_F(StatusMenuTest, AnAmpersandInANameIsShownAndNeverBecomesAShortcutKey)
{
    // Qt takes a single ampersand in an action's text as the mark of a shortcut letter. To appear
    // as "R&D" the text has to be "R&&D".
    const Vanel vanel = storeVanel(repository, {QStringLiteral("R&D")});
    recents.record(vanel.id);
    storeVanel(repository, {QStringLiteral("Q&A"), ActionType::insertTemplate, 100, false});
    // The three names reach the menu by different routes: a recent entry, the restore item and the
    // title supplied by newPrompts. Each route has to escape the ampersand itself or share a place
    // that does.
    newPrompts = QStringLiteral("New Prompts in Salt & Pepper…");
    built();

    const QAction* recent = itemTitled(menu, QStringLiteral("Recently Used"))->menu()->actions().front();
    const QAction* restore = itemTitled(menu, QStringLiteral("Show Q&A"));
    const QAction* packs = itemTitled(menu, QStringLiteral("New Prompts in Salt & Pepper…"));
    for (const QAction* action : {recent, restore, packs}) {
        ASSERT_NE(action, nullptr);
        // For an unescaped "R&D" mnemonic() would return Alt+D; for a doubled ampersand it returns
        // an empty sequence.
        EXPECT_TRUE(QKeySequence::mnemonic(action->text()).isEmpty()) << action->text().toStdString();
    }
    EXPECT_EQ(shownTitle(recent), QStringLiteral("R&D"));
}

TEST_F(StatusMenuTest, OpenVanelsShowsTheSummonKeys)
{
    // Option in a case's name stands for Alt here. Switching the shortcut off must leave the item
    // without any keys and not with the default ones.
    const std::pair<SummonShortcut, QKeySequence> rows[] = {
        {SummonShortcut::optionSpace, QKeySequence(Qt::ALT | Qt::Key_Space)},
        {SummonShortcut::controlOptionSpace, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Space)},
        {SummonShortcut::optionShiftSpace, QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Space)},
        {SummonShortcut::off, QKeySequence()},
    };
    for (const auto& [shortcut, keys] : rows) {
        setSettings([shortcut](Settings& s) { s.summonShortcut = shortcut; });
        built();
        EXPECT_EQ(itemTitled(menu, QStringLiteral("Open Vanels"))->shortcut(), keys) << rawValue(shortcut).toStdString();
    }
}

// The tray must not call the app ready, nor show a key, while the key opens nothing.
TEST_F(StatusMenuTest, ARefusedSummonKeyIsTheFirstLineAndLeavesOpenVanelsWithoutKeys)
{
    const QString refused =
        QStringLiteral("Alt+Space is taken by another program. Choose another shortcut in the settings.");
    // The callback below captures this variable by reference, so a later reset() is seen at the
    // next build without setting the callback again.
    std::optional<QString> problem = refused;
    sources.summonProblem = [&problem] { return problem; };
    setSettings([](Settings& s) { s.summonShortcut = SummonShortcut::optionSpace; });

    // The refused key takes the first line in both states. With the right to type it replaces the
    // ready line, so the version comes second; without it the missing right comes second, and
    // neither problem hides the other.
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "can type" : "cannot type yet");
        trust.trusted = trusted;
        const QStringList shown = built();
        // Makes sure there are enough rows before they are read by index.
        ASSERT_GE(shown.size(), 3);
        EXPECT_EQ(shown[0], refused);
        EXPECT_EQ(shown[1], trusted ? QStringLiteral("Version 1.4 (build 57)") : QStringLiteral("Orvalin cannot type yet"));
        EXPECT_FALSE(shown.contains(QStringLiteral("Orvalin is ready")));
        EXPECT_FALSE(itemTitled(menu, refused)->isEnabled());
        EXPECT_TRUE(itemTitled(menu, QStringLiteral("Open Vanels"))->shortcut().isEmpty());
    }

    // Once the key works again, so does the menu.
    trust.trusted = true;
    // The chosen shortcut was never changed, so its keys return to Open Vanels as soon as the
    // problem is gone.
    problem.reset();
    EXPECT_EQ(built().constFirst(), QStringLiteral("Orvalin is ready"));
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Open Vanels"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Space));
}

// Where the desktop binds the key itself, its settings line names the
// program's whole path: on the first line it would make the menu as wide as
// the screen, so the menu names the key and offers the line for copying.
TEST_F(StatusMenuTest, TheLineThatBindsTheKeyIsCopiedNotShown)
{
    const QString line = QStringLiteral("bindsym Mod1+space exec /opt/orvalin/usr/bin/orvalin --summon");
    const QString problem =
        QStringLiteral("This desktop binds shortcuts itself: add this line to its settings to open the flower with "
                       "Alt+Space:\n")
        + line;
    // The problem text contains the line as well, but a sentence is of no use in a settings file.
    // The binding therefore has a source of its own, which supplies just the line.
    sources.summonProblem = [&problem] { return std::optional(problem); };
    sources.summonBinding = [&line] { return std::optional(line); };
    setSettings([](Settings& s) { s.summonShortcut = SummonShortcut::optionSpace; });

    const QStringList shown = built();
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("To use Alt+Space, bind it in the desktop's settings"));
    EXPECT_EQ(shown[1], QStringLiteral("Copy the Bind Command"));
    // Searches all the titles, because the line would be just as wide in any other row.
    for (const QString& title : shown)
        EXPECT_FALSE(title.contains(QStringLiteral("--summon"))) << title.toStdString();
    // The explanation is there to be read; the row below it is the one that acts.
    EXPECT_FALSE(itemTitled(menu, shown[0])->isEnabled());

    QAction* copy = itemTitled(menu, shown[1]);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    // The clipboard gets the bare line, without the sentence that introduces it in the problem
    // text.
    EXPECT_EQ(clipboard.plainText(), line);
    ASSERT_EQ(clipboard.items().size(), 1);
}

// A StatusNotifierItem panel draws the menu from its description on the bus,
// where a row of widgets would be a blank line: the text size is a chooser.
TEST_F(StatusMenuTest, AMenuThePanelDrawsHoldsOnlyPlainItems)
{
    // Has to come before the menu is filled, since it decides whether the text size becomes a
    // widget or a submenu.
    StatusMenu::markDrawnByThePanel(menu);
    const QStringList shown = built();
    // A single widget action would already be a row the panel cannot draw, so every top-level
    // action is checked.
    for (const QAction* action : menu.actions())
        EXPECT_EQ(qobject_cast<const QWidgetAction*>(action), nullptr);
    // Separators are listed with their own marker, so an empty title here can only be a blank row.
    for (const QString& title : shown)
        EXPECT_FALSE(title.isEmpty()) << shown.join(u'|').toStdString();
    const QAction* size = itemTitled(menu, QStringLiteral("Text Size"));
    ASSERT_NE(size, nullptr);
    ASSERT_NE(size->menu(), nullptr);
    EXPECT_EQ(titles(*size->menu()),
              (QStringList{QStringLiteral("Small"), QStringLiteral("Standard"), QStringLiteral("Large"),
                           QStringLiteral("Larger")}));
    EXPECT_TRUE(itemTitled(*size->menu(), QStringLiteral("Standard"))->isChecked());

    // The submenu has to store the size just as the row of segments does in a menu drawn by Qt.
    itemTitled(*size->menu(), QStringLiteral("Large"))->trigger();
    EXPECT_EQ(repository.settings().textSize, TextSize::large);
}

TEST_F(StatusMenuTest, ChoosersCheckTheStoredValueAndCarryRawValues)
{
    // Both values differ from the first choice or the default, so a chooser that ignored the store
    // would be noticed.
    setSettings([](Settings& s) {
        s.appearance = AppAppearance::dark;
        s.vanelLabels = VanelLabels::textOnly;
    });
    built();
    // Returns each checked choice as its title and raw value, such as "Dark=dark". A result with
    // one entry proves both the right choice and that no other is checked.
    const auto checked = [this](const QString& chooser) {
        QStringList result;
        for (const QAction* choice : itemTitled(menu, chooser)->menu()->actions()) {
            if (choice->isChecked())
                result.append(shownTitle(choice) + u'=' + choice->data().toString());
        }
        return result;
    };
    EXPECT_EQ(titles(*itemTitled(menu, QStringLiteral("Appearance"))->menu()),
              (QStringList{QStringLiteral("Match System"), QStringLiteral("Light"), QStringLiteral("Dark")}));
    EXPECT_EQ(checked(QStringLiteral("Appearance")), QStringList{QStringLiteral("Dark=dark")});
    EXPECT_EQ(checked(QStringLiteral("Vanel Labels")), QStringList{QStringLiteral("Text Only=textOnly")});
    // Nothing follows the equals sign because this choice carries no code, which chooseLanguage()
    // takes as following the desktop.
    EXPECT_EQ(checked(QStringLiteral("Language")), QStringList{QStringLiteral("Match device=")});

    setSettings([](Settings& s) { s.language = QStringLiteral("de"); });
    built();
    EXPECT_EQ(checked(QStringLiteral("Language")), QStringList{QStringLiteral("Deutsch=de")});
    // One more than the supported languages, for the choice that matches the device.
    EXPECT_EQ(itemTitled(menu, QStringLiteral("Language"))->menu()->actions().size(),
              1 + AppLanguage::supported().size());

    // Choosing goes through the action with the item's value.
    itemTitled(*itemTitled(menu, QStringLiteral("Appearance"))->menu(), QStringLiteral("Light"))->trigger();
    // The title shown is "Light" but the handler accepts just the raw value "light", so this also
    // shows that the item passes on its data and not its text.
    EXPECT_EQ(repository.settings().appearance, AppAppearance::light);
}

TEST_F(StatusMenuTest, TheMenuIsBuiltAfreshEachTimeItOpens)
{
    StatusMenu statusMenu(sources, actions);
    // This StatusMenu is kept in a variable, unlike the temporary in built(), because it has to
    // answer each opening of the menu and the refill further down.
    statusMenu.keepFilled(menu);
    // Emitting the signal by hand fills the menu without opening a window.
    emit menu.aboutToShow();
    const qsizetype count = menu.actions().size();
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Keep Flower Open"))->isChecked());

    setSettings([](Settings& s) { s.keepsFlowerOpen = true; });
    loginItem.enabled = true;
    emit menu.aboutToShow();
    // The same number of actions shows that the old ones were removed before the new ones were
    // added.
    EXPECT_EQ(menu.actions().size(), count);
    EXPECT_TRUE(itemTitled(menu, QStringLiteral("Keep Flower Open"))->isChecked());
    EXPECT_TRUE(itemTitled(menu, QStringLiteral("Launch at Login"))->isChecked());

    // Choosing a switch refills the menu once the choice is over.
    actions.hooks.rebuildMenu = [&] { statusMenu.rebuildLater(menu); };
    itemTitled(menu, QStringLiteral("Keep Flower Open"))->trigger();
    QCoreApplication::sendPostedEvents();
    // Qt leaves objects waiting for deleteLater() alone in a plain sendPostedEvents() outside an
    // event loop, so they are asked for by type. Without this line the old submenus would still be
    // counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The item was on before the click, so an unchecked one shows that the refill read the newly
    // stored value.
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Keep Flower Open"))->isChecked());
    EXPECT_EQ(menu.actions().size(), count);
    // The three are Vanel Labels, Appearance and Language. Recently Used is missing because
    // nothing was run, and the text size is a row of widgets here.
    EXPECT_EQ(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 3) << "old submenus are let go";
}

TEST_F(StatusMenuTest, OpenersWithoutAHandlerAreDisabledAndWithOneCallIt)
{
    built();
    EXPECT_FALSE(itemTitled(menu, QStringLiteral("Settings…"))->isEnabled());
    // This item needs no hook, since the actions pass the link to the opener themselves.
    EXPECT_TRUE(itemTitled(menu, QStringLiteral("Visit Website"))->isEnabled());

    actions.hooks.openMainWindow = [this] { opened.append(QStringLiteral("settings")); };
    actions.hooks.quit = [this] { opened.append(QStringLiteral("quit")); };
    // The hooks were set after the first build, so the items have to be made again to become
    // enabled.
    built();
    itemTitled(menu, QStringLiteral("Settings…"))->trigger();
    itemTitled(menu, QStringLiteral("Quit Orvalin"))->trigger();
    itemTitled(menu, QStringLiteral("Visit Website"))->trigger();
    // The website visit is missing from this list because it goes to the link opener, where the
    // next check finds it.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("settings"), QStringLiteral("quit")}));
    EXPECT_EQ(links.opened.size(), 1u);
}

TEST_F(StatusMenuTest, TheTextSizeFollowsEveryTitleAndAPickRestylesTheOpenMenu)
{
    // Sizes are compared with the platform's own menu font, so the test does not depend on the
    // font of the machine it runs on.
    const double base = TextScale::designPoints(QApplication::font("QMenu"));
    setSettings([](Settings& s) { s.textSize = TextSize::larger; });
    built();
    // Gathers the distinct sizes in a menu. A set with a single value therefore means that every
    // title has that size; separators and the widget row are left out because they show no title.
    const auto titledFontSizes = [this](const QMenu& m) {
        std::set<double> sizes;
        for (const QAction* action : m.actions()) {
            if (!action->isSeparator() && !qobject_cast<const QWidgetAction*>(action))
                sizes.insert(TextScale::designPoints(action->font()));
        }
        return sizes;
    };
    EXPECT_EQ(titledFontSizes(menu), std::set<double>{base + 6});
    // Submenus are menus of their own, so the size has to reach them separately.
    EXPECT_EQ(titledFontSizes(*itemTitled(menu, QStringLiteral("Appearance"))->menu()), std::set<double>{base + 6});

    // The row is not an action itself: it is the default widget of a QWidgetAction, and the cast
    // gives null for any other kind of widget.
    TextSizeRow* row = nullptr;
    for (QAction* action : menu.actions()) {
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
            row = qobject_cast<TextSizeRow*>(widgetAction->defaultWidget());
    }
    ASSERT_NE(row, nullptr);
    // Segment 0 is the small size.
    row->pickSegment(0);
    EXPECT_EQ(repository.settings().textSize, TextSize::small);
    // There is no call to built() in between, so the menu already filled has gone from six points
    // above the base to one below it.
    EXPECT_EQ(titledFontSizes(menu), std::set<double>{base - 1});
}

} // namespace
