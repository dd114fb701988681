/*
 * Connects the AI tab's buttons to their work and writes each outcome back to the preferences
 * model. A press reaches the controller through a callback bound to m_self, the controller calls
 * the key store, clipboard, link opener or sign-in window, and the outcome comes back as a status
 * tied to one page of the tab. Saving a key leads on to loading that provider's models, and the
 * lists are kept in the model under the provider's raw value. Sign-in runs in two steps around
 * showing the window, with m_aiSignInOpen keeping a second one from starting.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "Platform/LinkOpener.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/Network/HttpClient.h"
#include "OrvalinUI/Settings/AI/AITabState.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Clipboard.h"

#include <QCoreApplication>

namespace {

struct MainWindowControllerAIText {
    // The argument is the translation context, so strings used in the free functions and lambdas
    // here are looked up under MainWindowController. Changing it would cut them off from their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(MainWindowController)
};

// One clipboard entry with a single format, the text as UTF-8 bytes under text/plain.
ClipboardItem plainText(const QString& text)
{
    return {{QStringLiteral("text/plain"), text.toUtf8()}};
}

// The AI tab's pages: a service's raw value, none for the main list.
const std::optional<QString> mainList;
const std::optional<QString> claudePage = rawValue(AIService::claude);
const std::optional<QString> chatGPTPage = rawValue(AIService::chatgpt);

// The page that holds a provider's key.
std::optional<QString> pageHoldingKey(AIProvider provider)
{
    // The first service that uses the provider wins, so when two services share one provider the
    // status lands on the page listed earlier.
    for (const AIService service : AITabState::services()) {
        if (AITabState::provider(service) == provider)
            return rawValue(service);
    }
    // No page is the same value as mainList, so a message about a provider without a page of its
    // own still shows, on the main list.
    return std::nullopt;
}

// Page and text are set together as one value, so a new status replaces the previous one even when
// that one belonged to another page.
void showOnAIPage(PreferencesModel& model, const std::optional<QString>& page, const QString& text)
{
    model.setAiStatus(PreferencesModel::AIStatus{page, text});
}

} // namespace

// The AI tab's actions: registering the MCP server with AI apps, the user's
// own API keys and the model lists they unlock, and the web sign-ins.
void MainWindowController::setAIActions()
{
    // The callbacks below go through m_self instead of capturing this, because the model stores
    // them and key store or network replies can arrive long after the press.
    PreferencesModel& model = *m_model;
    setMCPActions();
    model.onOpenKeyPage = whileAlive(m_self, [](MainWindowController& c, AIProvider provider) {
        // The link opener is optional. Without one this press does nothing, while the install
        // links show a message instead.
        if (c.links)
            c.links->open(keyPage(provider));
    });
    // This pair names no provider, so it is read from the model at the moment of the press. With
    // no provider there, nothing is saved or removed.
    model.onSaveAIKey = whileAlive(m_self, [](MainWindowController& c, const QString& typed) {
        if (const std::optional<AIProvider> provider = c.m_model->aiProvider())
            c.saveKey(*provider, typed);
    });
    model.onRemoveAIKey = whileAlive(m_self, [](MainWindowController& c) {
        if (const std::optional<AIProvider> provider = c.m_model->aiProvider())
            c.removeKey(*provider);
    });
    // Here the caller names the provider, so the model's current one plays no part. Both routes
    // end in the same saveKey and removeKey.
    model.onSaveKey = whileAlive(m_self, [](MainWindowController& c, AIProvider provider, const QString& typed) {
        c.saveKey(provider, typed);
    });
    model.onRemoveKey = whileAlive(m_self, [](MainWindowController& c, AIProvider provider) {
        c.removeKey(provider);
    });
    model.onLoadModels = whileAlive(m_self, [](MainWindowController& c, AIProvider provider) {
        c.loadModels(provider);
    });
    model.onSignInAI = whileAlive(m_self, [](MainWindowController& c, AIService service) { c.signInAI(service); });
}

void MainWindowController::setMCPActions()
{
    // Each press looks up the MCP setup afresh, so an installation that appears while the window
    // is open is found without registering these callbacks again.
    PreferencesModel& model = *m_model;
    model.onAddToClaude = whileAlive(m_self, [](MainWindowController& c) { c.addToClaude(); });
    model.onAddToCursor = whileAlive(m_self, [](MainWindowController& c) {
        // No else is needed, since mcpSetup has already put its own message on the page when it
        // returns nothing.
        if (const std::optional<MCPSetup> setup = c.mcpSetup(mainList))
            c.openInstallLink(setup->cursorInstallURL(), QStringLiteral("Cursor"));
    });
    model.onAddToVSCode = whileAlive(m_self, [](MainWindowController& c) {
        if (const std::optional<MCPSetup> setup = c.mcpSetup(mainList))
            c.openInstallLink(setup->vsCodeInstallURL(), QStringLiteral("VS Code"));
    });
    model.onCopyCodexCommand = whileAlive(m_self, [](MainWindowController& c) { c.copyCodexCommand(); });
    model.onCopyMCPSetup = whileAlive(m_self, [](MainWindowController& c) { c.copyMCPSetup(); });
}

// Gives the installed server's setup, or shows on the given page where to get it and returns
// nothing. Callers must therefore return quietly on an empty result, as a status of their own
// would overwrite that message.
std::optional<MCPSetup> MainWindowController::mcpSetup(const std::optional<QString>& page)
{
    if (std::optional<MCPSetup> setup = MCPSetup::installed(mcpProgramFolder))
        return setup;
    //: %1 is the web site's host name, such as orvalin.app
    showOnAIPage(*m_model, page, MainWindowControllerAIText::tr("The MCP server comes with the download from %1.")
                              .arg(UnicodeText::isolated(QUrl(SiteLink::base()).host())));
    return std::nullopt;
}

// Looks up the setup first, then asks, then edits the file. In that order the user is never asked
// to agree to a change that cannot be made, and nothing is written before the answer.
void MainWindowController::addToClaude()
{
    const std::optional<MCPSetup> setup = mcpSetup(claudePage);
    if (!setup)
        return;
    const SettingsQuestion question{
        false,
        MainWindowControllerAIText::tr("Add Orvalin to Claude Desktop?"),
        MainWindowControllerAIText::tr(
            "Claude Desktop will be able to list your prompts and use them. Its settings file is changed, and a "
            "copy of it as it was is kept beside it. Quit and reopen Claude Desktop afterwards."),
        {MainWindowControllerAIText::tr("Add"), MainWindowControllerAIText::tr("Cancel")}};
    // The answer is the index of the button in the question's list: 0 is Add, and anything else
    // leaves the settings file alone. Reordering the buttons means changing this test.
    if (ask(question) != 0)
        return;
    const ClaudeDesktopConfigFile file(m_services.settings.mcpAppFiles.claude);
    const ClaudeDesktopConfigFile::Result result = file.add(*setup);
    // Each outcome sets its own status on the Claude page and returns. There is no default case,
    // so a new outcome needs a case here or the press would end without a word.
    switch (result.outcome) {
    case ClaudeDesktopConfigFile::Outcome::added:
        showOnAIPage(*m_model, claudePage, MainWindowControllerAIText::tr(
            "Added. Quit and reopen Claude Desktop, then your prompts are in its prompt list."));
        // Only a successful add refreshes the AI key state; the other two outcomes change nothing
        // but the status text.
        m_copy->refreshAIKeys();
        return;
    case ClaudeDesktopConfigFile::Outcome::layoutLeftAlone:
        showOnAIPage(*m_model, claudePage, MainWindowControllerAIText::tr(
            "Claude Desktop's settings file has a layout Orvalin leaves alone. Use Copy Setup "
            "for Other Apps instead."));
        return;
    case ClaudeDesktopConfigFile::Outcome::failed:
        showOnAIPage(*m_model, claudePage,
            //: %1 is the system's reason, often in English
            MainWindowControllerAIText::tr("Could not change Claude Desktop's settings: %1").arg(UnicodeText::isolated(result.error)));
        return;
    }
}

// Opens an editor's own link scheme and reports on the main list, the page both callers also give
// to mcpSetup. Success means only that the link was handed over, so the closing status tells the
// user to confirm in the editor.
void MainWindowController::openInstallLink(const QString& url, const QString& app)
{
    if (!links) {
        showOnAIPage(*m_model, mainList, unavailableText());
        return;
    }
    // Without an editor for the link's scheme the desktop would only bring up
    // the web browser, and nothing would ask the user.
    const QUrl link(url);
    // The order matters: open is tried only once canOpen has found a handler. A handler that then
    // fails to open gets the same message as a missing one.
    if (!links->canOpen(link) || !links->open(link)) {
        showOnAIPage(*m_model, mainList,
            //: %1 is a code editor's name: Cursor or VS Code
            MainWindowControllerAIText::tr("%1 is not installed on this computer. Install it, then press this again.")
                .arg(UnicodeText::isolated(app)));
        return;
    }
    //: %1 is a code editor's name: Cursor or VS Code
    showOnAIPage(*m_model, mainList, MainWindowControllerAIText::tr("%1 is asking to add Orvalin. Say yes there.").arg(UnicodeText::isolated(app)));
}

void MainWindowController::copyCodexCommand()
{
    const std::optional<MCPSetup> setup = mcpSetup(chatGPTPage);
    if (!setup)
        return;
    // This replaces whatever the clipboard held. It runs only after the setup is found, so a
    // missing server leaves the user's clipboard as it was.
    m_services.clipboard.replace({plainText(setup->codexCommand(false))});
    showOnAIPage(*m_model, chatGPTPage, MainWindowControllerAIText::tr("Copied. Paste it into a terminal, then start Codex."));
}

void MainWindowController::copyMCPSetup()
{
    const QString copied = MainWindowControllerAIText::tr("Paste it into your AI's chat and send it.");
    // What is copied is a request in plain words, a blank line and then the JSON, so it can be
    // pasted into a chat as one message.
    if (const std::optional<MCPSetup> setup = mcpSetup(mainList)) {
        m_services.clipboard.replace(
            {plainText(MainWindowControllerAIText::tr(
                           "Add Orvalin to your MCP servers so you can use my prompts. Here is the setup:")
                       + QStringLiteral("\n\n") + setup->otherAppsJSON())});
        showOnAIPage(*m_model, mainList, copied);
    }
    // The set is taken as a copy, extended and handed back whole, so the model's setter sees the
    // change. Copying twice leaves a single "copied" entry.
    std::set<QString> added = m_model->mcpAdded();
    added.insert(QStringLiteral("copied"));
    m_model->setMcpAdded(std::move(added));
}

// The key is kept as typed but for white space at its ends, and never shown.
void MainWindowController::saveKey(AIProvider provider, const QString& typed)
{
    // The store answers through the callback, with an error text on failure and nothing on
    // success. The provider is captured by value because the callback may run after this method
    // has returned.
    m_services.settings.keys.save(
        typed.trimmed(), provider, whileAlive(m_self, [provider](MainWindowController& c, std::optional<QString> error) {
            // Runs on failure too, before the status is set, so what the window shows about keys
            // comes from the store and not from what was typed.
            c.m_copy->refreshAIKeys();
            if (error) {
                showOnAIPage(*c.m_model, pageHoldingKey(provider),
                    //: %1 is the AI provider's name, such as Anthropic; %2 the keyring's reason, often in English
                    MainWindowControllerAIText::tr("Your %1 key could not be saved in the keyring: %2")
                        .arg(UnicodeText::isolated(title(provider)), UnicodeText::isolated(*error)));
                return;
            }
            //: %1 is the AI provider's name, such as Anthropic
            showOnAIPage(*c.m_model, pageHoldingKey(provider), MainWindowControllerAIText::tr("Your %1 key is saved in this computer's keyring.")
                                       .arg(UnicodeText::isolated(title(provider))));
            // loadModels reads the key back from the store, so it has to wait for the save to
            // succeed. It also tries the new key: if the provider refuses it, that message
            // replaces the "saved" one just shown.
            c.loadModels(provider);
        }));
}

// The provider's model list goes along with its key, since the list was loaded with that key.
// Lists of other providers stay, and erasing one that was never loaded does no harm.
void MainWindowController::removeKey(AIProvider provider)
{
    m_services.settings.keys.remove(provider, whileAlive(m_self, [provider](MainWindowController& c) {
        std::map<QString, std::vector<AIModelInfo>> lists = c.m_model->aiModelLists();
        lists.erase(rawValue(provider));
        c.m_model->setAiModelLists(std::move(lists));
        c.m_copy->refreshAIKeys();
        //: %1 is the AI provider's name, such as Anthropic
        showOnAIPage(*c.m_model, pageHoldingKey(provider), MainWindowControllerAIText::tr("Your %1 key is removed.").arg(UnicodeText::isolated(title(provider))));
    }));
}

// Runs in two asynchronous steps: the key store hands over the key, then the provider's reply is
// parsed into the model. Each step is bound to m_self separately, because the controller may go
// away between them.
void MainWindowController::loadModels(AIProvider provider)
{
    m_services.settings.keys.load(provider, whileAlive(m_self, [provider](MainWindowController& c,
                                                                         std::optional<QString> key) {
        // Having no key is an ordinary state here, so it ends without a request and without a
        // status.
        if (!key)
            return;
        HttpClient::send(c.m_services.editor.network, AIModels::request(provider, *key), c.m_model.get(),
                         whileAlive(c.m_self, [provider](MainWindowController& owner, const HttpResult& result) {
                             // The result holds either a reply or something else. get_if gives
                             // null for the latter, which is why reply is tested before its status
                             // is read.
                             const auto* reply = std::get_if<HttpReply>(&result);
                             if (!reply || reply->status != 200) {
                                 showOnAIPage(*owner.m_model, pageHoldingKey(provider),
                                     //: %1 is the AI provider's name, such as Anthropic
                                     MainWindowControllerAIText::tr(
                                         "%1 did not accept that key. Check it and save it again.")
                                         .arg(UnicodeText::isolated(title(provider))));
                                 return;
                             }
                             // The lists are read when the reply arrives, not when the request is
                             // sent. With two providers loading at once, an earlier copy would
                             // wipe out the list that came in first.
                             std::map<QString, std::vector<AIModelInfo>> lists = owner.m_model->aiModelLists();
                             // Assignment replaces the provider's old list, so models it no longer
                             // offers drop out.
                             lists[rawValue(provider)] = AIModels::parse(provider, reply->body);
                             owner.m_model->setAiModelLists(std::move(lists));
                         }));
    }));
}

// First half of the sign-in: picks the AI tab, then shows the window and leaves the rest to
// beginAISignIn as the callback.
void MainWindowController::signInAI(AIService service)
{
    if (m_aiSignInOpen)
        return;
    // Set before show, so the window comes up on the AI tab.
    m_model->setTab(PreferencesModel::Tab::ai);
    show(whileAlive(m_self, [service](MainWindowController& c) { c.beginAISignIn(service); }));
}

// Second half of the sign-in, run from the callback given to show.
void MainWindowController::beginAISignIn(AIService service)
{
    // The flag is tested again because two presses can both pass signInAI before either callback
    // runs. The window is tested because it becomes the sign-in's parent.
    if (m_aiSignInOpen || !m_window)
        return;
    if (!showAISignIn) {
        showOnAIPage(*m_model, rawValue(service), unavailableText());
        return;
    }
    // Set before the call. If the sign-in finished at once and the flag were set afterwards, it
    // would stay true and block every later sign-in.
    m_aiSignInOpen = true;
    // The result is ignored: however the sign-in ended, the flag is cleared, the signed-in state
    // is read again and the settings listener is told.
    showAISignIn(service, m_window.data(), whileAlive(m_self, [](MainWindowController& c, bool) {
                     c.m_aiSignInOpen = false;
                     c.m_copy->refreshSignedIn();
                     if (c.onSettingsChanged)
                         c.onSettingsChanged();
                 }));
}
