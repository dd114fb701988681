/*
 * Runs vanels through the real coordinator, from the snapshot of the context to the text in
 * another program's window, with only the outside routes such as the AI server faked. The fixture
 * gives the clipboard to one program and a selected word to a second, then waits for the
 * coordinator's answer. Each test checks what the window and the clipboard hold afterwards.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "tests/OrvalinServices/Execution/RunRoutesFake.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

// Two types and a character outside ASCII, so a clipboard put back as plain text alone, or with
// its bytes changed, does not compare equal.
const ClipboardItem usersClipboard = {
    {QStringLiteral("text/plain;charset=utf-8"), "what the user copied ✓"},
    {QStringLiteral("text/html"), "<b>what the user copied</b>"},
};

// A vanel run from the ring to a real window on the X server: the selection is
// read by a synthetic copy and the text pasted, as in an app that offers no
// accessibility interface.
class ExecutionRoadTest : public ::testing::TestWithParam<TextFieldWindow::Toolkit> {
protected:
    ExecutionRoadTest() { coordinator.onCopied = [this](const QString& text) { copied.append(text); }; }

    // Another program owns the user's clipboard; the window has a word of
    // its text selected and is in front when the ring opens.
    void prepare(TextFieldWindow& window)
    {
        owner.ownClipboard(usersClipboard);
        ASSERT_EQ(owner.settledClipboard(usersClipboard), usersClipboard);
        ASSERT_TRUE(window.isReady());
        // "Please fix " is 11 characters long, so 11 to 14 selects "teh", the end not included.
        window.select(QStringLiteral("Please fix teh spelling"), 11, 14);
        // The window has to be in front before run() takes its snapshot of the context.
        ASSERT_TRUE(frontWhenItIs(window.pid()));
    }

    // The outer optional tells whether an answer came, the inner one whether it carries a message;
    // nullopt is a run with nothing to say. A run that never answers gives "no answer", which
    // matches no expected result.
    std::optional<QString> run(const Vanel& vanel)
    {
        coordinator.snapshotContext();
        std::optional<std::optional<QString>> message;
        coordinator.execute(vanel, [&message](std::optional<QString> answer) { message = answer; });
        EXPECT_TRUE(waitUntil([&] { return message.has_value(); }, std::chrono::seconds(30)));
        return message.value_or(QStringLiteral("no answer"));
    }

    // Starts from a starter so that the fields not set here hold usable values; the new id keeps
    // it apart from that starter.
    static Vanel vanel(ActionType action, const QString& templateText)
    {
        Vanel made = DefaultVanels::make(DefaultVanels::boardID).front();
        made.id = QUuid::createUuid();
        made.name = QStringLiteral("Road");
        made.actionType = action;
        made.templateText = templateText;
        return made;
    }

    // This program uses GTK whichever toolkit the tested window has.
    TextFieldWindow owner{TextFieldWindow::Toolkit::gtk};
    TemporaryStore temporary;
    VanelRepository repository{temporary.store};
    X11TextDesk desk;
    RunRoutesFake routes;
    // Declared after the repository, desk and routes it is built from, so it is constructed after
    // them and destroyed before them.
    ExecutionCoordinator coordinator{
        {repository, desk.selection, desk.insertion, desk.activeApp, routes.aiKeys, routes.network,
         routes.workspace, desk.scheduler,
         Clock::system()}};
    QStringList copied;
};

TEST_P(ExecutionRoadTest, AStarterPutsItsTextWithTheSelectionIntoTheWindowAndGivesTheClipboardBack)
{
    TextFieldWindow window(GetParam());
    prepare(window);
    const Vanel rewrite = DefaultVanels::make(DefaultVanels::boardID).at(1);
    ASSERT_TRUE(DefaultVanels::isUntouchedStarter(rewrite));
    // Built from the starter's own template, so a change of its wording does not break the test.
    // The copy is needed because replace() changes the string it is called on.
    const QString expected = QStringLiteral("Please fix ") + QString(rewrite.templateText).replace(
                                 QStringLiteral("{{selection}}"), QStringLiteral("teh")) + QStringLiteral(" spelling");

    EXPECT_EQ(run(rewrite), std::nullopt);

    EXPECT_EQ(window.settledText(expected), expected);
    EXPECT_EQ(window.settledClipboard(usersClipboard), usersClipboard);
}

TEST_P(ExecutionRoadTest, ACopyLeavesItsTextOnTheClipboard)
{
    TextFieldWindow window(GetParam());
    prepare(window);
    // The function is called on the spot and changes one field of the current settings, so the
    // others stay as they are.
    repository.update([this] {
        Settings settings = repository.settings();
        settings.clipboardHistoryEnabled = true;
        return settings;
    }());
    const QByteArray expected = QStringLiteral("Quote: “teh”").toUtf8();

    EXPECT_EQ(run(vanel(ActionType::copyToClipboard, QStringLiteral("Quote: “{{selection}}”"))),
              QStringLiteral("Copied."));

    // A GTK program lists the X text targets beside it.
    EXPECT_TRUE(waitUntil([&] {
        const ClipboardItem after = window.clipboard();
        const auto text = after.find(QStringLiteral("text/plain"));
        return text != after.end() && text->second == expected;
    }));
    // Exactly one entry: the selection fetched by the synthetic copy on the way is not reported as
    // copied.
    EXPECT_EQ(copied, QStringList{QStringLiteral("Quote: “teh”")});
    // Unlike the other two actions, a copy leaves the selected word as it was.
    EXPECT_EQ(window.text(), QStringLiteral("Please fix teh spelling"));
}

TEST_P(ExecutionRoadTest, AnAIVanelPutsTheAnswerIntoTheWindow)
{
    TextFieldWindow window(GetParam());
    prepare(window);
    repository.update([this] {
        Settings settings = repository.settings();
        settings.aiProvider = AIProvider::anthropic;
        return settings;
    }());
    // The key and the reply have to be in place before the run asks for them. The reply's text,
    // "the", then replaces the selected "teh".
    routes.storeKey(AIProvider::anthropic, "sk-road");
    routes.server.route("/v1/messages", {200, {}, R"({"content":[{"type":"text","text":"the"}]})"});

    EXPECT_EQ(run(vanel(ActionType::aiTransform, QStringLiteral("Correct this word: {{selection}}"))), std::nullopt);

    EXPECT_EQ(window.settledText(QStringLiteral("Please fix the spelling")), QStringLiteral("Please fix the spelling"));
    EXPECT_EQ(window.settledClipboard(usersClipboard), usersClipboard);
    // Stops the test when the count is wrong, as front() on an empty list is undefined.
    ASSERT_EQ(routes.server.requests.size(), 1u);
    EXPECT_TRUE(routes.server.requests.front().body.contains("Correct this word: teh"));
    EXPECT_EQ(routes.server.requests.front().header("x-api-key"), QByteArray("sk-road"));
}

// Runs each of the three tests once per toolkit, six in all.
INSTANTIATE_TEST_SUITE_P(Toolkits, ExecutionRoadTest,
                         ::testing::Values(TextFieldWindow::Toolkit::qt, TextFieldWindow::Toolkit::gtk),
                         TextFieldWindow::toolkitName);

} // namespace
