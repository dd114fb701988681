/*
 * Drives the usage part of the status menu from fake readings to finished menu items. A test
 * changes settings, feeds readings and statuses to the coordinator through pollWith, then calls
 * built, which fills the menu through StatusMenu and returns its titles. The expectations cover
 * the rows at the top, the AI Usage submenu and what triggering its items does. Settings and
 * readings last for the whole test, and items must be looked up again after each rebuild.
 */
#include "OrvalinAppKit/Menus/StatusMenu.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Menus/UsageMenuItems.h"
#include "OrvalinAppKit/Startup/AppearancePalette.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageMenuHeader.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/OrvalinAppKit/Menus/MenuServices.h"
#include "tests/OrvalinAppKit/Menus/MenuTitles.h"
#include "tests/OrvalinAppKit/Usage/FakeUsageReading.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

using namespace MenuTitles;
using Reading = UsageReading::Reading;
using Status = UsageReading::Status;
using Span = UsageWindow::Span;

// Half past midnight on 2026-01-01, UTC: the test clock's start.
const QDateTime resetAt = QDateTime::fromSecsSinceEpoch(1767225600 + 3 * 3600, Qt::UTC);

// The week is listed before the session on purpose, so a row that shows the session first must
// have ordered them itself.
const Reading claudeWindows =
    Reading::of({{Span::week, 10}, {Span::session, 42, resetAt}});

// Members are built in declaration order, after the MenuServices base. The coordinator takes the
// reader, model, scheduler and clock by name, the usage items take the coordinator and actions,
// and the status menu takes the usage items, so moving a member up past one it uses would hand
// over an object not yet constructed.
struct UsageMenuItemsTest : ::testing::Test, MenuServices {
    UsageMenuItemsTest()
    {
        // Expected times such as "3:00 AM" depend on this locale and on the UTC zone set next, not
        // on the machine. The default locale is global to the process, so the destructor puts the
        // C locale back for later tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        coordinator.setTimeZone(QTimeZone::utc());
        // With the model unavailable there is no Siri row unless a test asks for one.
        onDevice.available = false;
        changeSettings([](Settings& s) { s.usageMeterOn = true; });
    }
    ~UsageMenuItemsTest() override { QLocale::setDefault(QLocale::c()); }

    void changeSettings(const std::function<void(Settings&)>& change)
    {
        Settings settings = repository.settings();
        change(settings);
        repository.update(settings);
    }

    // Both maps are replaced, not merged, so statuses left out of a call are cleared. Callers
    // build the menu right afterwards, which relies on poll having taken the readings in by the
    // time it returns.
    void pollWith(std::map<AIService, Reading> readings, std::map<AIService, Status> statuses = {})
    {
        reader.readings = std::move(readings);
        reader.statuses = std::move(statuses);
        coordinator.poll();
    }

    // Fills the same menu each time. Tests compare titles from the very top after several calls,
    // so they rely on populate replacing the earlier items. The focus is the service whose row
    // should lead.
    QStringList built(std::optional<AIService> focus = std::nullopt)
    {
        statusMenu.populate(menu, focus);
        return titles(menu);
    }

    // Needs a menu filled by built first. The reference belongs to that build, so fetch it again
    // after the next one.
    QMenu& usageSubmenu()
    {
        QAction* item = itemTitled(menu, QStringLiteral("AI Usage"));
        EXPECT_NE(item, nullptr);
        return *item->menu();
    }

    ManualClock clock;
    ManualScheduler scheduler;
    FakeUsageReading reader;
    FakeOnDeviceModel onDevice;
    UsageCoordinator coordinator{repository, reader, onDevice, scheduler, appSettings, false, clock};
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    PermissionsManager permissions{true, trust, secureInput};
    StatusMenuActions actions{actionServices()};
    UsageMenuItems usage{{coordinator, repository, clock, false}, actions};
    StatusMenu statusMenu{{repository, recents, permissions, gate, loginItem, nullptr, QStringLiteral("1.4"),
                           QStringLiteral("57"), false, {}, &usage},
                          actions};
    QMenu menu;
    QStringList called;
};

// Claude and ChatGPT need a successful reading to get a row, Gemini and Copilot get one without,
// and Siri appears with the on-device model. A focused service leads even when its flower is kept
// out of the menu or it has no reading.
TEST_F(UsageMenuItemsTest, RowsComeFirstForTheServicesKeptInTheMenuThatHaveSomethingToShow)
{
    const struct {
        const char* name;
        std::map<AIService, Reading> readings;
        bool appleIntelligence;
        std::function<void(Settings&)> settings;
        std::optional<AIService> focus;
        QStringList rows;
    } cases[] = {
        {"nothing read yet", {}, false, {}, {}, {QStringLiteral("Gemini"), QStringLiteral("Copilot")}},
        {"both read, the model on",
         {{AIService::claude, claudeWindows}, {AIService::chatgpt, Reading::of({{Span::session, 5}})}},
         true, {}, {},
         {QStringLiteral("Claude"), QStringLiteral("ChatGPT"), QStringLiteral("Gemini"), QStringLiteral("Copilot"),
          QStringLiteral("Siri")}},
        {"failures show no row",
         {{AIService::claude, Reading::failed()}, {AIService::chatgpt, Reading::notSignedIn()}}, false, {}, {},
         {QStringLiteral("Gemini"), QStringLiteral("Copilot")}},
        {"flowers kept out of the menu",
         {{AIService::claude, claudeWindows}}, false,
         [](Settings& s) {
             s.usageFlowers[QStringLiteral("gemini")] = UsageFlower::standard(AIService::gemini);
             s.usageFlowers[QStringLiteral("gemini")].inMenu = false;
             s.usageFlowers[QStringLiteral("claude")] = UsageFlower::standard(AIService::claude);
             s.usageFlowers[QStringLiteral("claude")].inMenu = false;
         },
         {}, {QStringLiteral("Copilot")}},
        {"a focused service first, with or without a reading",
         {{AIService::claude, claudeWindows}}, false,
         [](Settings& s) {
             s.usageFlowers[QStringLiteral("chatgpt")] = UsageFlower::standard(AIService::chatgpt);
             s.usageFlowers[QStringLiteral("chatgpt")].inMenu = false;
         },
         AIService::chatgpt,
         {QStringLiteral("ChatGPT"), QStringLiteral("Claude"), QStringLiteral("Gemini"), QStringLiteral("Copilot")}},
        {"a focused service is not shown twice", {{AIService::claude, claudeWindows}}, false, {}, AIService::copilot,
         {QStringLiteral("Copilot"), QStringLiteral("Claude"), QStringLiteral("Gemini")}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The cases share one fixture, so flowers set by an earlier case are cleared before this
        // case's change is applied. An empty function means default settings.
        changeSettings([&](Settings& s) {
            s.usageFlowers.clear();
            if (row.settings)
                row.settings(s);
        });
        onDevice.available = row.appleIntelligence;
        // The failures case follows one where both services were read, so it also shows that a
        // failed or signed-out reading takes the earlier row away.
        pollWith(row.readings);
        const QStringList shown = built(row.focus);
        // A usage row's title is written in brackets, which tells it from a plain item. For Gemini
        // and Copilot the list becomes [Gemini], [Copilot], a separator and the ready line.
        QStringList expected;
        for (const QString& service : row.rows)
            expected.append(u'[' + service + u']');
        expected.append(separator);
        expected.append(QStringLiteral("Orvalin is ready"));
        // Compares just the start of the menu, as the usual items follow the ready line.
        EXPECT_EQ(shown.mid(0, expected.size()), expected);
    }
}

TEST_F(UsageMenuItemsTest, WithTheMeterOffThereAreNoRowsButTheSubmenuStays)
{
    pollWith({{AIService::claude, claudeWindows}});
    // The reading was taken while the meter was on, and Claude is also the focus, yet neither may
    // bring a row back.
    changeSettings([](Settings& s) { s.usageMeterOn = false; });
    const QStringList shown = built(AIService::claude);
    EXPECT_EQ(shown.front(), QStringLiteral("Orvalin is ready"));
    // Taking two titles from the index of the first checks that the submenu sits directly below
    // that item.
    EXPECT_EQ(shown.mid(shown.indexOf(QStringLiteral("Open Vanels")), 2),
              (QStringList{QStringLiteral("Open Vanels"), QStringLiteral("AI Usage")}));
    EXPECT_EQ(titles(usageSubmenu()).back(), QStringLiteral("Show My AI Usage…"));
    // Without a line, a service's item only names its status.
    EXPECT_EQ(titles(usageSubmenu()).front(), QStringLiteral("Claude: Status unknown"));

    changeSettings([](Settings& s) { s.usageMeterOn = true; });
    built();
    // The last item follows the meter: an offer to show usage while it is off, the settings once
    // it is on.
    EXPECT_EQ(titles(usageSubmenu()).back(), QStringLiteral("AI Usage Settings…"));
}

TEST_F(UsageMenuItemsTest, ARowShowsTheServicesWindowsSessionFirstWithItsStatus)
{
    // The status carries no text of its own, so the row has to supply "Slow replies" for degraded.
    pollWith({{AIService::claude, claudeWindows}}, {{AIService::claude, {ServiceStatus::degraded, {}, false}}});
    built();
    auto* row = qobject_cast<QWidgetAction*>(itemTitled(menu, QStringLiteral("[Claude]")));
    ASSERT_NE(row, nullptr);
    auto* header = qobject_cast<UsageMenuHeader*>(row->defaultWidget());
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->cards().size(), 2u);
    EXPECT_EQ(header->cards()[0]->window().span, Span::session);
    EXPECT_EQ(header->cards()[1]->window().span, Span::week);
    // Counting down is the default here, since the fixture leaves that setting alone. It is
    // switched off below to check the other direction.
    EXPECT_TRUE(header->cards()[0]->countsDown());
    const auto labels = header->findChildren<QLabel*>();
    const bool showsStatus = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text() == QStringLiteral("Slow replies");
    });
    EXPECT_TRUE(showsStatus);
    EXPECT_NE(header->findChild<QLabel*>(QStringLiteral("statusDot")), nullptr) << "degraded gives a dot";

    changeSettings([](Settings& s) { s.usageCountsDown = false; });
    built();
    // The rebuild made new rows, so the header is looked up again instead of reusing the earlier
    // pointer.
    header = qobject_cast<UsageMenuHeader*>(
        qobject_cast<QWidgetAction*>(itemTitled(menu, QStringLiteral("[Claude]")))->defaultWidget());
    EXPECT_FALSE(header->cards()[0]->countsDown());
    // A service without windows shows no bars.
    auto* gemini = qobject_cast<UsageMenuHeader*>(
        qobject_cast<QWidgetAction*>(itemTitled(menu, QStringLiteral("[Gemini]")))->defaultWidget());
    EXPECT_TRUE(gemini->cards().empty());
    EXPECT_NE(gemini->bloomView(), nullptr);
}

TEST_F(UsageMenuItemsTest, ClaudeWithoutASignInIsASignInItemWithItsFlower)
{
    // Signed-out Claude differs from signed-out ChatGPT, which gets no row: a sign-in item takes
    // the first place in the menu.
    pollWith({{AIService::claude, Reading::notSignedIn()}});
    built();
    QAction* signIn = menu.actions().front();
    EXPECT_EQ(shownTitle(signIn), QStringLiteral("Sign in to Claude to see usage"));
    EXPECT_FALSE(signIn->icon().isNull());
    EXPECT_FALSE(signIn->isEnabled()) << "no sign-in handler yet";

    actions.hooks.signInToClaude = [this] { called.append(QStringLiteral("sign in")); };
    // Building again after the hook is set gives an item that can be triggered, where the earlier
    // one was disabled.
    built();
    menu.actions().front()->trigger();
    EXPECT_EQ(called, QStringList{QStringLiteral("sign in")});
}

TEST_F(UsageMenuItemsTest, EachWebServiceHasAStatusItemThatOpensItsPageOrItsSignIn)
{
    actions.hooks.signInToClaude = [this] { called.append(QStringLiteral("claude sign in")); };
    actions.hooks.openUsageSettings = [this] { called.append(QStringLiteral("usage settings")); };
    // Each service takes a different path: Claude is up with a reading, ChatGPT is degraded with
    // its own text and signed out, Gemini has no status at all, and Copilot is down without text.
    pollWith({{AIService::claude, claudeWindows}, {AIService::chatgpt, Reading::notSignedIn()}},
             {{AIService::claude, {ServiceStatus::up, {}, false}},
              {AIService::chatgpt, {ServiceStatus::degraded, QStringLiteral("Elevated errors & timeouts"), false}},
              {AIService::copilot, {ServiceStatus::down, {}, false}}});
    built();
    QMenu& submenu = usageSubmenu();
    // The locale's time may hold a narrow space before the marker.
    EXPECT_EQ(titles(submenu).replaceInStrings(QChar(0x202f), QStringLiteral(" ")),
              (QStringList{QStringLiteral("Claude: Working. 42% used, resets 3:00 AM"),
                           QStringLiteral("ChatGPT: Elevated errors & timeouts. Sign in to your ChatGPT account to "
                                          "see your usage."),
                           QStringLiteral("Gemini: Status unknown"), QStringLiteral("Copilot: Offline"), separator,
                           QStringLiteral("AI Usage Settings…")}))
        << titles(submenu).join(u'|').toStdString();
    const QStringList values{QStringLiteral("claude"), QStringLiteral("chatgpt"), QStringLiteral("gemini"),
                             QStringLiteral("copilot")};
    // The four services come first in the submenu, so the same index works for the values and the
    // actions. The separator and settings item after them are left out.
    for (int i = 0; i < values.size(); ++i) {
        QAction* item = submenu.actions()[i];
        EXPECT_EQ(item->data().toString(), values[i]);
        EXPECT_FALSE(item->icon().isNull());
        EXPECT_TRUE(item->isEnabled());
        // Qt reads a single ampersand in an action's text as a shortcut marker, so the one in
        // "errors & timeouts" has to be doubled in the item while the shown title keeps one.
        EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty());
    }

    for (int i = 0; i < 4; ++i)
        submenu.actions()[i]->trigger();
    // Of the four triggers just ChatGPT's reaches a hook, because it is signed out. Claude has a
    // reading, so it opens its status page like Gemini and Copilot, in menu order.
    EXPECT_EQ(called, QStringList{QStringLiteral("usage settings")}) << "ChatGPT wants its sign-in";
    EXPECT_EQ(links.opened, (std::vector<QUrl>{*statusPage(AIService::claude), *statusPage(AIService::gemini),
                                               *statusPage(AIService::copilot)}));

    // Once Claude is signed out, the same first item leads to its own sign-in hook and not to the
    // usage settings.
    pollWith({{AIService::claude, Reading::notSignedIn()}});
    built();
    usageSubmenu().actions().front()->trigger();
    EXPECT_EQ(called.back(), QStringLiteral("claude sign in"));
}

TEST_F(UsageMenuItemsTest, TheMenuWithItsRowsAndTheSubmenuAreDrawnInLightAndDark)
{
    onDevice.available = true;
    pollWith({{AIService::claude, claudeWindows}, {AIService::chatgpt, Reading::of({{Span::session, 88, resetAt}})}},
             {{AIService::claude, {ServiceStatus::up, {}, false}},
              {AIService::chatgpt, {ServiceStatus::down, QStringLiteral("Partial outage"), false}}});
    for (const AppAppearance look : {AppAppearance::light, AppAppearance::dark}) {
        // The look is applied before the menu is filled, so that icons and rows are made under it.
        // A fresh menu for each look keeps anything from the light one out of the dark picture.
        AppearancePalette::apply(look);
        QMenu shown;
        statusMenu.populate(shown);
        const QImage image = ViewRender::widget(shown, shown.sizeHint());
        EXPECT_GT(ViewRender::coveredPixels(image), 0);
        EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("status-menu-usage-") + rawValue(look)).isEmpty());
        QMenu& submenu = *itemTitled(shown, QStringLiteral("AI Usage"))->menu();
        ViewRender::savePng(ViewRender::widget(submenu, submenu.sizeHint()),
                            QStringLiteral("status-menu-ai-usage-") + rawValue(look));
    }
    // The palette outlives this test, so it goes back to the system look for the tests that
    // follow.
    AppearancePalette::apply(AppAppearance::system);
}

} // namespace
