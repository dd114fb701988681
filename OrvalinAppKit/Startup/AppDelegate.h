#pragma once

#include "OrvalinAppKit/Startup/AppPlatform.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/GuardedSteps.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActiveApplicationService;
class AIKeyStore;
class OnDeviceModel;
class ClipboardWatcher;
class ExecutionCoordinator;
class FeedbackRequest;
class GrabReleasingKeySender;
class FlowerAssembly;
class StatusMenu;
class StatusMenuActions;
class HotkeyCoordinator;
class InsertionService;
class JSONFileStore;
class LockGate;
class MainMenu;
class MainWindowController;
class InstalledApplications;
class OnDeviceModel;
class AISessionStore;
class AISignInWindowController;
class OnboardingWindowController;
class OrvalinService;
class PackCoordinator;
class PackCoordinatorSide;
class SyncAssembly;
class PermissionsManager;
class QMenu;
class QPoint;
class RecentStore;
class SelectionService;
class SharedPromptWindowController;
class ServiceRequests;
class StatusItem;
class StoreWatcher;
class UpdateChecking;
class UrlEntryPoints;
class UsageCoordinator;
class UsageMenuItems;
class UsageReading;
class UsageTrayIcons;
class VanelRepository;
struct VanelRunner;
class SummonEntry;
class VoiceIntents;
class VoiceRequests;
class WhatsNewWindowController;

// The tray app's spine: it owns, for the process's life, the repository, the
// services and the windows it makes at launch, and wires them together in
// one fixed order when launching has finished. Main thread only.
class AppDelegate {
public:
    // A step of the start-up, in the order it runs.
    struct LaunchStep {
        const char* name;
        void (AppDelegate::*run)();
    };

    // ORVALIN_STORE when set, else the folder every program shares.
    static JSONFileStore chooseStore();

    AppDelegate(AppPlatform platform, UpdateChecking* updates = nullptr);
    AppDelegate(AppPlatform platform, JSONFileStore store, UpdateChecking* updates = nullptr);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Reads the AI services through this instead of the web; set before launching.
    void useUsageReader(UsageReading& reader) { m_usageReader = &reader; }

    // The start-up sequence; `arguments` is the command line without the
    // program's name.
    void applicationDidFinishLaunching(const QStringList& arguments);
    static const std::vector<LaunchStep>& launchSteps();

    // "Quit Orvalin", from any menu or key: an editor with unsaved changes
    // asks first; then the app ends, whatever windows are open.
    void quit();
    // Another copy of the app was started with these arguments.
    void handleArguments(const QStringList& arguments);

    // Reactions while the app runs.
    void applyDisplayChoices();
    void applyMenuBarPresence();
    void applyBloom();
    void rebuildStatusMenu();
    void storeChanged();
    // Puts the stored settings to work: the flower, the summon key, the
    // clipboard, the tray, the display choices, and a usage poll.
    void takeUpSettings();
    void startPermissionWatch();
    void tellAboutKeptAsideCopies();
    void adoptTokenVault();
    // A change made where no window shows its own errors (the ring, the tray
    // menu, the walkthrough, a question) did not reach the disk.
    void tellNotSaved(const QString& reason);

    // Fills the tray's menu each time before it opens; until set, the menu
    // offers only Quit.
    std::function<void(QMenu& menu)> populateStatusMenu;
    // Opens the settings window on the named tab (or its current one).
    std::function<void(const std::optional<QString>& tab)> showSettings;
    // Handles links of the app's own scheme given at start or handed to a
    // running copy; the link entry points unless replaced.
    std::function<void(const QStringList& links)> openLinks;
    // Starts the app again (for a new language) and ends this copy; unset,
    // the new language waits for the next start.
    std::function<void()> relaunch;
    // Tells the user something once, without holding up the app.
    std::function<void(const QString& title, const QString& text)> showNotice;
    // Whether the app is in front when it starts: the first window depends on it.
    std::function<bool()> isActive;
    // Another program changed the vanels or boards: the views read them again.
    std::function<void()> onVanelsChanged;
    // Leaves the event loop, so that the program returns from main; Qt's own
    // quit would stop at the settings window, which only hides when closed.
    std::function<void()> endEventLoop;

    VanelRepository& repository() const { return *m_repository; }
    PermissionsManager& permissions() const { return *m_permissions; }
    ActiveApplicationService& activeApp() const { return *m_activeApp; }
    ClipboardWatcher& clipboard() const { return *m_clipboard; }
    OrvalinService& promptService() const { return *m_promptService; }
    SelectionService* selection() const { return m_selection.get(); }
    InsertionService* insertion() const { return m_insertion.get(); }
    ExecutionCoordinator* coordinator() const { return m_coordinator.get(); }
    LockGate* gate() const { return m_gate.get(); }
    // Asks after enough successful runs from the flower whether the user enjoys the app.
    FeedbackRequest* feedback() const { return m_feedback.get(); }
    HotkeyCoordinator& hotkeys() const { return *m_hotkeys; }
    StoreWatcher* storeWatcher() const { return m_storeWatcher.get(); }
    ServiceRequests* serviceRequests() const { return m_serviceRequests.get(); }
    VoiceRequests* voiceRequests() const { return m_voice.get(); }
    UrlEntryPoints* linkEntryPoints() const { return m_links.get(); }
    StatusItem* statusItem() const { return m_statusItem.get(); }
    UsageCoordinator* usage() const { return m_usage.get(); }
    // The usage flowers beside the app's own tray icon.
    UsageTrayIcons* usageIcons() const { return m_usageIcons.get(); }
    MainMenu* mainMenu() const { return m_mainMenu.get(); }
    // Keeps the prompt packs current; made at launch.
    PackCoordinator* packs() const { return m_packs.get(); }
    MainWindowController* settingsWindow() const { return m_settingsWindow.get(); }
    // Sync and the account; made at launch.
    SyncAssembly* syncing() const { return m_syncing.get(); }
    // The walkthrough, made at launch and kept for the app's life.
    OnboardingWindowController* onboarding() const { return m_onboarding.get(); }
    // The release notes: the launch popup and the status menu's full list.
    WhatsNewWindowController* whatsNew() const { return m_whatsNew.get(); }
    RecentStore& recent() const { return *m_recent; }
    // The report of the last crash, offered at launch; absent when there was none.
    CrashReportWindowController* crashReportWindow() const { return m_crashReportWindow.get(); }
    // The last bug report or feature request opened from the menus.
    CrashReportWindowController* feedbackWindow() const { return m_feedbackWindow.get(); }
    // A new report window for a bug or an idea, in place of the last one.
    void openFeedback(CrashReportMode mode);
    // The sheet for received share links, made on the first and kept.
    SharedPromptWindowController& sharedPrompt();
    // Built at launch.
    FlowerAssembly& flower() const { return *m_flower; }
    // The menu a right-click on the flower's button shows, while it is open.
    QMenu* buttonMenu() const;
    const AppPlatform& platform() const { return m_platform; }
    bool isPermissionWatchRunning() const { return m_permissionWatchRunning; }
    // The copies already named to the user.
    std::size_t keptAsideCopiesTold() const { return m_keptAsideTold; }

private:
    // The start-up steps, in order.
    void installCrashHandlers();
    void makeSelectionService();
    void makeInsertionService();
    void makeCoordinator();
    void hookWidgetReloads();
    void makeGate();
    void applyLaunchDisplayChoices();
    void buildFlower();
    void startClipboardHistory();
    void logLaunch();
    void makeSettingsWindow();
    void watchStore();
    void startUsage();
    void offerTextService();
    void offerVoiceAccess();
    void makeLinkEntryPoints();
    void installMainMenu();
    void makePacks();
    void makeSync();
    void showStatusItem();
    // A summon shortcut the desktop refused, in a notification.
    void tellAboutRefusedSummonKey();
    void watchScreens();
    void reportCrashIfAny();
    // Where and how the report windows send.
    CrashReportWindowController::Services reportServices();
    void makeWalkthrough();
    void chooseFirstWindow();
    void watchPermissionIfNeeded();
    void tellAboutEveryStartQuestion();
    void openLaunchLinks();

    void applyClipboardChoices();
    // The flower's hooks that reach the rest of the app.
    void connectFlower();
    void showButtonMenu(const QPoint& where);
    void noteLockAvailability();
    void connectServiceRequests();
    void beginServiceRequest(const QString& text);
    void endServiceRequest();
    void setLanguage(const std::optional<QString>& code);
    // Runs a vanel from outside the flower: nothing is recorded as recently used.
    VanelRunner outsideRunner();
    void permissionTick();
    void usageChanged();
    void fillStatusMenu(QMenu& menu, std::optional<AIService> focus = std::nullopt);
    StatusMenu& statusMenu();
    void showSettingsWindow(const std::optional<QString>& tab);
    void openNewPrompts();
    // Shows the settings window on a tab (or its current one), scrolled to a place.
    void openSettings(const std::optional<QString>& tab, const std::optional<QString>& scrollTarget = std::nullopt);
    void showAISignIn(AIService service, QWidget* window, std::function<void(bool)> done);

    AppPlatform m_platform;
    UpdateChecking* m_updates;
    QStringList m_arguments;
    std::unique_ptr<VanelRepository> m_repository;
    std::unique_ptr<PermissionsManager> m_permissions;
    std::unique_ptr<ActiveApplicationService> m_activeApp;
    std::unique_ptr<ClipboardWatcher> m_clipboard;
    std::unique_ptr<OrvalinService> m_promptService;
    std::unique_ptr<RecentStore> m_recent;
    std::unique_ptr<AIKeyStore> m_aiKeys;
    // Made before the services that send keys, which let go of the ring's
    // grabs through it first.
    std::unique_ptr<HotkeyCoordinator> m_hotkeys;
    std::unique_ptr<GrabReleasingKeySender> m_keys;
    QNetworkAccessManager m_network;
    std::unique_ptr<OnDeviceModel> m_onDeviceModel;
    std::unique_ptr<AISessionStore> m_aiSessions;
    std::unique_ptr<UsageReading> m_ownUsageReader;
    UsageReading* m_usageReader = nullptr;
    std::unique_ptr<UsageCoordinator> m_usage;

    std::unique_ptr<SelectionService> m_selection;
    std::unique_ptr<InsertionService> m_insertion;
    std::unique_ptr<ExecutionCoordinator> m_coordinator;
    std::unique_ptr<LockGate> m_gate;
    std::unique_ptr<FeedbackRequest> m_feedback;
    std::unique_ptr<InstalledApplications> m_applications;
    // The window's side of the packs: it goes after the window, before the coordinator.
    std::unique_ptr<PackCoordinator> m_packs;
    std::unique_ptr<PackCoordinatorSide> m_packSide;
    std::unique_ptr<SyncAssembly> m_syncing;
    std::unique_ptr<MainWindowController> m_settingsWindow;
    // The AI sign-in sheet while it is up; it goes before the window it sits on.
    std::unique_ptr<AISignInWindowController> m_aiSignIn;
    std::unique_ptr<StoreWatcher> m_storeWatcher;
    std::unique_ptr<ServiceRequests> m_serviceRequests;
    std::unique_ptr<VoiceRequests> m_voice;
    std::unique_ptr<VoiceIntents> m_voiceIntents;
    std::unique_ptr<SummonEntry> m_summonEntry;
    std::unique_ptr<UrlEntryPoints> m_links;
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<StatusMenuActions> m_menuActions;
    std::unique_ptr<UsageMenuItems> m_usageMenu;
    std::unique_ptr<StatusMenu> m_statusMenu;
    std::unique_ptr<StatusItem> m_statusItem;
    std::unique_ptr<OnboardingWindowController> m_onboarding;
    std::unique_ptr<CrashReportWindowController> m_crashReportWindow;
    std::unique_ptr<CrashReportWindowController> m_feedbackWindow;
    std::unique_ptr<SharedPromptWindowController> m_sharedPrompt;
    // The walkthrough shown at this launch leads to what's new, not the settings.
    bool m_walkthroughLeadsToWhatsNew = false;
    std::unique_ptr<WhatsNewWindowController> m_whatsNew;
    std::unique_ptr<UsageTrayIcons> m_usageIcons;
    QPointer<QMenu> m_buttonMenu;
    // Last, so that it goes before the services it drives.
    std::unique_ptr<FlowerAssembly> m_flower;

    GuardedSteps m_permissionTicks;
    bool m_permissionWatchRunning = false;
    std::size_t m_keptAsideTold = 0;
    // Callbacks handed out hold this weakly: they do nothing once it is gone.
    std::shared_ptr<AppDelegate*> m_self;
};
