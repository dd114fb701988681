/*
 * Checks the working copy behind the AI settings: a state object laid over a PreferencesModel,
 * which reads some facts straight from the model, such as saved keys and usage readings, and holds
 * its own edits until save() writes them. The tests change one side and look at the other, so a
 * model left untouched by an edit matters as much as one that is written. Order counts in several
 * of them: showing() fills the copy once, reset() fills it again, and pageShown() decides whether
 * askForModels() may ask. No widgets are built; callbacks set on the model take the place of the
 * work outside it.
 */
#include "OrvalinUI/Settings/AI/AITabState.h"

#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The state goes on reading this model after construction, so the model must be declared first:
// members are built in order and destroyed in reverse.
struct AITabStateTest : ::testing::Test {
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    AITabState state{model};
};

// The second argument says whether usage is offered. With false the "Usage" or "Status" part goes,
// and Copilot, which has no other part, gets an empty line without a stray dot.
TEST_F(AITabStateTest, DetailLinesNameWhatEachServiceOffers)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    struct Case {
        AIService service;
        bool usage;
        QString expected;
    };
    const Case cases[] = {
        {AIService::claude, true, QStringLiteral("Usage") + dot + QStringLiteral("Ask AI") + dot
                                      + QStringLiteral("Claude Desktop")},
        {AIService::chatgpt, true, QStringLiteral("Usage") + dot + QStringLiteral("Ask AI") + dot + QStringLiteral("Codex")},
        {AIService::gemini, true, QStringLiteral("Status") + dot + QStringLiteral("Ask AI")},
        {AIService::copilot, true, QStringLiteral("Status")},
        {AIService::claude, false, QStringLiteral("Ask AI") + dot + QStringLiteral("Claude Desktop")},
        {AIService::copilot, false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AITabState::parts(c.service, c.usage), c.expected) << rawValue(c.service).toStdString();
}

// Each way a service counts as set up, alone, on a fresh model.
TEST_F(AITabStateTest, SetUpMarkFollowsTheFirstRuleThatHolds)
{
    struct Case {
        const char* what;
        // Runs on the model before the state is built over it.
        std::function<void(PreferencesModel&)> given;
        // The whole set expected: a service that is not in it must stay unmarked.
        std::set<AIService> setUp;
    };
    // The ids differ by source: saved keys go by provider ("anthropic", "openai"), the other marks
    // by service ("claude", "chatgpt").
    const std::vector<Case> cases = {
        {"nothing", [](PreferencesModel&) {}, {}},
        {"an Anthropic key", [](PreferencesModel& m) { m.setAiKeysSaved({QStringLiteral("anthropic")}); },
         {AIService::claude}},
        {"an OpenAI key", [](PreferencesModel& m) { m.setAiKeysSaved({QStringLiteral("openai")}); },
         {AIService::chatgpt}},
        {"Claude Desktop lists the server", [](PreferencesModel& m) { m.setMcpAdded({QStringLiteral("claude")}); },
         {AIService::claude}},
        {"a web sign-in", [](PreferencesModel& m) { m.setAiSignedIn({QStringLiteral("chatgpt")}); },
         {AIService::chatgpt}},
        {"usage read",
         [](PreferencesModel& m) {
             // One window is enough, however little is used; the entry without windows further
             // down must not count.
             m.setUsageWindows({{QStringLiteral("claude"), {UsageWindow(UsageWindow::Span::session, 12)}}});
         },
         {AIService::claude}},
        {"an empty reading", [](PreferencesModel& m) { m.setUsageWindows({{QStringLiteral("claude"), {}}}); }, {}},
        // The standard flowers of Gemini and Copilot are off; Apple Intelligence follows the on-device model.
        {"the meter on", [](PreferencesModel& m) { m.setUsageMeterOn(true); }, {}},
        {"the on-device model", [](PreferencesModel& m) { m.setBuiltInAIReady(true); }, {AIService::siri}},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that no rule holds because of an earlier one.
        PreferencesModel fresh{46, 0.96, SelectionFallback::insertBare, false, {}, false};
        c.given(fresh);
        AITabState shown(fresh);
        // Asking about each listed service also catches a rule that marks too much: the Anthropic
        // key must leave ChatGPT unmarked.
        for (const AIService service : AITabState::services())
            EXPECT_EQ(shown.isSetUp(service), c.setUp.count(service) > 0) << c.what << " " << rawValue(service).toStdString();
    }
}

// The rule joins two sources: the meter is read from the model, the flower from the unsaved edit.
TEST_F(AITabStateTest, CopilotIsSetUpOnlyWithTheMeterAndItsFlowerOnInTheWorkingCopy)
{
    model.setUsageMeterOn(true);
    state.editFlower(AIService::copilot, [](UsageFlower& f) { f.on = true; });
    EXPECT_TRUE(state.isSetUp(AIService::copilot));
    // The edit above has not reached the model, so the mark cannot have come from a stored flower.
    EXPECT_TRUE(model.usageFlowers().empty());
    // Only the meter changes here; the flower is still on in the working copy and must not be
    // enough alone.
    model.setUsageMeterOn(false);
    EXPECT_FALSE(state.isSetUp(AIService::copilot));
}

TEST_F(AITabStateTest, AFirstFlowerEditCopiesTheStandardFlowerWithTheOneChange)
{
    state.editFlower(AIService::chatgpt, [](UsageFlower& f) { f.kind = FlowerKind::sunflower; });
    UsageFlower expected = UsageFlower::standard(AIService::chatgpt);
    expected.kind = FlowerKind::sunflower;
    // Stops the test here, since at() throws when the key is missing.
    ASSERT_EQ(state.flowers().count(QStringLiteral("chatgpt")), 1u);
    EXPECT_EQ(state.flowers().at(QStringLiteral("chatgpt")), expected);
    // A second edit starts from the stored copy, not from the standard flower again: the sunflower
    // stays and only the dot changes.
    state.editFlower(AIService::chatgpt, [](UsageFlower& f) { f.dot = false; });
    expected.dot = false;
    EXPECT_EQ(state.flower(AIService::chatgpt), expected);
}

// The second argument is the sample, returned as it is while the service has no reading.
TEST_F(AITabStateTest, PercentReadsTheFlowersLimitElseTheSample)
{
    EXPECT_EQ(state.percent(AIService::claude, 39), 39);
    model.setUsageWindows({{QStringLiteral("claude"),
                            {UsageWindow(UsageWindow::Span::session, 70), UsageWindow(UsageWindow::Span::week, 20)}}});
    // The standard flower reads the session window, hence 70; after the edit below it reads the
    // week, hence 20.
    EXPECT_EQ(state.percent(AIService::claude, 39), 70);
    state.editFlower(AIService::claude, [](UsageFlower& f) { f.limit = UsageLimit::week; });
    EXPECT_EQ(state.percent(AIService::claude, 39), 20);
    // Claude's windows say nothing about ChatGPT, which keeps its own sample.
    EXPECT_EQ(state.percent(AIService::chatgpt, 24), 24);
}

TEST_F(AITabStateTest, CancelRestoresTheModelAndSaveWritesItOnce)
{
    model.setUsageCountsDown(true);
    model.setAiModels({{QStringLiteral("openai"), QStringLiteral("gpt-5")}});
    int stored = 0;
    // Set after the two model setters above, so that the count starts at zero for the working
    // copy.
    model.onChange = [&] { ++stored; };
    state.showing();
    state.setDown(false);
    state.setMain(AIService::chatgpt);
    // Goes back to what the model holds: counting down is true again and the main service is
    // Claude, as before both edits.
    state.reset();
    EXPECT_TRUE(state.down());
    EXPECT_EQ(state.main(), AIService::claude);

    state.setDown(false);
    state.setSame(true);
    state.useForAskAI(AIProvider::gemini, true);
    state.chooseModel(AIProvider::gemini, QStringLiteral("gemini-2.5-pro"));
    state.editFlower(AIService::gemini, [](UsageFlower& f) { f.on = true; });
    // Turned off right before saving, to show that save() itself turns the meter on.
    model.setUsageMeterOn(false);
    state.save();
    // Several settings changed, yet one report in all; the edits before save() must not add any.
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(model.usageCountsDown());
    EXPECT_TRUE(model.usageSameEverywhere());
    EXPECT_EQ(model.aiProvider(), AIProvider::gemini);
    // The chosen model is added to those already stored: the OpenAI entry survives a choice made
    // for Gemini.
    EXPECT_EQ(model.aiModels(), (std::map<QString, QString>{{QStringLiteral("openai"), QStringLiteral("gpt-5")},
                                                            {QStringLiteral("gemini"), QStringLiteral("gemini-2.5-pro")}}));
    EXPECT_TRUE(model.usageFlowers().at(QStringLiteral("gemini")).on);
    EXPECT_TRUE(model.usageMeterOn());
}

// The counterpart of the save above, which turns the meter on: without an available meter it must
// stay off.
TEST_F(AITabStateTest, SaveLeavesTheMeterAloneWhereItCannotBeOffered)
{
    model.setUsageMeterAvailable(false);
    state.save();
    EXPECT_FALSE(model.usageMeterOn());
}

TEST_F(AITabStateTest, TheWorkingCopyFillsOnceSoLaterShowingsKeepEdits)
{
    model.setUsageCountsDown(false);
    state.showing();
    EXPECT_FALSE(state.down());
    state.setDown(true);
    // The model still says false here. Filling the copy again would lose the edit, which is true.
    state.showing();
    EXPECT_TRUE(state.down());
}

TEST_F(AITabStateTest, SaveKeyIsOnlyForMoreThanSpacesAndTabs)
{
    // A line break alone is enough to allow saving, so the check is narrower than trimming all
    // white space: only spaces and tabs count as nothing.
    const std::pair<QString, bool> cases[] = {
        {QString(), false},
        {QStringLiteral("  \t "), false},
        {QStringLiteral(" sk-1 "), true},
        {QStringLiteral("\n"), true},
    };
    for (const auto& [typed, allowed] : cases) {
        state.setTypedKey(typed);
        EXPECT_EQ(state.canSaveKey(), allowed) << typed.toStdString();
    }
}

TEST_F(AITabStateTest, SavingAKeyHandsItOnAsTypedAndChoosesTheFirstProvider)
{
    std::vector<std::pair<AIProvider, QString>> saved;
    // Only records the call. No key is reported as saved, which is why the typed text is still
    // there afterwards.
    model.onSaveKey = [&](AIProvider provider, const QString& key) { saved.emplace_back(provider, key); };
    state.setTypedKey(QStringLiteral("  sk-gem  "));
    state.saveKey(AIProvider::gemini);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].second, QStringLiteral("  sk-gem  "));
    EXPECT_EQ(state.typedKey(), QStringLiteral("  sk-gem  ")) << "kept until the keyring has it";
    EXPECT_EQ(state.askAI(), AIProvider::gemini);

    state.setTypedKey(QStringLiteral("sk-ant"));
    state.saveKey(AIProvider::anthropic);
    // The first key chose Gemini because no provider was chosen yet; a later key must not take its
    // place.
    EXPECT_EQ(state.askAI(), AIProvider::gemini);
}

TEST_F(AITabStateTest, OneProviderServesAskAIAtATime)
{
    state.useForAskAI(AIProvider::anthropic, true);
    state.useForAskAI(AIProvider::openai, true);
    EXPECT_EQ(state.askAI(), AIProvider::openai);
    // Anthropic does not come back: turning OpenAI on replaced it, so turning OpenAI off leaves no
    // provider.
    state.useForAskAI(AIProvider::openai, false);
    EXPECT_EQ(state.askAI(), std::nullopt);
}

TEST_F(AITabStateTest, ChosenModelPrefersTheWorkingCopyThenTheListsDefaultThenTheFallback)
{
    const std::vector<AIModelInfo> list{{QStringLiteral("claude-haiku-4"), QStringLiteral("Haiku 4"), 2},
                                        {QStringLiteral("claude-sonnet-4-5"), QStringLiteral("Sonnet 4.5"), 3}};
    // Worked out with the same function the state is measured against, so the test does not fix
    // which of the two models is the default.
    const std::optional<AIModelInfo> standard = AIModels::defaultModel(AIProvider::anthropic, list);
    ASSERT_TRUE(standard);
    // With an empty list the answer is a fixed name, one that the list above does not contain.
    EXPECT_EQ(state.chosenModel(AIProvider::anthropic, {}), QStringLiteral("claude-sonnet-5"));
    EXPECT_EQ(state.chosenModel(AIProvider::anthropic, list), standard->id);
    state.chooseModel(AIProvider::anthropic, QStringLiteral("claude-opus-4"));
    // The choice wins although the list has no such model.
    EXPECT_EQ(state.chosenModel(AIProvider::anthropic, list), QStringLiteral("claude-opus-4"));
    EXPECT_EQ(state.chosenModel(AIProvider::openai, {}), QStringLiteral("gpt-5-mini"));
}

TEST_F(AITabStateTest, BackDropsAHalfTypedKeyAndKeepsOtherEdits)
{
    state.open(AIService::claude);
    // The open page is kept in the model, not in the working copy, so it changes at once without
    // save().
    EXPECT_EQ(model.aiPage(), QStringLiteral("claude"));
    state.setTypedKey(QStringLiteral("sk-half"));
    state.setDown(false);
    state.back();
    EXPECT_EQ(model.aiPage(), std::nullopt);
    EXPECT_TRUE(state.typedKey().isEmpty());
    EXPECT_FALSE(state.down());
}

// Pages are rebuilt on every change of the model, a failed load among them.
TEST_F(AITabStateTest, ModelListsAreAskedForOncePerShowingOfAPage)
{
    int asked = 0;
    model.onLoadModels = [&](AIProvider) { ++asked; };
    state.pageShown(QStringLiteral("claude"));
    state.askForModels(AIProvider::anthropic);
    state.askForModels(AIProvider::anthropic);
    // The same page shown again is a rebuild, not a new showing, so the next request is swallowed
    // and the count stays 1.
    state.pageShown(QStringLiteral("claude"));
    state.askForModels(AIProvider::anthropic);
    EXPECT_EQ(asked, 1);
    // Going to the list ends the showing; coming back to the same page then allows one more
    // request, which makes 2.
    state.pageShown(std::nullopt);
    state.pageShown(QStringLiteral("claude"));
    state.askForModels(AIProvider::anthropic);
    EXPECT_EQ(asked, 2);
}

} // namespace
