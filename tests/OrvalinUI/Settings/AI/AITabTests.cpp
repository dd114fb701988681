/*
 * Drives the AI settings through their widgets: a test changes the PreferencesModel or clicks in a
 * PreferencesView kept off the screen, lets the events run with settle(), and then finds widgets
 * by object name to compare what they show. Since the page is rebuilt on changes, a widget pointer
 * taken before a change must not be used after the next settle(); the tests look it up again. What
 * happens outside the window, such as storing a key or signing in, is played by callbacks that
 * record the call and by setters that report the result. The language test builds its own view,
 * because the language has to be in place first.
 */
#include "OrvalinUI/Settings/AI/AITab.h"

#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "OrvalinUI/Settings/AI/AIServicePage.h"
#include "OrvalinUI/Settings/AI/AITabState.h"
#include "OrvalinUI/Settings/AI/AskAISection.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

// The AI page inside the settings window's view, rebuilt as the window
// rebuilds it: on every change of the model and of the working copy.
struct AITabTest : ::testing::Test {
    // The attribute must be set before show(): the view is then laid out and counts as shown to Qt
    // without a window appearing. The fixed size keeps positions for clicks the same from run to
    // run.
    AITabTest()
    {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(640, 900);
        view.setPage(Tab::ai, AITab::maker());
        view.show();
    }

    // The tab fills its working copy from the model when first shown.
    void showTab()
    {
        model.setTab(Tab::ai);
        settle();
    }

    // Lets a rebuild finish. processEvents() does not carry out deleteLater() when called outside
    // a running event loop, so the deferred deletions are sent by hand; otherwise widgets of the
    // old page could linger and be found beside the new ones. Several rounds are run because
    // handling one event can post another.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The visible widgets of that name on the page.
    template <class W = QWidget>
    QList<W*> shown(const char* name) const
    {
        QList<W*> found;
        // Searches all levels below the page, so a name used in several rows gives one widget for
        // each row.
        for (W* widget : view.page()->findChildren<W*>(QString::fromLatin1(name))) {
            // Asks whether the widget would be seen if the page were, so a hidden parent in
            // between rules it out while the state of the window itself does not matter.
            if (widget->isVisibleTo(view.page()))
                found.append(widget);
        }
        return found;
    }

    // Null stands for none and also for two or more. A non-null result therefore proves there is
    // exactly one, but a null result alone does not prove there is none.
    template <class W = QWidget>
    W* one(const char* name) const
    {
        const auto found = shown<W>(name);
        return found.size() == 1 ? found.front() : nullptr;
    }

    QStringList labels(const char* name) const
    {
        QStringList texts;
        for (QLabel* label : shown<QLabel>(name))
            texts << label->text();
        return texts;
    }

    // Reads the "title" property of the row and not a label, so a row without that property shows
    // up as an empty string. The comparisons with these lists check the order as well.
    QStringList rowTitles(const char* name = "aiRow") const
    {
        QStringList titles;
        for (QWidget* row : shown(name))
            titles << row->property("title").toString();
        return titles;
    }

    // Goes to the page through the model, without a click on a row. The tab comes first because
    // showing it is what fills the working copy.
    void open(AIService service)
    {
        if (model.tab() != Tab::ai)
            showTab();
        model.setAiPage(rawValue(service));
        settle();
    }

    // The view is built on this model, so the model is declared before it and outlives it.
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    PreferencesView view{model};
};

TEST_F(AITabTest, ThePanelPreviewShowsTheAppsFlowerAndTheFlowersThatAreOn)
{
    showTab();
    UsageBloomView* app = one<UsageBloomView>("appFlower");
    ASSERT_TRUE(app);
    // No bloom was set, so the preview shows the default one.
    EXPECT_EQ(app->bloom(), Bloom::default_.showcase());
    // No usage was read, so the percentages here and below are samples: 39 for the app's flower,
    // 24 for ChatGPT's.
    EXPECT_EQ(app->percentUsed(), 39);
    QStringList services;
    for (UsageBloomView* flower : shown<UsageBloomView>("serviceFlower")) {
        services << flower->property("service").toString();
        EXPECT_EQ(flower->percentUsed(), 24);
    }
    // Claude is missing because it is the main service and the app's own flower stands for it; of
    // the others only ChatGPT's flower is on from the start.
    EXPECT_EQ(services, QStringList{QStringLiteral("chatgpt")});
    EXPECT_EQ(labels("panelCaption"), QStringList{QStringLiteral("Your panel")});
    EXPECT_EQ(rowTitles(), (QStringList{AITab::showsUsageFor(QStringLiteral("Cherry blossom")),
                                        QStringLiteral("Count"), QStringLiteral("Same on all my devices")}));
}

TEST_F(AITabTest, WithoutTheMeterThereIsNoPreviewNorUsageInTheDetailLines)
{
    showTab();
    // Changed after the tab is shown, so the page has to drop the preview and the meter card while
    // open.
    model.setUsageMeterAvailable(false);
    settle();
    EXPECT_TRUE(shown("panelPreview").isEmpty());
    EXPECT_TRUE(shown("meterCard").isEmpty());
    const QStringList details = labels("serviceDetail");
    // Stops here on a wrong count, since the next line reads the fourth entry.
    ASSERT_EQ(details.size(), 4);
    // Copilot offers nothing but its status, so without the meter its line is empty.
    EXPECT_EQ(details[3], QString());
    for (const QString& detail : details)
        EXPECT_FALSE(detail.contains(QStringLiteral("Usage")) || detail.contains(QStringLiteral("Status")));
}

TEST_F(AITabTest, AServiceRowOpensItsPageAndShowsTheSetUpMark)
{
    // Reported before the tab is first shown; it marks Claude, the first row, and must leave the
    // second without a mark.
    model.setMcpAdded({QStringLiteral("claude")});
    showTab();
    const QList<QWidget*> rows = shown("serviceRow");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[0]->findChild<QLabel*>(QStringLiteral("setUpMark")));
    EXPECT_FALSE(rows[1]->findChild<QLabel*>(QStringLiteral("setUpMark")));
    // A real click, 30 pixels in from the right edge and halfway down, so the row has to answer
    // away from where its content starts.
    QTest::mouseClick(rows[2], Qt::LeftButton, {}, QPoint(rows[2]->width() - 30, rows[2]->height() / 2));
    EXPECT_EQ(model.aiPage(), QStringLiteral("gemini"));
    settle();
    EXPECT_TRUE(one("aiServicePage"));
}

TEST_F(AITabTest, TheAppRowsShowTheirButtonUntilAdded)
{
    showTab();
    int copies = 0;
    model.onCopyMCPSetup = [&] { ++copies; };
    // Looks the row up anew at each call, because a change of the model replaces the rows. Null
    // means that there is no such row or that the row has no button.
    auto buttonOf = [this](const QString& app) -> QPushButton* {
        for (QWidget* row : shown("aiAppRow")) {
            if (row->property("title") == app)
                return row->findChild<QPushButton*>(QStringLiteral("aiAppButton"));
        }
        return nullptr;
    };
    QPushButton* copy = buttonOf(QStringLiteral("Ask your AI to add Orvalin"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->text(), QStringLiteral("Copy Request"));
    copy->click();
    EXPECT_EQ(copies, 1);
    // "copied" is the id behind the row that asks an AI to add the app; it counts as added like
    // the entry of a real app.
    model.setMcpAdded({QStringLiteral("copied"), QStringLiteral("vscode")});
    settle();
    EXPECT_FALSE(buttonOf(QStringLiteral("Ask your AI to add Orvalin")));
    EXPECT_FALSE(buttonOf(QStringLiteral("VS Code")));
    EXPECT_TRUE(buttonOf(QStringLiteral("Cursor")));
    // Shows that the two rows without a button are still there and carry the added mark instead.
    EXPECT_EQ(shown<QWidget>("aiAppAdded").size(), 2);
}

TEST_F(AITabTest, EachServicePageHoldsWhatTheServiceOffers)
{
    showTab();
    struct Case {
        AIService service;
        // Whether the usage meter is available, set on the model before the page opens.
        bool meter;
        bool signIn;
        QStringList rows;
        bool askAI;
        QStringList apps;
        QStringList headings;
    };
    const QStringList flowerRows{QStringLiteral("Show in the panel"), QStringLiteral("Flower"),
                                 QStringLiteral("Status dot")};
    // Claude and ChatGPT have the extra "Limit" row; Gemini and Copilot do not.
    const QStringList withLimit{QStringLiteral("Show in the panel"), QStringLiteral("Flower"), QStringLiteral("Limit"),
                                QStringLiteral("Status dot")};
    const QStringList keyOnly{QStringLiteral("Key")};
    // With the meter, Claude's page has five rows: four for its flower, then "Key". Without it
    // only "Key" is left, and the sign-in button and the "USAGE" heading go too. Copilot without
    // the meter is the smallest page: its name and nothing else.
    const Case cases[] = {
        {AIService::claude, true, true, withLimit + keyOnly, true, {QStringLiteral("Claude Desktop")},
         {QStringLiteral("USAGE"), QStringLiteral("ASK AI"), QStringLiteral("YOUR PROMPTS IN CLAUDE DESKTOP")}},
        {AIService::chatgpt, true, true, withLimit + keyOnly, true, {QStringLiteral("Codex")},
         {QStringLiteral("USAGE"), QStringLiteral("ASK AI"), QStringLiteral("YOUR PROMPTS IN CODEX")}},
        {AIService::gemini, true, false, flowerRows + keyOnly, true, {}, {QStringLiteral("USAGE"), QStringLiteral("ASK AI")}},
        {AIService::copilot, true, false, flowerRows, false, {}, {QStringLiteral("USAGE")}},
        {AIService::claude, false, false, keyOnly, true, {QStringLiteral("Claude Desktop")},
         {QStringLiteral("ASK AI"), QStringLiteral("YOUR PROMPTS IN CLAUDE DESKTOP")}},
        {AIService::copilot, false, false, {}, false, {}, {}},
    };
    // One view runs through all cases, so each page is also checked for leftovers of the page
    // before it.
    for (const Case& c : cases) {
        model.setUsageMeterAvailable(c.meter);
        model.setAiPage(rawValue(c.service));
        settle();
        // Names the service and the meter in a failure, since Claude and Copilot each appear
        // twice.
        const std::string what = rawValue(c.service).toStdString() + (c.meter ? " with meter" : " without");
        EXPECT_EQ(labels("serviceName"), QStringList{title(c.service)}) << what;
        EXPECT_EQ(shown("signIn").size(), c.signIn ? 1 : 0) << what;
        EXPECT_EQ(rowTitles(), c.rows) << what;
        EXPECT_EQ(shown("askAISection").size(), c.askAI ? 1 : 0) << what;
        EXPECT_EQ(rowTitles("aiAppRow"), c.apps) << what;
        EXPECT_EQ(labels("aiHeading"), c.headings) << what;
    }
}

TEST_F(AITabTest, SignInCarriesItsLabelUntilASessionIsStored)
{
    std::vector<AIService> signIns, signOuts;
    // These only record the click. Nothing signs in, so the test reports the outcome itself with
    // setAiSignedIn().
    model.onSignInAI = [&](AIService service) { signIns.push_back(service); };
    model.onSignOutAI = [&](AIService service) { signOuts.push_back(service); };
    open(AIService::claude);
    QPushButton* signIn = one<QPushButton>("signIn");
    ASSERT_TRUE(signIn);
    // The spoken name includes the service.
    EXPECT_EQ(signIn->accessibleName(), QStringLiteral("Sign in to Claude"));
    signIn->click();
    EXPECT_EQ(signIns, std::vector<AIService>{AIService::claude});
    // From here the old button may be gone with its page, so the sign-out button is looked up
    // afresh.
    model.setAiSignedIn({QStringLiteral("claude")});
    settle();
    QPushButton* signOut = one<QPushButton>("signOut");
    ASSERT_TRUE(signOut);
    // Sign-out gets no accessible name of its own; the name set for signing in must not be carried
    // over to it.
    EXPECT_TRUE(signOut->accessibleName().isEmpty());
    signOut->click();
    EXPECT_EQ(signOuts, std::vector<AIService>{AIService::claude});
    // A session belongs to one service: with Claude signed in, ChatGPT still offers to sign in.
    open(AIService::chatgpt);
    ASSERT_TRUE(one<QPushButton>("signIn"));
    EXPECT_EQ(one<QPushButton>("signIn")->accessibleName(), QStringLiteral("Sign in to ChatGPT"));
}

TEST_F(AITabTest, TheMainServiceNamesTheAppsFlowerInsteadOfASwitch)
{
    open(AIService::claude);
    // The sentence takes the flower's name in lower case, unlike the row title on the main page.
    EXPECT_EQ(labels("onYourFlower"), QStringList{AIServicePage::onYourFlower(QStringLiteral("cherry blossom"))});
    EXPECT_TRUE(shown("showInPanel").isEmpty());
    // The app's flower changes while the page is open, and the sentence has to follow it.
    model.setBloom({FlowerKind::sunflower, FlowerTint::yellow});
    settle();
    EXPECT_EQ(labels("onYourFlower"), QStringList{AIServicePage::onYourFlower(QStringLiteral("sunflower"))});
    open(AIService::chatgpt);
    EXPECT_TRUE(labels("onYourFlower").isEmpty());
    // ChatGPT is not the main service, so it has the switch in place of the sentence.
    EXPECT_EQ(shown("showInPanel").size(), 1);
}

TEST_F(AITabTest, FlowerEditsOnAPageAreSavedFromTheMainPage)
{
    std::vector<std::map<QString, UsageFlower>> stored;
    // Keeps the stored flowers as they are at each report, so the test can tell how often and with
    // what the model was saved.
    model.onChange = [&] { stored.push_back(model.usageFlowers()); };
    open(AIService::gemini);
    QComboBox* kinds = one<QComboBox>("flowerKind");
    ASSERT_TRUE(kinds);
    // Found by the stored value, not by position or shown name; findData() gives -1 when there is
    // no such entry.
    const int rose = kinds->findData(FlowerKind(FlowerKind::rose).rawValue());
    ASSERT_GE(rose, 0);
    kinds->setCurrentIndex(rose);
    // Qt sends activated() only when a user picks an entry, not for setCurrentIndex(), so it is
    // sent by hand here.
    emit kinds->activated(rose);
    settle();
    UsageBloomView* preview = one<UsageBloomView>("serviceFlower");
    ASSERT_TRUE(preview);
    // The flower on the page shows the edit although nothing is saved yet.
    EXPECT_EQ(preview->bloom().kind, FlowerKind::rose);

    ASSERT_TRUE(one<QPushButton>("aiBack"));
    one<QPushButton>("aiBack")->click();
    settle();
    EXPECT_EQ(model.aiPage(), std::nullopt);
    // The main page has two save buttons; the first is pressed below.
    ASSERT_EQ(shown<QPushButton>("aiSave").size(), 2);
    shown<QPushButton>("aiSave").front()->click();
    // One report in all: neither the choice of the rose nor going back stored anything.
    ASSERT_EQ(stored.size(), 1u);
    // Apart from the kind, the stored flower must equal the standard one, so the edit may not
    // touch other fields.
    UsageFlower expected = UsageFlower::standard(AIService::gemini);
    expected.kind = FlowerKind::rose;
    EXPECT_EQ(stored[0].at(QStringLiteral("gemini")), expected);
}

TEST_F(AITabTest, TheKeyFieldSavesOnlyWithTheButtonAndForgetsTheTextOnceSaved)
{
    std::vector<QString> saved;
    // Records the key and reports nothing back, so the page still takes the key for unsaved after
    // the click.
    model.onSaveKey = [&](AIProvider, const QString& key) { saved.push_back(key); };
    open(AIService::gemini);
    QLineEdit* field = one<QLineEdit>("keyField");
    QPushButton* save = one<QPushButton>("saveKey");
    ASSERT_TRUE(field && save);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Paste your Gemini key"));
    EXPECT_FALSE(save->isEnabled());
    // Spaces and a tab are not a key; one more visible character, as below, is what turns the
    // button on.
    field->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(save->isEnabled());
    field->setText(QStringLiteral(" \t AIza-1 "));
    EXPECT_TRUE(save->isEnabled());
    // Return in the field must not save, even with a key that could be saved.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(saved.empty());
    // A change of the model rebuilds the page; the typed text stays.
    model.setAiStatus(PreferencesModel::AIStatus{QStringLiteral("gemini"), QStringLiteral("Something else happened.")});
    settle();
    // The rebuild made a new field, so the earlier pointer is not used again. The text it shows
    // has to come from the working copy.
    ASSERT_TRUE(one<QLineEdit>("keyField"));
    EXPECT_EQ(one<QLineEdit>("keyField")->text(), QStringLiteral(" \t AIza-1 "));
    one<QPushButton>("saveKey")->click();
    // The key is handed on exactly as typed, with the blanks around it.
    EXPECT_EQ(saved, std::vector<QString>{QStringLiteral(" \t AIza-1 ")});
    // Without a keyring the save fails: the key stays, beside the reason.
    const QString reason = QStringLiteral("Your Gemini key could not be saved in the keyring: no keyring runs.");
    model.setAiStatus(PreferencesModel::AIStatus{QStringLiteral("gemini"), reason});
    settle();
    ASSERT_TRUE(one<QLineEdit>("keyField"));
    EXPECT_EQ(one<QLineEdit>("keyField")->text(), QStringLiteral(" \t AIza-1 "));
    EXPECT_EQ(labels("aiStatusLine"), QStringList{reason});
    // Once saved, the field gives way to the saved mark and the text is forgotten.
    model.setAiKeysSaved({QStringLiteral("gemini")});
    settle();
    EXPECT_FALSE(one<QLineEdit>("keyField"));
    // Takes the saved key away again, which is the only way to bring the field back and see that
    // the text was dropped and not just hidden.
    model.setAiKeysSaved({});
    settle();
    ASSERT_TRUE(one<QLineEdit>("keyField"));
    EXPECT_EQ(one<QLineEdit>("keyField")->text(), QString());
}

TEST_F(AITabTest, ASavedKeyShowsBulletsTheSwitchAndTheModel)
{
    std::vector<AIProvider> asked, removed;
    model.onLoadModels = [&](AIProvider provider) { asked.push_back(provider); };
    model.onRemoveKey = [&](AIProvider provider) { removed.push_back(provider); };
    // Both services have a key, but only Anthropic is chosen for Ask AI.
    model.setAiKeysSaved({QStringLiteral("anthropic"), QStringLiteral("openai")});
    model.setAiProvider(AIProvider::anthropic);
    open(AIService::claude);
    EXPECT_EQ(labels("savedKey"), QStringList{AskAISection::savedKeyMark});
    // No list has arrived, so the page shows the fallback name in a plain label.
    EXPECT_EQ(labels("modelName"), QStringList{QStringLiteral("claude-sonnet-5")});
    ASSERT_TRUE(one<QCheckBox>("useForAskAI"));
    EXPECT_TRUE(one<QCheckBox>("useForAskAI")->isChecked());
    // Opening Claude's page asks for Anthropic's models alone, although OpenAI has a key too.
    EXPECT_EQ(asked, std::vector<AIProvider>{AIProvider::anthropic});

    // Another change of the model builds the page again without asking again.
    model.setAiStatus(PreferencesModel::AIStatus{QStringLiteral("claude"), QStringLiteral("Your Claude key is saved.")});
    settle();
    EXPECT_EQ(asked.size(), 1u);

    // Plays the arrival of the list: the page now offers a picker with its two models.
    model.setAiModelLists({{QStringLiteral("anthropic"),
                            {{QStringLiteral("claude-haiku-4"), QStringLiteral("Claude Haiku 4"), 1},
                             {QStringLiteral("claude-sonnet-4-5"), QStringLiteral("Claude Sonnet 4.5"), 2}}}});
    settle();
    QComboBox* picker = one<QComboBox>("modelPicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->count(), 2);
    // The selected entry is compared with the default for this list, so the test does not depend
    // on which model that is.
    EXPECT_EQ(picker->currentData().toString(),
              AIModels::defaultModel(AIProvider::anthropic, model.aiModelLists().at(QStringLiteral("anthropic")))->id);

    open(AIService::chatgpt);
    QCheckBox* use = one<QCheckBox>("useForAskAI");
    ASSERT_TRUE(use);
    EXPECT_FALSE(use->isChecked());
    // Choosing ChatGPT takes Claude's place, since one provider serves at a time; Claude's switch
    // is read after going back to its page.
    use->click();
    settle();
    open(AIService::claude);
    EXPECT_FALSE(one<QCheckBox>("useForAskAI")->isChecked());

    // The button removes the key of the page it is on, not that of the provider now chosen.
    one<QPushButton>("removeKey")->click();
    EXPECT_EQ(removed, std::vector<AIProvider>{AIProvider::anthropic});
}

// A result line answers the action of one page and shows on that page alone;
// leaving the page drops it.
TEST_F(AITabTest, TheStatusLineShowsOnlyOnThePageWhoseActionItAnswers)
{
    const QString claude = rawValue(AIService::claude);
    const QString cursor = QStringLiteral("Cursor is not installed on this computer. Install it, then press this again.");
    // An empty page stands for the list of services, both for where the line belongs and for where
    // the user is. The line shows when the two are equal.
    const struct {
        const char* name;
        std::optional<QString> statusPage;
        std::optional<QString> shownPage;
        bool shows;
    } cases[] = {
        {"list's line on the list", std::nullopt, std::nullopt, true},
        {"list's line on Claude's page", std::nullopt, claude, false},
        {"Claude's line on Claude's page", claude, claude, true},
        {"Claude's line on the list", claude, std::nullopt, false},
        {"Claude's line on ChatGPT's page", claude, rawValue(AIService::chatgpt), false},
    };
    for (const auto& c : cases) {
        if (model.tab() != Tab::ai)
            showTab();
        // The page is set before the status, because a change of page drops the line: the other
        // way round, cases that expect it could lose it.
        model.setAiPage(c.shownPage);
        model.setAiStatus(PreferencesModel::AIStatus{c.statusPage, cursor});
        settle();
        EXPECT_EQ(labels("aiStatusLine"), c.shows ? QStringList{cursor} : QStringList()) << c.name;
    }

    model.setAiPage(std::nullopt);
    model.setAiStatus(PreferencesModel::AIStatus{std::nullopt, cursor});
    model.setAiPage(claude);
    // Leaves the list and comes back before any events run. By the time of settle() the list is
    // the current page again, so the line has to be dropped at the page change itself.
    model.setAiPage(std::nullopt);
    settle();
    EXPECT_EQ(model.aiStatus(), std::nullopt);
    EXPECT_TRUE(labels("aiStatusLine").isEmpty());
}

// No model is built into a Linux desktop: the tab lists no such service, and
// a page asked for it (from another computer's settings) shows the list.
TEST_F(AITabTest, TheOnDeviceServiceHasNeitherARowNorAPage)
{
    showTab();
    QStringList listed;
    for (QWidget* row : shown("serviceRow"))
        listed << row->property("service").toString();
    // Compared as a whole, so both a fifth row and another order fail.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("claude"), QStringLiteral("chatgpt"), QStringLiteral("gemini"),
                                   QStringLiteral("copilot")}));
    model.setAiPage(rawValue(AIService::siri));
    settle();
    EXPECT_FALSE(one("aiServicePage"));
    // The model names a page that is not offered, and the view falls back to the list instead of
    // staying empty.
    EXPECT_TRUE(one("aiList"));
}

// An entry an AI app keeps for Orvalin whose program was moved or removed is
// no longer "Added": the row says which program is gone and offers its button
// again.
TEST_F(AITabTest, AnEntryWhoseProgramIsGoneSaysSoAndOffersItsButtonAgain)
{
    const QString old = QStringLiteral("/home/ana/build-old/bin/orvalin-mcp");
    // Cursor is the control: it is added like the others but has no lost program. Codex is the
    // reverse, named below as gone without being listed here.
    model.setMcpAdded({QStringLiteral("claude"), QStringLiteral("cursor"), QStringLiteral("vscode")});
    model.setMcpGone({{QStringLiteral("claude"), old}, {QStringLiteral("vscode"), old}, {QStringLiteral("codex"), old}});
    // Like the row search for buttons, run again after each settle(), since a rebuild replaces the
    // rows.
    const auto rowOf = [this](const QString& app) -> QWidget* {
        for (QWidget* row : shown("aiAppRow")) {
            if (row->property("title") == app)
                return row;
        }
        return nullptr;
    };
    const struct {
        std::optional<AIService> page;
        const char* app;
        bool gone;
        // Null means the row must show the added mark and no button.
        const char* button;
    } cases[] = {
        {std::nullopt, "Cursor", false, nullptr},
        {std::nullopt, "VS Code", true, "Add"},
        {AIService::claude, "Claude Desktop", true, "Add"},
        {AIService::chatgpt, "Codex", true, "Copy Command"},
    };
    showTab();
    for (const auto& c : cases) {
        // Without a page the case is looked up on the list, where the rows of Cursor and VS Code
        // are.
        model.setAiPage(c.page ? std::optional(rawValue(*c.page)) : std::nullopt);
        settle();
        QWidget* row = rowOf(QString::fromLatin1(c.app));
        ASSERT_TRUE(row) << c.app;
        const auto* note = row->findChild<QLabel*>(QStringLiteral("aiAppGone"));
        EXPECT_EQ(note != nullptr, c.gone) << c.app;
        if (note) {
            EXPECT_EQ(note->text(), QStringLiteral("Its entry starts %1, which no longer runs. Set it up again.")
                                        .arg(old))
                << c.app;
        }
        const auto* button = row->findChild<QPushButton*>(QStringLiteral("aiAppButton"));
        // A missing button and a null expectation both turn into an empty string, so one
        // comparison covers the text and the absence.
        EXPECT_EQ(button ? button->text() : QString(), c.button ? QString::fromLatin1(c.button) : QString()) << c.app;
        // A row has either the button or the added mark: VS Code is listed as added, yet its lost
        // program brings back "Add" and removes the mark.
        EXPECT_EQ(row->findChild<QWidget*>(QStringLiteral("aiAppAdded")) != nullptr, !c.button) << c.app;
    }
    // Nothing else speaks for Claude in this test, no key, no session and no usage, so a mark here
    // could only come from the lost entry.
    model.setAiPage(std::nullopt);
    settle();
    EXPECT_FALSE(shown("serviceRow").front()->findChild<QLabel*>(QStringLiteral("setUpMark")))
        << "Claude is not set up through an entry that no longer runs";
}

// Starts from a plain palette each time, so light and dark do not mix.
QPalette appearance(bool dark)
{
    return appearancePalette(QPalette(), dark);
}

// The pages as a user sees them, light and dark, with a long status line in
// another script, for a person to look at.
TEST_F(AITabTest, RendersInLightAndDark)
{
    // Fills in a key, a model list, a session, a usage reading, an added app and a lost one, so
    // that the pictures show many parts of the page at once.
    model.setAiKeysSaved({QStringLiteral("anthropic")});
    model.setAiProvider(AIProvider::anthropic);
    model.setAiModelLists({{QStringLiteral("anthropic"),
                            {{QStringLiteral("claude-sonnet-4-5"), QStringLiteral("Claude Sonnet 4.5 (Langer Modellname)"), 2}}}});
    model.setAiSignedIn({QStringLiteral("claude")});
    model.setUsageWindows({{QStringLiteral("claude"), {UsageWindow(UsageWindow::Span::session, 62)}}});
    model.setMcpAdded({QStringLiteral("cursor")});
    model.setMcpGone({{QStringLiteral("vscode"), QStringLiteral("/home/ana/build-old/bin/orvalin-mcp")}});
    const QString status = QStringLiteral("Ihr Claude-Schlüssel ist im Schlüsselbund dieses Computers gespeichert. "
                                          "あなたの Claude キーはこのコンピュータのキーリングに保存されました。");
    showTab();
    const std::pair<std::optional<AIService>, const char*> pages[] = {
        {std::nullopt, "ai-tab"}, {AIService::claude, "ai-claude"}};
    for (const bool dark : {false, true}) {
        view.setPalette(appearance(dark));
        for (const auto& [service, name] : pages) {
            const std::optional<QString> shownPage = service ? std::optional(rawValue(*service)) : std::nullopt;
            model.setAiPage(shownPage);
            // Set after the page, which would drop it, and for that same page, or the line would
            // not be shown.
            model.setAiStatus(PreferencesModel::AIStatus{shownPage, status});
            settle();
            QWidget* page = view.page();
            // The palette is set again on the page, after settle(), because the page may be a new
            // widget and is drawn by itself. Without the filled background the picture would lack
            // the page's own colour.
            page->setPalette(appearance(dark));
            page->setAutoFillBackground(true);
            page->adjustSize();
            // At least 400 pixels high, so a page with too little content still gives a picture
            // that can be measured.
            const QImage image = ViewRender::widget(*page, QSize(592, std::max(page->sizeHint().height(), 400)));
            const QString file = QString::fromLatin1(name) + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            EXPECT_FALSE(ViewRender::savePng(image, file).isEmpty());
            // A guard against an empty picture: 592 * 300 is 177,600 pixels, three quarters of the
            // smallest picture of 592 by 400.
            EXPECT_GT(ViewRender::coveredPixels(image), 592 * 300) << file.toStdString();
        }
    }
}

// In Arabic and Hebrew the rows run from the right: a service's or an app's
// name, which reads left to right, starts beside its icon at the right.
TEST(AITabLanguageTest, InArabicAndHebrewEachNameSitsBesideItsIcon)
{
    for (const char* code : {"ar", "he"}) {
        SCOPED_TRACE(code);
        // Has to exist before the model and the view, so that their texts and direction are made
        // in this language; it lasts for one round of the loop.
        ShownLanguage language(QString::fromLatin1(code));
        // Stops here when the language has no table of its own, as the checks below would then
        // look at another language.
        ASSERT_TRUE(language.ownTable());
        PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
        PreferencesView view{model};
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(640, 900);
        view.setPage(Tab::ai, AITab::maker());
        view.show();
        model.setTab(Tab::ai);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QWidget* page = view.page();
        ASSERT_TRUE(page);
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(*page, page->size()),
                                         QStringLiteral("ai-tab-%1").arg(QString::fromLatin1(code)))
                         .isEmpty());
        // Counts the names checked, since a loop that finds no label would otherwise pass.
        int names = 0;
        for (QLabel* name : page->findChildren<QLabel*>()) {
            if (name->objectName() != u"serviceName" && name->objectName() != u"aiAppName")
                continue;
            ++names;
            // Measures where the letters are drawn, not where the label lies: a label can sit on
            // the right and still draw its text at the left.
            const QRect ink = ViewRender::coveredBounds(ViewRender::widget(*name, name->size()));
            // right() is the last column inside the rectangle. In a label 100 pixels wide the last
            // column is 99, and ink reaching column 97 is still accepted.
            EXPECT_GE(ink.right(), name->width() - 3) << name->text().toStdString();
            // The row's first item is its icon.
            const QWidget* icon = name->parentWidget()->layout()->itemAt(0)->widget();
            ASSERT_TRUE(icon);
            // Both positions are relative to the same row, so this says the icon begins at or
            // after the right edge of the name.
            EXPECT_GE(icon->x(), name->x() + name->width()) << name->text().toStdString();
        }
        EXPECT_EQ(names, 7) << "four services and three apps";
    }
}

} // namespace
