/*
 * Pins down PreferencesModel on its own, without views: the values it starts with, its closures,
 * how tabs and their inner pages close, how titles map to tabs, and how writes are announced. The
 * announcement order carries the most weight, since `objectWillChange` is sent while the old value
 * can still be read and `changed` is counted once per write as well. Tests that count notices
 * create their QSignalSpy after the preparation, so that only the step under test is counted.
 */
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include "OrvalinUI/Account/AccountModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

struct PreferencesModelTest : ::testing::Test {
    // The arguments are, in order, the button diameter, the opacity, the fallback, launch at
    // login, the vanels and the accessibility trust; the first test reads them back one by one.
    PreferencesModel model{52, 0.8, SelectionFallback::useClipboard, true, {vanelNamed("Fix grammar")}, false};

    // Static because `model`'s initialiser above calls it while the fixture is still being built.
    // Each call makes a new id, so two vanels of the same name are still distinct.
    static Vanel vanelNamed(const char* name)
    {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.name = QString::fromUtf8(name);
        return vanel;
    }
};

TEST_F(PreferencesModelTest, ANewModelTakesItsArgumentsAndOpensOnTheVanelsTab)
{
    EXPECT_EQ(model.buttonDiameter(), 52);
    EXPECT_EQ(model.opacity(), 0.8);
    EXPECT_EQ(model.fallback(), SelectionFallback::useClipboard);
    EXPECT_TRUE(model.launchAtLogin());
    ASSERT_EQ(model.vanels().size(), 1u);
    EXPECT_EQ(model.vanels().front().name, QStringLiteral("Fix grammar"));
    EXPECT_FALSE(model.isAccessibilityTrusted());

    // From here on come values that no argument supplies, so a changed default in the model shows
    // up in this list.
    EXPECT_EQ(model.tab(), Tab::vanels);
    EXPECT_FALSE(model.lockPageOpen());
    EXPECT_FALSE(model.aiPage());
    EXPECT_EQ(model.clipboardLimit(), 5);
    EXPECT_EQ(model.biometryName(), QStringLiteral("your password"));
    EXPECT_TRUE(model.usageMeterAvailable());
    EXPECT_FALSE(model.usageMeterOn());
    EXPECT_TRUE(model.usageCountsDown());
    EXPECT_EQ(model.usageFlowerServices(),
              (std::vector<AIService>{AIService::claude, AIService::chatgpt, AIService::gemini, AIService::copilot}));
    EXPECT_EQ(model.vanelLabels(), VanelLabels::iconAndText);
    EXPECT_EQ(model.bloom(), Bloom::default_);
    EXPECT_EQ(model.lockAfter(), LockDelay::afterFiveMinutes);
    EXPECT_EQ(model.lockCoverage(), (LockCoverage{false, true, true}));
    EXPECT_TRUE(model.menuBarIcon());
    EXPECT_TRUE(model.floatingButton());
    EXPECT_TRUE(model.showsPreviewOnHover());
    EXPECT_TRUE(model.hideFlowerInFullScreen());
    EXPECT_EQ(model.usageMainService(), AIService::claude);
    EXPECT_EQ(model.usageMeterSpan(), UsageWindow::Span::session);
    EXPECT_EQ(model.permissionCopy(), PermissionCopy::accessibility());
    EXPECT_EQ(model.permissionCopy().title, QStringLiteral("Accessibility access needed"));
    EXPECT_EQ(model.account().step(), SignInStep::email());
}

TEST_F(PreferencesModelTest, ClosuresThatNoControllerSetDoNothing)
{
    // Callers may call any of these closures without first asking whether one was set. An empty
    // std::function would throw std::bad_function_call, so on a new model each must already hold
    // something callable. The spy covers the second half of the rule: a default must not touch the
    // model either, so no notice may be sent.
    QSignalSpy notified(&model, &PreferencesModel::objectWillChange);
    const Board board;
    const Vanel vanel;
    model.onAddApp();
    model.onChooseApp(board);
    model.onRenameBoard(board, QStringLiteral("Mail"));
    model.onDeleteBoard(board);
    model.onSetShowsOnly(board, true);
    model.onSetReach(board, AppReach::only);
    model.onAddAppVanel(board);
    model.onExport();
    model.onImport();
    model.onExportMarkdown();
    model.onAddToClaude();
    model.onAddToCursor();
    model.onAddToVSCode();
    model.onCopyCodexCommand();
    model.onCopyMCPSetup();
    model.onOpenKeyPage(AIProvider::openai);
    model.onSaveAIKey(QStringLiteral("key"));
    model.onRemoveAIKey();
    model.onSaveKey(AIProvider::gemini, QStringLiteral("key"));
    model.onRemoveKey(AIProvider::gemini);
    model.onLoadModels(AIProvider::anthropic);
    model.onImportMarkdown();
    model.onImportPrompts();
    model.onSetLanguage(QStringLiteral("de"));
    model.onSignInAI(AIService::claude);
    model.onSyncDevices();
    model.onWelcomeGuide();
    model.onSignOutAI(AIService::chatgpt);
    model.onCopyClipboardItem(QStringLiteral("copied"));
    model.onRemoveClipboardItem(QStringLiteral("copied"));
    model.onClearClipboard();
    model.onChange();
    model.onToggleVanel(vanel);
    model.onShareVanel(vanel);
    model.onGrantAccessibility();
    model.onSubscribePack(PackSummary());
    model.onUnsubscribePack(PackSummary());
    model.onRefreshPacks();
    model.onContentHeightDelta(12);
    model.onEditVanel(vanel);
    model.onArrange({QUuid::createUuid()});
    model.onAddVanel();
    model.onAddWorkflow();
    model.onWhatsNew();
    model.onVisitWebsite();
    model.onRate();
    model.onShare(nullptr);
    model.onReportBug();
    model.onFeatureRequest();
    EXPECT_EQ(notified.count(), 0);
}

// Choosing another tab closes the Lock page and the AI service page, each
// with its own notice; choosing the tab already shown keeps both.
TEST_F(PreferencesModelTest, OnlyAnotherTabClosesTheLockPageAndTheServicePage)
{
    // `notices` counts what setTab alone sends. Staying on general gives 1, for the tab itself,
    // which is announced although it is the same. Going from general to ai gives 3: the tab, the
    // Lock page and the service page. The last two cases show that both pages close whichever tabs
    // are involved.
    const struct {
        Tab from;
        Tab to;
        bool lockPageOpen;
        std::optional<QString> aiPage;
        int notices;
    } cases[] = {
        {Tab::general, Tab::general, true, QStringLiteral("claude"), 1},
        {Tab::ai, Tab::ai, true, QStringLiteral("claude"), 1},
        {Tab::general, Tab::ai, false, std::nullopt, 3},
        {Tab::ai, Tab::packs, false, std::nullopt, 3},
        {Tab::vanels, Tab::workflows, false, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        // The order matters: the tab is set first, because changing it afterwards would close the
        // two pages that are opened next.
        model.setTab(c.from);
        model.setLockPageOpen(true);
        model.setAiPage(QStringLiteral("claude"));
        // Created after the three writes above, so their notices are not counted.
        QSignalSpy notified(&model, &PreferencesModel::objectWillChange);

        model.setTab(c.to);

        const QString label = rawValue(c.from) + u'>' + rawValue(c.to);
        EXPECT_EQ(model.tab(), c.to) << qPrintable(label);
        EXPECT_EQ(model.lockPageOpen(), c.lockPageOpen) << qPrintable(label);
        EXPECT_EQ(model.aiPage(), c.aiPage) << qPrintable(label);
        EXPECT_EQ(notified.count(), c.notices) << qPrintable(label);
    }
}

TEST_F(PreferencesModelTest, LeavingAndComingBackShowsTheTabPageItself)
{
    model.setTab(Tab::general);
    model.setLockPageOpen(true);
    model.setTab(Tab::ai);
    model.setAiPage(QStringLiteral("chatgpt"));
    model.setTab(Tab::general);
    // The Lock page was already closed by leaving General, and coming back does not open it again.
    EXPECT_FALSE(model.lockPageOpen());
    model.setTab(Tab::ai);
    EXPECT_FALSE(model.aiPage()) << "the AI tab's main list, not the service page left before";
}

TEST_F(PreferencesModelTest, ATabIsNamedByItsExactTitle)
{
    // The match is exact in case and spaces: "AI" is found, while "ai", "Vanels " and " AI" are
    // not. "Lock" names a page inside a tab and not a tab, and empty text gives nothing rather
    // than a first or default tab.
    const struct {
        const char* text;
        std::optional<Tab> tab;
    } cases[] = {
        {"General", Tab::general}, {"AI", Tab::ai},         {"Vanels", Tab::vanels},       {"Workflows", Tab::workflows},
        {"Packs", Tab::packs},     {"Apps", Tab::apps},     {"Clipboard", Tab::clipboard}, {"Design", Tab::design},
        {"general", std::nullopt}, {"ai", std::nullopt},    {"Vanels ", std::nullopt},     {" AI", std::nullopt},
        {"Lock", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enumFromRaw<Tab>(QString::fromUtf8(c.text)), c.tab) << c.text;

    std::vector<QString> titles;
    // Walks the cases in declared order, so this fixes the order of the tabs as well as their
    // titles.
    for (const Tab tab : allCases<Tab>())
        titles.push_back(PreferencesModel::title(tab));
    EXPECT_EQ(titles, (std::vector<QString>{"Vanels", "Workflows", "Packs", "Apps", "Clipboard", "Design", "AI",
                                            "General"}));
}

TEST_F(PreferencesModelTest, AServiceWithoutAStoredFlowerUsesItsStandardOne)
{
    // Two fields are changed, so the stored flower cannot be mistaken for the standard one.
    // Flowers are stored under the service's raw name, here "chatgpt".
    UsageFlower off = UsageFlower::standard(AIService::chatgpt);
    off.on = false;
    off.kind = FlowerKind::tulip;
    model.setUsageFlowers({{QStringLiteral("chatgpt"), off}});

    // Being off does not count as being absent. Only gemini, which has no entry in the map, falls
    // back to its standard flower.
    EXPECT_EQ(model.usageFlower(AIService::chatgpt), off) << "as stored, also when switched off";
    EXPECT_EQ(model.usageFlower(AIService::gemini), UsageFlower::standard(AIService::gemini));
}

TEST_F(PreferencesModelTest, UsageRowsAreEqualOnlyWhenEveryFieldIs)
{
    const PreferencesModel::UsageRow row{QStringLiteral("claude"), QStringLiteral("Claude"), ServiceStatus::up,
                                         QStringLiteral("Up"), QStringLiteral("40% of the session used")};
    // Each variant differs from `row` in a single field, so an equality that left out the line or
    // the status would fail on exactly one of them.
    PreferencesModel::UsageRow otherLine = row;
    otherLine.line = QStringLiteral("41% of the session used");
    PreferencesModel::UsageRow otherStatus = row;
    otherStatus.status = ServiceStatus::degraded;

    EXPECT_EQ(row, PreferencesModel::UsageRow(row));
    EXPECT_NE(row, otherLine);
    EXPECT_NE(row, otherStatus);
}

// Views redraw on every write, so a write of the value already held must
// still be announced, and announced before the value is stored.
TEST_F(PreferencesModelTest, EveryWriteAnnouncesItselfBeforeTheValueChanges)
{
    model.setClipboardItems({QStringLiteral("one"), QStringLiteral("two")});
    std::vector<QStringList> seenBefore;
    // Reads the model from inside the signal, which shows what a listener sees at that moment. The
    // first write repeats one, two and the second brings three; both times the listener still
    // finds one, two, because the new value is stored only after the signal. Were it stored first,
    // the second entry would be three.
    QObject::connect(&model, &PreferencesModel::objectWillChange, &model,
                     [&] { seenBefore.push_back(model.clipboardItems()); });
    QSignalSpy changed(&model, &PreferencesModel::changed);

    model.setClipboardItems({QStringLiteral("one"), QStringLiteral("two")});
    model.setClipboardItems({QStringLiteral("three")});

    EXPECT_EQ(seenBefore, (std::vector<QStringList>{{"one", "two"}, {"one", "two"}}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model.clipboardItems(), QStringList{QStringLiteral("three")});
}

TEST_F(PreferencesModelTest, TheControllersAccountModelReplacesTheModelsOwn)
{
    AccountModel coordinators;
    coordinators.setSignedInAs(QStringLiteral("ada@example.com"));
    // Made after the sign-in above, so the single notice expected below comes from setAccount.
    QSignalSpy notified(&model, &PreferencesModel::objectWillChange);

    model.setAccount(coordinators);

    // Compares addresses, not contents: the model refers to the caller's object and does not copy
    // it. The object here lives on the test's stack, so it remains the caller's to keep alive
    // while the model uses it.
    EXPECT_EQ(&model.account(), &coordinators);
    EXPECT_EQ(model.account().signedInAs(), QStringLiteral("ada@example.com"));
    EXPECT_EQ(notified.count(), 1);
}

} // namespace
