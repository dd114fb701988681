#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/OrvalinAppKit/Settings/SettingsDesk.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using AIStatusLine = PreferencesModel::AIStatus;
// The AI tab's pages: the main list and two services' pages.
const std::optional<QString> aiMainList;
const std::optional<QString> aiClaudePage = QStringLiteral("claude");
const std::optional<QString> aiChatGPTPage = QStringLiteral("chatgpt");

const QByteArray anthropicModelsPath = "/v1/models?limit=100";

// The controller's AI actions over fakes of the desktop: the AI apps' files
// and the MCP server live in the test's own folders, and every request for
// a provider's API reaches the test's local server.
struct SettingsAITest : ::testing::Test, SettingsDesk {
    FakeInstalledApplications applications;
    LocalHttpServer server;
    LoopbackNetwork network{server};
    FakeClipboard clipboard;
    ManualScheduler scheduler;
    QSettings defaults{home.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    TemporaryFolder program;
    std::optional<MainWindowController> controller;
    std::vector<SettingsQuestion> questions;
    std::vector<int> answers;
    FakeLinkOpener links;
    std::vector<QUrl>& opened = links.opened;
    int settingsChanged = 0;

    void SetUp() override
    {
        VanelEditorServices editor{DocumentReader(), keys, network, onDeviceModel, applications, {}};
        controller.emplace(MainWindowController::Services{services(), editor, clipboard, scheduler, defaults},
                           MainWindowController::Sides{});
        controller->ask = [this](const SettingsQuestion& question) {
            questions.push_back(question);
            const int answer = answers.empty() ? -1 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        };
        controller->visibleFrame = [] { return std::optional<QRectF>(QRectF(0, 0, 1440, 900)); };
        controller->links = &links;
        controller->mcpProgramFolder = program.path();
        controller->onSettingsChanged = [this] { ++settingsChanged; };
        settle();
    }

    void TearDown() override { controller.reset(); }

    PreferencesModel& model() { return controller->model(); }

    QString serverPath() const { return QDir(program.path()).filePath(QStringLiteral("orvalin-mcp")); }

    void installServer()
    {
        QFile file(serverPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    // Waits for the keyring and the local server.
    template <class Done>
    static bool waitFor(Done done)
    {
        return QTest::qWaitFor(done, 5000);
    }

    QString claudeFile() const { return home.filePath(QStringLiteral("claude.json")); }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(SettingsAITest, AddingToClaudeDesktopAsksThenMergesTheServerKeepingOtherServers)
{
    installServer();
    write(claudeFile(), R"({"mcpServers":{"files":{"command":"/usr/bin/files-mcp"}},"theme":"dark"})");
    answers = {0};
    model().onAddToClaude();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].message, QStringLiteral("Add Orvalin to Claude Desktop?"));
    EXPECT_EQ(questions[0].buttons, (QStringList{QStringLiteral("Add"), QStringLiteral("Cancel")}));
    const QByteArray merged = read(claudeFile());
    EXPECT_TRUE(merged.contains("/usr/bin/files-mcp"));
    EXPECT_TRUE(merged.contains("\"theme\""));
    EXPECT_TRUE(merged.contains(serverPath().toUtf8()));
    EXPECT_EQ(model().aiStatus(),
              (AIStatusLine{aiClaudePage,
                      QStringLiteral("Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list.")}));
    EXPECT_EQ(model().mcpAdded().count(QStringLiteral("claude")), 1u);
}

TEST_F(SettingsAITest, ClaudeDesktopIsLeftAloneWhenCancelledOrOfAnotherLayout)
{
    installServer();
    write(claudeFile(), "[1, 2]");
    answers = {1};
    model().onAddToClaude();
    EXPECT_EQ(model().aiStatus(), std::nullopt);
    answers = {0};
    model().onAddToClaude();
    EXPECT_EQ(read(claudeFile()), QByteArray("[1, 2]"));
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiClaudePage, QStringLiteral("Claude Desktop's settings file has a layout "
                                                                     "Orvalin leaves alone. Use Copy Setup for Other "
                                                                     "Apps instead.")}));
}

TEST_F(SettingsAITest, WithoutTheServerEveryMCPActionSaysWhereToGetIt)
{
    clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), QByteArray("mine")}}});
    // Each on the page of its button.
    const std::pair<std::function<void()>, std::optional<QString>> actions[] = {
        {model().onAddToClaude, aiClaudePage},       {model().onAddToCursor, aiMainList},
        {model().onAddToVSCode, aiMainList},         {model().onCopyCodexCommand, aiChatGPTPage},
        {model().onCopyMCPSetup, aiMainList}};
    for (const auto& [action, page] : actions) {
        model().setAiStatus(std::nullopt);
        action();
        ASSERT_TRUE(model().aiStatus());
        EXPECT_EQ(model().aiStatus()->page, page);
        EXPECT_TRUE(model().aiStatus()->text.startsWith(QStringLiteral("The MCP server comes with the download from ")));
    }
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(clipboard.plainText(), QStringLiteral("mine"));
    EXPECT_EQ(model().mcpAdded().count(QStringLiteral("copied")), 1u);
    EXPECT_FALSE(QFile::exists(claudeFile()));
}

TEST_F(SettingsAITest, TheCopiedSetUpsNameTheInstalledServer)
{
    installServer();
    model().onCopyCodexCommand();
    EXPECT_EQ(clipboard.plainText(), QStringLiteral("codex mcp add orvalin -- '") + serverPath() + u'\'');
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiChatGPTPage, QStringLiteral("Copied. Paste it into a terminal, then start Codex.")}));

    model().onCopyMCPSetup();
    const QString request = clipboard.plainText().value_or(QString());
    EXPECT_TRUE(request.startsWith(
        QStringLiteral("Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:\n\n{")));
    EXPECT_TRUE(request.contains(serverPath()));
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiMainList, QStringLiteral("Paste it into your AI's chat and send it.")}));
    EXPECT_EQ(model().mcpAdded().count(QStringLiteral("copied")), 1u);
}

TEST_F(SettingsAITest, InstallLinksOpenTheEditorOrSayItIsMissing)
{
    installServer();
    model().onAddToCursor();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("cursor"));
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiMainList, QStringLiteral("Cursor is asking to add Orvalin. Say yes there.")}));
    links.accepts = false;
    model().onAddToVSCode();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("vscode"));
    EXPECT_EQ(model().aiStatus(),
              (AIStatusLine{aiMainList, QStringLiteral("VS Code is not installed on this computer. Install it, then press this again.")}));

    // Without an editor for the scheme nothing is opened: the desktop would
    // only bring up the web browser.
    links.accepts = true;
    links.schemesWithoutHandler = {QStringLiteral("cursor")};
    model().onAddToCursor();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(model().aiStatus(),
              (AIStatusLine{aiMainList, QStringLiteral("Cursor is not installed on this computer. Install it, then press this again.")}));
    model().onAddToVSCode();
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiMainList, QStringLiteral("VS Code is asking to add Orvalin. Say yes there.")}));
    controller->links = nullptr;
    model().onAddToCursor();
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiMainList, MainWindowController::unavailableText()}));
}

TEST_F(SettingsAITest, ASavedKeyIsTrimmedKeptInTheKeyringAndUnlocksTheModelList)
{
    server.route(anthropicModelsPath,
                 {200, {}, R"({"data":[{"id":"claude-sonnet-4-5","display_name":"Claude Sonnet 4.5",)"
                           R"("created_at":"2025-09-29T00:00:00Z"}]})"});
    model().onSaveKey(AIProvider::anthropic, QStringLiteral("  sk-ant-1\n"));
    ASSERT_TRUE(waitFor([&] { return model().aiModelLists().count(QStringLiteral("anthropic")) > 0; }));
    EXPECT_EQ(keychain.items.at({AIKeyStore::service, QStringLiteral("anthropic")}), QByteArray("sk-ant-1"));
    EXPECT_EQ(model().aiKeysSaved(), std::set<QString>{QStringLiteral("anthropic")});
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiClaudePage, QStringLiteral("Your Claude key is saved in this computer's keyring.")}));
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].header("x-api-key"), QByteArray("sk-ant-1"));
    EXPECT_EQ(model().aiModelLists().at(QStringLiteral("anthropic")).at(0).id, QStringLiteral("claude-sonnet-4-5"));
    EXPECT_FALSE(model().aiStatus()->text.contains(QStringLiteral("sk-ant")));
}

TEST_F(SettingsAITest, AKeyTheKeyringCannotTakeSaysWhyAndAsksNoModels)
{
    keychain.writeError = QStringLiteral("No keyring is running on this computer, so nothing was saved.");
    model().onSaveKey(AIProvider::openai, QStringLiteral("sk-open"));
    ASSERT_TRUE(waitFor([&] { return model().aiStatus().has_value(); }));
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiChatGPTPage, QStringLiteral("Your OpenAI key could not be saved in the "
                                                                      "keyring: No keyring is running on this "
                                                                      "computer, so nothing was saved.")}));
    EXPECT_TRUE(model().aiKeysSaved().empty());
    settle();
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(SettingsAITest, AKeyTheProviderRefusesSaysSoAndKeepsTheList)
{
    const std::vector<AIModelInfo> earlier{{QStringLiteral("claude-haiku-4"), QStringLiteral("Haiku"), 1}};
    model().setAiModelLists({{QStringLiteral("anthropic"), earlier}});
    server.route(anthropicModelsPath, {401, {}, R"({"error":{"type":"authentication_error"}})"});
    model().onSaveKey(AIProvider::anthropic, QStringLiteral("sk-wrong"));
    ASSERT_TRUE(waitFor([&] {
        return model().aiStatus()
            == AIStatusLine{aiClaudePage, QStringLiteral("Claude did not accept that key. Check it and save it again.")};
    }));
    EXPECT_EQ(model().aiModelLists().at(QStringLiteral("anthropic")), earlier);
}

TEST_F(SettingsAITest, RemovingAKeyDropsItsModelList)
{
    keychain.items[{AIKeyStore::service, QStringLiteral("openai")}] = "sk-open";
    model().setAiModelLists({{QStringLiteral("openai"), {{QStringLiteral("gpt-5"), QStringLiteral("GPT-5"), 1}}},
                             {QStringLiteral("gemini"), {{QStringLiteral("gemini-2.5-pro"), QStringLiteral("Pro"), 1}}}});
    model().onRemoveKey(AIProvider::openai);
    ASSERT_TRUE(waitFor([&] {
        return model().aiStatus() == AIStatusLine{aiChatGPTPage, QStringLiteral("Your OpenAI key is removed.")};
    }));
    EXPECT_EQ(keychain.items.count({AIKeyStore::service, QStringLiteral("openai")}), 0u);
    EXPECT_EQ(model().aiModelLists().count(QStringLiteral("openai")), 0u);
    EXPECT_EQ(model().aiModelLists().count(QStringLiteral("gemini")), 1u);
}

TEST_F(SettingsAITest, ModelsAreNotAskedForWithoutAKey)
{
    model().onLoadModels(AIProvider::gemini);
    settle();
    QTest::qWait(50);
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(model().aiStatus(), std::nullopt);
}

TEST_F(SettingsAITest, OneSignInSheetAtATimeThenTheSignInsAreReadAgain)
{
    std::vector<std::pair<AIService, std::function<void(bool)>>> sheets;
    controller->showAISignIn = [&](AIService service, QWidget* window, std::function<void(bool)> done) {
        EXPECT_EQ(window, controller->window());
        sheets.emplace_back(service, std::move(done));
    };
    model().setTab(PreferencesModel::Tab::packs);
    model().onSignInAI(AIService::claude);
    settle();
    model().onSignInAI(AIService::chatgpt);
    settle();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].first, AIService::claude);
    EXPECT_EQ(model().tab(), PreferencesModel::Tab::ai);

    sessions.save(AISession{{{QStringLiteral("sessionKey"), QStringLiteral("s")}}, QStringLiteral("UA"), std::nullopt},
                  AIService::claude, [](std::optional<QString>) {});
    settle();
    sheets[0].second(false);
    ASSERT_TRUE(waitFor([&] { return model().aiSignedIn().count(QStringLiteral("claude")) > 0; }));
    EXPECT_EQ(settingsChanged, 1);
    model().onSignInAI(AIService::chatgpt);
    settle();
    EXPECT_EQ(sheets.size(), 2u);
}

// The window's AI page reaches the controller: its Copy Request button copies the set-up.
TEST_F(SettingsAITest, TheWindowsAIPageCallsTheControllersActions)
{
    installServer();
    model().setTab(PreferencesModel::Tab::ai);
    controller->present();
    settle();
    ASSERT_TRUE(controller->window());
    QWidget* page = controller->window()->view().page();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), QStringLiteral("aiTab"));
    QPushButton* copy = nullptr;
    for (QWidget* row : page->findChildren<QWidget*>(QStringLiteral("aiAppRow"))) {
        if (row->property("title") == QStringLiteral("Ask your AI to add Orvalin"))
            copy = row->findChild<QPushButton*>(QStringLiteral("aiAppButton"));
    }
    ASSERT_TRUE(copy);
    copy->click();
    EXPECT_TRUE(clipboard.plainText().value_or(QString()).contains(serverPath()));
    EXPECT_EQ(model().mcpAdded().count(QStringLiteral("copied")), 1u);
}

TEST_F(SettingsAITest, WithoutASignInSheetSigningInSaysItIsUnavailable)
{
    model().onSignInAI(AIService::chatgpt);
    settle();
    EXPECT_EQ(model().aiStatus(), (AIStatusLine{aiChatGPTPage, MainWindowController::unavailableText()}));
}

} // namespace
