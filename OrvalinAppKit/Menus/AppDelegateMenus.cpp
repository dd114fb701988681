/*
 * Builds the app's menus and ties their items to the flower, the windows, syncing and the
 * settings. The tray's menu and the one popped up at the flower's button are both filled through
 * fillStatusMenu(), which makes the status menu and its helpers on first use and then keeps them.
 * The main menu and the tray item reach the delegate through a weak pointer checked at each call,
 * while the status menu's hooks use it directly.
 */
#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelRunner.h"
#include "OrvalinAppKit/Menus/MainMenu.h"
#include "OrvalinAppKit/Menus/PanelMenuPopup.h"
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/StatusMenu.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Menus/UsageMenuItems.h"
#include "OrvalinAppKit/Startup/AppBuild.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMenu>

// The settings window must exist before this is called, since its hook is set here without a test.
// The menu bar itself is made later, when that hook reports the window.
void AppDelegate::installMainMenu()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    m_mainMenu = std::make_unique<MainMenu>(
        MainMenu::Actions{[self] {
                              if (auto alive = self.lock(); alive && *alive)
                                  (*alive)->showSettingsWindow(std::nullopt);
                          },
                          [self] {
                              if (auto alive = self.lock(); alive && *alive)
                                  (*alive)->quit();
                          }},
        m_updates, m_platform.links, Capabilities::isSandboxed());
    // The settings window is the app's main window: it carries the menu.
    m_settingsWindow->onWindowMade = [self](QWidget& window) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_mainMenu->makeMenuBar(window);
    };
}

void AppDelegate::quit()
{
    // An editor that declines to close stops the quit: the event loop keeps running and nothing
    // else has changed here.
    if (m_settingsWindow && !m_settingsWindow->editor().closeBeforeQuitting())
        return;
    if (endEventLoop)
        endEventLoop();
}

// The same menu as the tray's, filled once now; it is the only way to the
// app's menu on a desktop without a tray.
void AppDelegate::showButtonMenu(const QPoint& where)
{
    // At most one button menu should be up, so an earlier one is closed before its successor is
    // made.
    if (m_buttonMenu)
        m_buttonMenu->close();
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("buttonMenu"));
    // The menu has no parent to delete it, so closing must. Without this attribute each press
    // would leave a menu behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Filled before it is shown, so that its size is known when it is placed.
    fillStatusMenu(*menu);
    m_buttonMenu = menu;
    if (m_flower)
        PanelMenuPopup::popUp(*menu, m_flower->panel(), m_flower->panel().popupHost(), where);
    else
        menu->popup(where);
    // The count covers all of the menu's actions, so separators are included.
    Log::event(QStringLiteral("button_menu"), {{QStringLiteral("items"), double(menu->actions().size())}});
}

QMenu* AppDelegate::buttonMenu() const
{
    return m_buttonMenu;
}

void AppDelegate::showStatusItem()
{
    // This returns early when the tray item is switched off or already there, without reaching its
    // own applyBloom(); the call below covers those cases.
    applyMenuBarPresence();
    applyBloom();
}

// May be called again after any settings change: switching the choice off destroys the item, and
// an item already present is kept as it is.
void AppDelegate::applyMenuBarPresence()
{
    if (!m_repository->settings().presence.menuBar) {
        m_statusItem.reset();
        return;
    }
    if (m_statusItem)
        return;
    m_statusItem = std::make_unique<StatusItem>();
    // Set before rebuildMenu() below, so that the first build already has something to fill the
    // menu with.
    m_statusItem->populate = [self = std::weak_ptr(m_self)](QMenu& menu) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->fillStatusMenu(menu);
    };
    applyBloom();
    m_statusItem->rebuildMenu();
}

void AppDelegate::fillStatusMenu(QMenu& menu, std::optional<AIService> focus)
{
    // When set, this callback replaces the whole filling, and `focus` is not passed on to it.
    if (populateStatusMenu)
        return populateStatusMenu(menu);
    statusMenu().populate(menu, focus);
}

// The status menu's parts are made when it is first filled; items whose
// window the app does not have yet stay disabled.
StatusMenu& AppDelegate::statusMenu()
{
    // The status menu is assigned last, so its presence means that the parts it refers to are in
    // place too. Keep the order below: the usage items take the menu actions, and the status menu
    // takes both.
    if (m_statusMenu)
        return *m_statusMenu;
    // A recent vanel run from the menu is neither counted nor asked about.
    m_menuActions = std::make_unique<StatusMenuActions>(
        StatusMenuActions::Services{*m_repository, *m_recent, *m_gate, m_platform.loginItem, m_platform.links,
                                    m_platform.clipboard, Capabilities::isSandboxed()},
        outsideRunner());
    // A reference into the actions object, so each assignment below takes effect there directly.
    StatusMenuActions::Hooks& hooks = m_menuActions->hooks;
    hooks.reloadPanel = [this] {
        // Tested when the item is used, so a flower made after the menu still works. The
        // onboarding and news windows below are handled the same way.
        if (m_flower)
            m_flower->reloadSettings();
    };
    hooks.applyDisplayChoices = [this] { applyDisplayChoices(); };
    hooks.rebuildMenu = [this] { rebuildStatusMenu(); };
    hooks.tellNotSaved = [this](const QString& reason) { tellNotSaved(reason); };
    hooks.openRing = [this] {
        if (m_flower)
            m_flower->open();
    };
    hooks.openOnboarding = [this] {
        if (m_onboarding)
            m_onboarding->show(false);
    };
    hooks.openWhatsNew = [this] {
        if (m_whatsNew)
            m_whatsNew->showFull();
    };
    hooks.quit = [this] { quit(); };
    hooks.grantAccessibility = [this] {
        m_permissions->requestAccessibility();
        startPermissionWatch();
    };
    hooks.reportBug = [this] { openFeedback(CrashReportMode::bug); };
    hooks.requestFeature = [this] { openFeedback(CrashReportMode::idea); };
    hooks.openNewPrompts = [this] { openNewPrompts(); };
    hooks.setLanguage = [this](const std::optional<QString>& code) { setLanguage(code); };
    // Tested just once, when the menu is first filled. A settings window made after that would not
    // get these hooks, so it has to exist by then.
    if (m_settingsWindow) {
        hooks.refreshSettingsWindow = [this] { m_settingsWindow->refreshFromStore(); };
        hooks.openMainWindow = [this] { openSettings(std::nullopt); };
        hooks.openAccount = [this] { openSettings(QStringLiteral("General"), QStringLiteral("account")); };
        hooks.openUsageSettings = [this] { openSettings(QStringLiteral("AI")); };
        hooks.syncDevices = [this] { m_settingsWindow->syncDevices(); };
        hooks.openSampleConflict = [this] { m_settingsWindow->showSampleConflict(); };
        hooks.signInToClaude = [this] { m_settingsWindow->model().onSignInAI(AIService::claude); };
    }
    // The sync parts are reached when a hook is called, not while it is being set, but they are
    // not tested for null and must exist by then.
    hooks.signOut = [this] { m_syncing->accounts().signOutFromMenu(); };
    hooks.syncNow = [this] { m_syncing->accounts().syncNowFromMenu(); };
    hooks.syncIsUnlocked = [this] { return m_syncing->accounts().syncIsUnlocked(); };
    // Without usage data no usage items are made, and the status menu below receives a null
    // pointer in their place.
    if (m_usage) {
        m_usageMenu = std::make_unique<UsageMenuItems>(
            UsageMenuItems::Sources{*m_usage, *m_repository, m_platform.clock, Capabilities::isSandboxed()},
            *m_menuActions);
    }
    // The version, the build number and the log's state are read once here and stay fixed for this
    // menu's life. What can change while the app runs, such as the summon key and its problems, is
    // passed as a function to be asked again.
    m_statusMenu = std::make_unique<StatusMenu>(
        StatusMenu::Sources{*m_repository, *m_recent, *m_permissions, *m_gate, m_platform.loginItem, m_updates,
                            QCoreApplication::applicationVersion(), AppBuild::number(), Log::isEnabled(),
                            [this] {
                                // Without a settings window there is no title to give.
                                return m_settingsWindow ? m_settingsWindow->newPromptsMenuTitle() : std::nullopt;
                            },
                            m_usageMenu.get(), [this] { return m_hotkeys->summonProblem(); },
                            [this] {
                                // A platform that supplies no problem check counts as having no
                                // problems to list.
                                return m_platform.desktopProblems ? m_platform.desktopProblems() : QStringList();
                            },
                            [this] { return m_hotkeys->summonTrigger(); },
                            [this] { return m_hotkeys->summonBinding(); }},
        *m_menuActions);
    return *m_statusMenu;
}

// Without a tray item there is nothing to rebuild. A button menu already on screen keeps its
// items, since it is filled anew at each press.
void AppDelegate::rebuildStatusMenu()
{
    if (m_statusItem)
        m_statusItem->rebuildMenu();
}
