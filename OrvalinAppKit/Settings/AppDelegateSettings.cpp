/*
 * Joins the settings window to the app delegate. makeSettingsWindow builds the controller and sets
 * its callbacks, which reach back into the delegate through a weak pointer; the other functions
 * open the window, spread changed settings through the app and run the AI sign-in. The repository,
 * the sync assembly and the clipboard watcher must exist before makeSettingsWindow runs, and it
 * must run before openSettings, which uses the controller without a test.
 */
#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Settings/AccountCoordinatorSide.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"
#include "OrvalinAppKit/Settings/SyncCoordinatorSide.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinAppKit/Windows/AISignInWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Clipboard.h"
#include "Platform/Linux/XdgApplications.h"
#include "Platform/SignInBrowser.h"

// The settings window: its controller is made at launch and kept; the
// window itself is made the first time it is shown.
void AppDelegate::makeSettingsWindow()
{
    // The controller below is built from these two, so they come first.
    m_applications = std::make_unique<XdgApplications>();
    m_aiSessions = std::make_unique<AISessionStore>(m_platform.keychain);
    // The sides go in as plain pointers, and the controller clears its callbacks on them when it
    // is destroyed, so they must outlive it.
    m_settingsWindow = std::make_unique<MainWindowController>(
        MainWindowController::Services{
            SettingsCopy::Services{*m_repository, *m_permissions, *m_gate, *m_aiKeys, *m_aiSessions,
                                   m_platform.loginItem, *m_onDeviceModel, MCPAppFiles::standard(),
                                   Capabilities::isSandboxed()},
            VanelEditorServices{DocumentReader(), *m_aiKeys, m_network, *m_onDeviceModel, *m_applications, {}},
            m_platform.clipboard, m_platform.scheduler, m_platform.defaults},
        MainWindowController::Sides{m_packSide.get(), &m_syncing->syncSide(), &m_syncing->accountSide()});
    MainWindowController& settings = *m_settingsWindow;
    std::weak_ptr<AppDelegate*> self = m_self;
    // Wraps an action in a callback that looks the delegate up at each call and does nothing once
    // it is gone, whether the shared pointer has expired or the address in it was cleared. The
    // callback returns nothing, so it suits only hooks without a result.
    auto reach = [self](auto&& action) {
        return [self, action](auto&&... arguments) {
            if (auto alive = self.lock(); alive && *alive)
                action(**alive, arguments...);
        };
    };
    settings.onSettingsChanged = reach([](AppDelegate& app) { app.takeUpSettings(); });
    settings.onBloomChanged = reach([](AppDelegate& app) { app.applyBloom(); });
    // The tray's menu tells whether the window is open by what it offers.
    settings.onVisibilityChanged = reach([](AppDelegate& app, bool) { app.rebuildStatusMenu(); });
    settings.onSynced = reach([](AppDelegate& app) { app.m_syncing->twins().checkAndAsk(); });
    settings.onShowSync = reach([](AppDelegate& app) { app.m_syncing->syncSteps().show(); });
    settings.onShowWhatsNew = reach([](AppDelegate& app) {
        if (app.m_whatsNew)
            app.m_whatsNew->showFull();
    });
    m_syncing->twins().onChanged = reach([](AppDelegate& app) {
        app.m_settingsWindow->refreshFromStore();
        app.applyBloom();
    });
    settings.links = &m_platform.links;
    settings.pointer = &m_platform.pointer;
    // Spelled out because it has a result to return, which closures made by reach cannot do;
    // without a delegate the list is empty.
    settings.clipboardItems = [self] {
        auto alive = self.lock();
        return alive && *alive ? (*alive)->m_clipboard->history().items() : QStringList();
    };
    settings.onCopyClipboardItem = reach([](AppDelegate& app, const QString& text) {
        app.m_platform.clipboard.replace({ClipboardItem{{QStringLiteral("text/plain"), text.toUtf8()}}});
        app.m_clipboard->record(text);
    });
    settings.onRemoveClipboardItem = reach([](AppDelegate& app, const QString& text) { app.m_clipboard->forget(text); });
    settings.onClearClipboard = reach([](AppDelegate& app) { app.m_clipboard->forget(); });
    // The Clipboard tab follows the history at once: new copies, removals, clearing.
    m_clipboard->onChange = reach([](AppDelegate& app) {
        app.m_settingsWindow->model().setClipboardItems(app.m_clipboard->history().items());
    });
    settings.relaunchQuietly = reach([](AppDelegate& app) {
        if (app.relaunch)
            app.relaunch();
    });
    // A hook that was set beforehand is kept; openSettings is only the default.
    if (!showSettings) {
        showSettings = reach([](AppDelegate& app, const std::optional<QString>& tab) { app.openSettings(tab); });
    }
    // Without a sign-in browser the hook stays unset.
    if (m_platform.signInBrowser.isAvailable()) {
        settings.showAISignIn = reach([](AppDelegate& app, AIService service, QWidget* window,
                                         const std::function<void(bool)>& done) {
            app.showAISignIn(service, window, done);
        });
    }
}

// Nothing says which setting changed, so every part that depends on them is brought up to date. It
// runs for changes made in the window and also for those that arrive through packs, sync or the
// editor. The flower and the usage coordinator may be absent.
void AppDelegate::takeUpSettings()
{
    m_syncing->followSyncFolder();
    applyDisplayChoices();
    applyClipboardChoices();
    applyMenuBarPresence();
    if (m_flower)
        m_flower->reloadSettings();
    rebuildStatusMenu();
    // A changed meter or service choice shows at once, not at the next tick.
    if (m_usage)
        m_usage->poll();
}

void AppDelegate::showAISignIn(AIService service, QWidget* window, std::function<void(bool)> done)
{
    // A second sign-in replaces the first: the new controller is built, then the assignment
    // deletes the old one.
    m_aiSignIn = std::make_unique<AISignInWindowController>(
        service,
        AISignInWindowController::Services{m_platform.signInBrowser, m_platform.scheduler, *m_aiSessions,
                                           AISignInWindowController::usageReaderLookup(m_network, *m_aiSessions)},
        [self = std::weak_ptr(m_self), done = std::move(done)](bool saved) {
            // Called from inside the sheet's controller: it goes once that call is over.
            if (auto alive = self.lock(); alive && *alive && (*alive)->m_aiSignIn)
                (*alive)->m_aiSignIn.release()->deleteLater();
            // Outside the lifetime test, so the caller hears the result even when the delegate has
            // gone.
            if (done)
                done(saved);
        });
    m_aiSignIn->show(window);
}

void AppDelegate::openSettings(const std::optional<QString>& tab, const std::optional<QString>& scrollTarget)
{
    PreferencesModel& model = m_settingsWindow->model();
    model.setClipboardSeenOnlyInFront(!m_platform.clipboard.readsCopiesFromBehind());
    if (tab) {
        // The tab is matched by its raw name; a name that fits no case leaves the current tab as
        // it is.
        for (const auto& [value, raw] : EnumTraits<PreferencesModel::Tab>::cases) {
            if (*tab == QLatin1String(raw))
                model.setTab(value);
        }
    }
    // The scroll target waits until the window has been presented, which can be after the lock
    // gate has answered. The tab above is set without waiting.
    m_settingsWindow->show([self = std::weak_ptr(m_self), scrollTarget] {
        auto alive = self.lock();
        if (alive && *alive && scrollTarget)
            (*alive)->m_settingsWindow->model().setScrollTarget(scrollTarget);
    });
}

void AppDelegate::showSettingsWindow(const std::optional<QString>& tab)
{
    // Goes through the hook and not straight to openSettings, so that a replaced hook is
    // respected.
    if (showSettings)
        showSettings(tab);
}

// The packs are named once: the item goes once the user has looked.
void AppDelegate::openNewPrompts()
{
    showSettingsWindow(QStringLiteral("Packs"));
    // Emptied before the menu is rebuilt, or the rebuild would still find the old names.
    if (m_packs)
        m_packs->setArrived({});
    rebuildStatusMenu();
}
