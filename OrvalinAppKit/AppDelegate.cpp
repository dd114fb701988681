/*
 * Builds the application's parts, starts them and joins them together. The constructor makes what
 * needs just the platform; applicationDidFinishLaunching then runs launchSteps in order, and later
 * steps dereference what earlier ones made. From then on the parts report back through callbacks,
 * and the delegate brings the flower, tray, menus and windows in line with the repository's
 * settings. Many callbacks hold a weak pointer to m_self, a shared cell with the delegate's
 * address that the destructor empties. Hooks such as showSettings, openLinks and relaunch may be
 * unset, so they are tested before they are called.
 */
#include "OrvalinAppKit/AppDelegate.h"

#include "OrvalinAppKit/FlowerAssembly.h"

#include "OrvalinAppKit/AppearancePalette.h"
#include "OrvalinAppKit/BloomIcons.h"
#include "OrvalinAppKit/FeedbackRequest.h"
#include "OrvalinAppKit/FirstWindowChoice.h"
#include "OrvalinAppKit/FlowerAssembly.h"
#include "OrvalinAppKit/HotkeyCoordinator.h"
#include "OrvalinAppKit/LockGate.h"
#include "OrvalinAppKit/MainMenu.h"
#include "OrvalinAppKit/OnboardingWindowController.h"
#include "OrvalinAppKit/ServiceRequests.h"
#include "OrvalinAppKit/SharedPromptWindowController.h"
#include "OrvalinAppKit/AISignInWindowController.h"
#include "Platform/SignInBrowser.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"
#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Settings/AccountCoordinatorSide.h"
#include "OrvalinAppKit/Settings/SyncCoordinatorSide.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinAppKit/StatusItem.h"
#include "OrvalinAppKit/StatusMenu.h"
#include "OrvalinAppKit/StatusMenuActions.h"
#include "OrvalinAppKit/UrlEntryPoints.h"
#include "OrvalinAppKit/UsageCoordinator.h"
#include "OrvalinAppKit/UsageMenuItems.h"
#include "OrvalinAppKit/UsageTrayIcons.h"
#include "OrvalinAppKit/VanelRunner.h"
#include "OrvalinAppKit/VoiceIntents.h"
#include "OrvalinAppKit/VoiceRequests.h"
#include "OrvalinAppKit/WhatsNewWindowController.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/AIKeyStore.h"
#include "OrvalinServices/AISessionStore.h"
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/ActiveApplicationService.h"
#include "OrvalinServices/Capabilities.h"
#include "OrvalinServices/ClaudeRefresher.h"
#include "OrvalinServices/ClipboardWatcher.h"
#include "OrvalinServices/CrashReportService.h"
#include "OrvalinServices/CrashReporter.h"
#include "OrvalinServices/ExecutionCoordinator.h"
#include "OrvalinServices/GrabReleasingKeySender.h"
#include "OrvalinServices/InsertionService.h"
#include "OrvalinServices/OrvalinService.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Packs/PackService.h"
#include "OrvalinServices/PermissionsManager.h"
#include "OrvalinServices/RecentStore.h"
#include "OrvalinServices/SelectionService.h"
#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinServices/UsageService.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/Settings/PreferencesModel.h"
#include "OrvalinUI/TextScale.h"
#include "Platform/Linux/XdgApplications.h"
#include "Platform/UnavailableOnDeviceModel.h"
#include "Platform/Clipboard.h"
#include "Platform/LinkOpener.h"
#include "Platform/MotionPreference.h"
#include "Platform/Screens.h"
#include "Platform/UnavailableOnDeviceModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QUrl>

#include <utility>

namespace {

// The wait between two looks at the accessibility permission while it is missing.
constexpr std::chrono::milliseconds permissionPoll{1000};
// Compared with QUrl::scheme(), which gives the scheme in lower case, so this has to be lower case
// too.
const QString linkScheme = QStringLiteral("orvalin");

} // namespace

// A store named by the environment wins over the app's shared one.
JSONFileStore AppDelegate::chooseStore()
{
    if (auto chosen = JSONFileStore::fromEnvironment())
        return *chosen;
    return JSONFileStore::appStore(JSONFileStore::appGroup);
}

// Hands the work to the constructor below, so the repository exists by the time the body gives it
// the keyring vault.
AppDelegate::AppDelegate(AppPlatform platform, UpdateChecking* updates)
    : AppDelegate(platform, chooseStore(), updates)
{
    // Only the shared store keeps its session token in the keyring; a store
    // chosen by environment variable never touches it.
    if (!JSONFileStore::fromEnvironment())
        m_repository->adopt(std::make_shared<KeychainTokenVault>(platform.keychain));
}

// Members are initialised in the order the header declares them, not the order written here.
// m_hotkeys must therefore be declared before m_keys, whose callback takes the raw pointer from
// m_hotkeys while it is being built.
AppDelegate::AppDelegate(AppPlatform platform, JSONFileStore store, UpdateChecking* updates)
    : m_platform(platform)
    , m_updates(updates)
    , m_repository(std::make_unique<VanelRepository>(std::move(store), platform.clock))
    , m_permissions(std::make_unique<PermissionsManager>(Capabilities::canUseAccessibilityAPI(), platform.trust,
                                                         platform.secureInput))
    , m_activeApp(std::make_unique<ActiveApplicationService>(platform.frontApp, platform.activator))
    , m_clipboard(std::make_unique<ClipboardWatcher>(platform.clipboard, platform.scheduler))
    , m_promptService(std::make_unique<OrvalinService>())
    , m_recent(std::make_unique<RecentStore>(platform.defaults))
    , m_aiKeys(std::make_unique<AIKeyStore>(platform.keychain))
    , m_hotkeys(std::make_unique<HotkeyCoordinator>(platform.hotKeys))
    , m_keys(std::make_unique<GrabReleasingKeySender>(platform.keys, [hotkeys = m_hotkeys.get()] {
        // Runs on behalf of the key sender, so that the app's own hot key grabs are let go for the
        // keys it sends.
        hotkeys->releaseForSyntheticKeys();
    }))
    , m_onDeviceModel(std::make_unique<UnavailableOnDeviceModel>())
    , m_permissionTicks(platform.scheduler)
    , m_self(std::make_shared<AppDelegate*>(this))
{
    // open() returns at once, unlike exec(), so a notice raised during launch or inside a callback
    // does not hold up what follows. The box has no owner and deletes itself when closed.
    showNotice = [](const QString& title, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    // Qt gives no active window when the focus is in another program, so this tells whether the
    // user is in one of the app's windows.
    isActive = [] { return QApplication::activeWindow() != nullptr; };
}

// Emptying the cell first matters because m_self is itself a member: while the other members are
// destroyed a callback may still lock its weak pointer, and then finds null inside. That is why
// callbacks test both the lock and the pointer. The screens callback is taken off the platform's
// object, where watchScreens put it.
AppDelegate::~AppDelegate()
{
    *m_self = nullptr;
    m_platform.screens.onChange = nullptr;
}

// The order is a dependency order. The coordinator needs the selection and insertion services, the
// flower needs the gate and the coordinator, the settings window needs packs and sync, usage needs
// the AI sessions that the settings window step makes, and the text service hooks into the flower.
// The first window comes after the walkthrough it may show, and links given at start come last.
// Moving a step ahead of one it needs dereferences a null pointer. The names are used as keys in
// the launch log.
const std::vector<AppDelegate::LaunchStep>& AppDelegate::launchSteps()
{
    static const std::vector<LaunchStep> steps{
        {"crash handlers", &AppDelegate::installCrashHandlers},
        {"selection service", &AppDelegate::makeSelectionService},
        {"insertion service", &AppDelegate::makeInsertionService},
        {"execution coordinator", &AppDelegate::makeCoordinator},
        {"widget reloads", &AppDelegate::hookWidgetReloads},
        {"lock gate", &AppDelegate::makeGate},
        {"display choices", &AppDelegate::applyLaunchDisplayChoices},
        {"flower", &AppDelegate::buildFlower},
        {"clipboard history", &AppDelegate::startClipboardHistory},
        {"launch event", &AppDelegate::logLaunch},
        {"packs", &AppDelegate::makePacks},
        {"sync and account", &AppDelegate::makeSync},
        {"settings window", &AppDelegate::makeSettingsWindow},
        {"store watcher", &AppDelegate::watchStore},
        {"usage coordinator", &AppDelegate::startUsage},
        {"text service", &AppDelegate::offerTextService},
        {"voice access", &AppDelegate::offerVoiceAccess},
        {"link entry points", &AppDelegate::makeLinkEntryPoints},
        {"main menu", &AppDelegate::installMainMenu},
        {"status item", &AppDelegate::showStatusItem},
        {"screens", &AppDelegate::watchScreens},
        {"crash report", &AppDelegate::reportCrashIfAny},
        {"walkthrough", &AppDelegate::makeWalkthrough},
        {"first window", &AppDelegate::chooseFirstWindow},
        {"permission watch", &AppDelegate::watchPermissionIfNeeded},
        {"links given at start", &AppDelegate::openLaunchLinks},
    };
    return steps;
}

void AppDelegate::applicationDidFinishLaunching(const QStringList& arguments)
{
    // Kept before the steps run, because chooseFirstWindow and openLaunchLinks read the arguments
    // from the member.
    m_arguments = arguments;
    // With the debug log on, what each step took, so that a slow start can be
    // traced to its step.
    Log::Values took;
    for (const LaunchStep& step : launchSteps()) {
        QElapsedTimer elapsed;
        elapsed.start();
        (this->*step.run)();
        // Milliseconds with fractions, under the step's name with underscores: 2,500,000
        // nanoseconds in "lock gate" are logged as lock_gate 2.5.
        took[QString::fromUtf8(step.name).replace(u' ', u'_')] = double(elapsed.nsecsElapsed()) / 1e6;
    }
    Log::event(QStringLiteral("launch_steps"), took);
    // Loading may already have set an unreadable file aside.
    tellAboutKeptAsideCopies();
}

void AppDelegate::installCrashHandlers()
{
    CrashReporter::install();
}

void AppDelegate::makeSelectionService()
{
    // Its per-app capability file lives in the app's own folder, not the store.
    m_selection = std::make_unique<SelectionService>(
        *m_permissions, JSONFileStore(), Capabilities::canUseAccessibilityAPI(),
        SelectionService::Desktop{m_platform.accessibility, m_platform.clipboard, *m_keys,
                                  m_platform.scheduler, m_platform.clock, m_platform.primary});
    // While a copy of the selection borrows the clipboard, what it holds is not
    // the user's to remember.
    m_selection->onBorrowClipboard = [self = std::weak_ptr(m_self)](bool borrowing) {
        // The weak pointer can still lock while the delegate is being destroyed, so the address
        // inside is tested as well.
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_clipboard->setBorrowed(borrowing);
    };
}

void AppDelegate::makeInsertionService()
{
    m_insertion = std::make_unique<InsertionService>(
        *m_permissions, *m_activeApp, Capabilities::canUseAccessibilityAPI(),
        InsertionService::Desktop{m_platform.accessibility, m_platform.clipboard, *m_keys,
                                  m_platform.scheduler, m_platform.primary, &m_platform.hotKeys});
}

void AppDelegate::makeCoordinator()
{
    m_coordinator = std::make_unique<ExecutionCoordinator>(ExecutionCoordinator::Services{
        *m_repository, *m_selection, *m_insertion, *m_activeApp, *m_aiKeys, m_network, m_platform.workspace,
        m_platform.scheduler, m_platform.clock});
    // Text that a run copies goes into the clipboard history directly from here, by way of record.
    m_coordinator->onCopied = [self = std::weak_ptr(m_self)](const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_clipboard->record(text);
    };
}

void AppDelegate::hookWidgetReloads()
{
    // The desktop widget listens for this signal to read the store again.
    QDBusConnection* bus = m_platform.sessionBus;
    // Without a session bus there is nobody to tell, so the repository gets no callback at all.
    if (!bus)
        return;
    m_repository->setOnGlanceStoreChanged([bus] {
        bus->send(QDBusMessage::createSignal(QStringLiteral("/Glance"), QStringLiteral("com.orvalin.Glance"),
                                             QStringLiteral("StoreChanged")));
    });
}

void AppDelegate::makeGate()
{
    m_gate = std::make_unique<LockGate>(*m_repository, m_platform.ownerCheck);
    // The gate's alerts go through showNotice at the moment they are raised, so a showNotice
    // replaced after launch is the one used.
    m_gate->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    noteLockAvailability();
    m_feedback = std::make_unique<FeedbackRequest>(*m_repository, m_platform.clock, m_platform.links,
                                                   Capabilities::isSandboxed());
}

// A lock the user switched on that cannot ask for their password here guards
// nothing; the event log says so, as the status menu does.
void AppDelegate::noteLockAvailability()
{
    if (m_repository->settings().requireBiometricsForSettings && m_gate->unavailableNotice())
        Log::event(QStringLiteral("lock_unavailable"));
}

void AppDelegate::applyLaunchDisplayChoices()
{
    applyDisplayChoices();
}

// The flower (its panel, ring and hot keys) is put together by its own
// assembly from the repository, the services and the desktop.
void AppDelegate::buildFlower()
{
    m_flower = std::make_unique<FlowerAssembly>(FlowerAssembly::Parts{
        *m_repository, *m_permissions, *m_gate, *m_coordinator, *m_activeApp, *m_recent, *m_hotkeys,
        m_platform.screens, m_platform.clicks, m_platform.frontApp, m_platform.screenWindows, m_platform.scheduler,
        m_platform.motion});
    // Read afresh whenever the flower asks, so it follows what was copied since launch. Once the
    // delegate is gone the list is empty.
    m_flower->controller().clipboardHistory = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        return alive && *alive ? (*alive)->m_clipboard->history().items() : QStringList();
    };
    // Where the flower stands, for looking at from outside; only with the
    // debug log on, in the app's own folder.
    if (Log::isEnabled())
        m_flower->controller().runtimeStore = JSONFileStore();
    // Started after its callbacks are in place, so nothing it does from here on finds them unset.
    m_flower->start();
}

void AppDelegate::startClipboardHistory()
{
    applyClipboardChoices();
}

// Used at launch and again after settings changes. Turning the history off does not just stop the
// watcher, it also drops what was remembered. The limit is set before the watcher starts, so the
// first items are already held to it.
void AppDelegate::applyClipboardChoices()
{
    m_clipboard->setLimit(m_repository->settings().clipboardHistoryLimit);
    if (m_repository->clipboardHistoryOn())
        m_clipboard->start();
    else
        m_clipboard->stopAndForget();
}

void AppDelegate::logLaunch()
{
    Log::event(QStringLiteral("launch"),
               {{QStringLiteral("accessibility_trusted"), m_permissions->isAccessibilityTrusted() ? 1 : 0}});
}

// The settings window: its controller is made at launch and kept; the
// window itself is made the first time it is shown.
void AppDelegate::makeSettingsWindow()
{
    // The applications list and the AI session store are made here but outlive this step's use of
    // them: startUsage reads the sessions, and sharedPrompt needs the applications.
    m_applications = std::make_unique<XdgApplications>();
    m_aiSessions = std::make_unique<AISessionStore>(m_platform.keychain);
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
    // Turns an action on the delegate into a callback that forwards its arguments while the
    // delegate lives and does nothing afterwards. The wrapper returns nothing, so callbacks that
    // must give a value, such as clipboardItems below, do their own check.
    auto reach = [self](auto&& action) {
        return [self, action](auto&&... arguments) {
            if (auto alive = self.lock(); alive && *alive)
                action(**alive, arguments...);
        };
    };
    // One place for what a settings change can touch. The status menu is rebuilt last, because
    // applyMenuBarPresence may just have made or removed the item that carries it.
    settings.onSettingsChanged = reach([](AppDelegate& app) {
        app.m_syncing->followSyncFolder();
        app.applyDisplayChoices();
        app.applyClipboardChoices();
        app.applyMenuBarPresence();
        if (app.m_flower)
            app.m_flower->reloadSettings();
        app.rebuildStatusMenu();
    });
    settings.onBloomChanged = reach([](AppDelegate& app) { app.applyBloom(); });
    settings.onSynced = reach([](AppDelegate& app) { app.m_syncing->twins().checkAndAsk(); });
    settings.onShowSync = reach([](AppDelegate& app) { app.m_syncing->syncSteps().show(); });
    settings.onShowWhatsNew = reach([](AppDelegate& app) {
        if (app.m_whatsNew)
            app.m_whatsNew->showFull();
    });
    // Changes made while settling twins reach the store without passing through the settings
    // window, so it reads the store again and the icons are redrawn.
    m_syncing->twins().onChanged = reach([](AppDelegate& app) {
        app.m_settingsWindow->refreshFromStore();
        app.applyBloom();
    });
    settings.links = &m_platform.links;
    settings.clipboardItems = [self] {
        auto alive = self.lock();
        return alive && *alive ? (*alive)->m_clipboard->history().items() : QStringList();
    };
    settings.onCopyClipboardItem = reach([](AppDelegate& app, const QString& text) {
        // The text goes to the system clipboard first and is then recorded in the history as the
        // newest copy by an explicit call.
        app.m_platform.clipboard.replace({ClipboardItem{{QStringLiteral("text/plain"), text.toUtf8()}}});
        app.m_clipboard->record(text);
    });
    settings.onRemoveClipboardItem = reach([](AppDelegate& app, const QString& text) { app.m_clipboard->forget(text); });
    settings.onClearClipboard = reach([](AppDelegate& app) { app.m_clipboard->forget(); });
    settings.relaunchQuietly = reach([](AppDelegate& app) {
        if (app.relaunch)
            app.relaunch();
    });
    // A showSettings that was set before this step is kept; openSettings is just the default
    // behind it.
    if (!showSettings) {
        showSettings = reach([](AppDelegate& app, const std::optional<QString>& tab) { app.openSettings(tab); });
    }
    // Without a browser to sign in with, the callback stays unset, so the settings window has no
    // sign-in to call.
    if (m_platform.signInBrowser.isAvailable()) {
        settings.showAISignIn = reach([](AppDelegate& app, AIService service, QWidget* window,
                                         const std::function<void(bool)>& done) {
            app.showAISignIn(service, window, done);
        });
    }
}

void AppDelegate::showAISignIn(AIService service, QWidget* window, std::function<void(bool)> done)
{
    // Assigning the new controller destroys one left over from an earlier sign-in that did not
    // finish, so there is one sign-in at a time. The member keeps the controller alive until its
    // callback lets it go.
    m_aiSignIn = std::make_unique<AISignInWindowController>(
        service,
        AISignInWindowController::Services{m_platform.signInBrowser, m_platform.scheduler, *m_aiSessions,
                                           AISignInWindowController::usageReaderLookup(m_network, *m_aiSessions)},
        [self = std::weak_ptr(m_self), done = std::move(done)](bool saved) {
            // Called from inside the sheet's controller: it goes once that call is over.
            if (auto alive = self.lock(); alive && *alive && (*alive)->m_aiSignIn)
                (*alive)->m_aiSignIn.release()->deleteLater();
            // Runs even when the delegate is gone, since it belongs to whoever asked for the
            // sign-in.
            if (done)
                done(saved);
        });
    m_aiSignIn->show(window);
}

// Opens the settings window, on a given tab and scrolled to a given part if asked. It dereferences
// the settings window controller, so it must not be called before that step of the launch.
void AppDelegate::openSettings(const std::optional<QString>& tab, const std::optional<QString>& scrollTarget)
{
    PreferencesModel& model = m_settingsWindow->model();
    if (tab) {
        // Tabs are matched by their raw names, such as "Packs" or "General". A name that matches
        // none leaves the model on the tab it had.
        for (const auto& [value, raw] : EnumTraits<PreferencesModel::Tab>::cases) {
            if (*tab == QLatin1String(raw))
                model.setTab(value);
        }
    }
    // The scroll target is set from the callback given to show, not before the call, and is left
    // alone when none was asked for.
    m_settingsWindow->show([self = std::weak_ptr(m_self), scrollTarget] {
        auto alive = self.lock();
        if (alive && *alive && scrollTarget)
            (*alive)->m_settingsWindow->model().setScrollTarget(scrollTarget);
    });
}

void AppDelegate::watchStore()
{
    m_storeWatcher = std::make_unique<StoreWatcher>(
        m_repository->storeDirectory(),
        [self = std::weak_ptr(m_self)] {
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->storeChanged();
        },
        m_platform.scheduler);
}

// Runs when the store's folder changes, including by another program. The vanels are reloaded
// first, so that the flower, the settings window and the icons below read the new state. Listeners
// to onVanelsChanged hear of it just when the reload found a change. The flower and settings
// window are tested because they are refreshed if they exist.
void AppDelegate::storeChanged()
{
    if (m_repository->reloadVanelsIfChangedOnDisk() && onVanelsChanged)
        onVanelsChanged();
    if (m_flower)
        m_flower->reloadSettings();
    if (m_settingsWindow)
        m_settingsWindow->refreshFromStore();
    m_syncing->followSyncFolder();
    // The tray's flowers follow the settings as they now stand.
    applyBloom();
    // A merge of another program's write may have set an unreadable file aside.
    tellAboutKeptAsideCopies();
}

// The AI services' status and the user's plan usage, read now and every five
// minutes for the tray until the app ends.
void AppDelegate::startUsage()
{
    // A reader that was set beforehand is used as it is. Otherwise one is made and owned by
    // m_ownUsageReader, while m_usageReader stays a plain pointer to whichever is in use.
    if (!m_usageReader) {
        m_ownUsageReader = std::make_unique<UsageService>(
            m_network, *m_aiSessions, ClaudeRefresher::renewal(m_platform.hiddenBrowser, m_platform.scheduler),
            QDir::homePath(), m_platform.clock);
        m_usageReader = m_ownUsageReader.get();
    }
    m_usage = std::make_unique<UsageCoordinator>(*m_repository, *m_usageReader, *m_onDeviceModel,
                                                 m_platform.scheduler, m_platform.defaults,
                                                 Capabilities::isSandboxed(), m_platform.clock);
    m_usageIcons = std::make_unique<UsageTrayIcons>();
    // The menu of a usage icon is the status menu, filled with that icon's AI service as its
    // focus.
    m_usageIcons->populate = [self = std::weak_ptr(m_self)](QMenu& menu, AIService focus) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->fillStatusMenu(menu, focus);
    };
    m_usage->setOnChange([self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->usageChanged();
    });
    m_usage->setOnShare([self = std::weak_ptr(m_self)](const SharedUsage& usage) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_syncing->sync().share(usage);
    });
    // Started once the icons and both callbacks exist, because a change reported earlier would be
    // lost or find no icons to draw.
    m_usage->start();
}

// New figures change both the drawn icons and the menu's items, so both are made again.
void AppDelegate::usageChanged()
{
    applyBloom();
    rebuildStatusMenu();
}

void AppDelegate::offerTextService()
{
    m_serviceRequests = std::make_unique<ServiceRequests>(*m_promptService, *m_gate, m_platform.scheduler);
    m_serviceRequests->autopickSlot = ServiceRequests::autopickFromEnvironment();
    // The callbacks are joined up before the service is published, so a request arriving over the
    // bus finds them set.
    connectServiceRequests();
    // Having no session bus is not logged; the event is for a bus that refused the service.
    if (m_platform.sessionBus && !m_promptService->publish(*m_platform.sessionBus))
        Log::event(QStringLiteral("text_service_unpublished"));
}

// A request opens the flower on its text; the chosen vanel's text answers it
// instead of being inserted, and hiding the ring ends it with none.
void AppDelegate::connectServiceRequests()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    // Joins both checks, the lock and the address inside, into one pointer that is null once the
    // delegate is gone.
    auto alive = [self]() -> AppDelegate* {
        const auto app = self.lock();
        return app ? *app : nullptr;
    };
    m_serviceRequests->openFlower = [alive](const QString& text) {
        if (AppDelegate* app = alive())
            app->beginServiceRequest(text);
    };
    m_serviceRequests->activateSlot = [alive](int slot) {
        if (AppDelegate* app = alive())
            app->m_flower->controller().activateSlot(slot);
    };
    m_serviceRequests->closeFlower = [alive] {
        if (AppDelegate* app = alive())
            app->m_flower->controller().close();
    };
    m_serviceRequests->onEnded = [alive] {
        if (AppDelegate* app = alive())
            app->endServiceRequest();
    };
    // Fires for any hiding of the ring, and delivers an empty answer. Showing the ring is ignored
    // here.
    m_flower->onRingVisibilityChanged = [alive](bool visible) {
        if (AppDelegate* app = alive(); app && !visible)
            app->m_serviceRequests->deliver(std::nullopt);
    };
}

void AppDelegate::beginServiceRequest(const QString& text)
{
    // The text and the answer callback are put in the coordinator before the flower is summoned,
    // so a vanel chosen from it already works on the request's text and sends its result back.
    m_coordinator->serviceSelection = text;
    m_coordinator->onServiceText = [self = std::weak_ptr(m_self)](const QString& rendered) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_serviceRequests->deliver(rendered);
    };
    m_flower->summon();
}

// Undoes beginServiceRequest. If either were left behind, the next ordinary run would work on the
// old request's text or send its result to the text service.
void AppDelegate::endServiceRequest()
{
    m_coordinator->serviceSelection.reset();
    m_coordinator->onServiceText = nullptr;
}

// Gives voice tools and links a way to run vanels. It goes straight to the coordinator, unlike
// runVanel, so these runs are not added to the recent ones, do not count as executions and do not
// lead to a feedback request. If the delegate is gone, done is not called.
VanelRunner AppDelegate::outsideRunner()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    return VanelRunner{[self] {
                           if (auto alive = self.lock(); alive && *alive)
                               (*alive)->m_coordinator->snapshotContext();
                       },
                       [self](const Vanel& vanel, std::function<void(std::optional<QString>)> done) {
                           if (auto alive = self.lock(); alive && *alive)
                               (*alive)->m_coordinator->execute(vanel, std::move(done));
                       }};
}

// Voice tools and scripts reach the prompts beside the text service, under
// the app's one bus name.
void AppDelegate::offerVoiceAccess()
{
    m_voice = std::make_unique<VoiceRequests>(*m_repository, *m_gate, m_platform.scheduler, outsideRunner());
    m_voiceIntents = std::make_unique<VoiceIntents>(*m_voice);
    // Published under the name the text service uses, with a log entry when the bus refuses it.
    if (m_platform.sessionBus && !m_voiceIntents->publish(*m_platform.sessionBus, OrvalinService::serviceName))
        Log::event(QStringLiteral("voice_access_unpublished"));
}

// The widget's insert links carry a secret made afresh at every start, that
// only this user's programs can read.
void AppDelegate::makeLinkEntryPoints()
{
    // A secret that could not be made is logged and the entry points are still built, with none to
    // compare against.
    const std::optional<QString> secret = InsertSecret::make(InsertSecret::folder());
    if (!secret)
        Log::event(QStringLiteral("insert_secret_unwritten"));
    m_links = std::make_unique<UrlEntryPoints>(*m_repository, *m_gate, outsideRunner(), secret);
    m_links->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    m_links->showSharedLink = [self = std::weak_ptr(m_self)](const QString& link) {
        // The caller needs an answer, so a delegate that is gone counts as a link that was not
        // shown.
        auto alive = self.lock();
        return alive && *alive && (*alive)->sharedPrompt().show(link);
    };
    // Set after m_links exists, so a caller that finds openLinks set can use it straight away.
    openLinks = [self = std::weak_ptr(m_self)](const QStringList& links) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_links->open(links);
    };
}

// The last launch step, because a link may need the gate, a window or a run, and these are made by
// the steps before it.
void AppDelegate::openLaunchLinks()
{
    const QStringList links = UrlEntryPoints::linksIn(m_arguments);
    if (!links.isEmpty() && openLinks)
        openLinks(links);
}

void AppDelegate::installMainMenu()
{
    m_mainMenu = std::make_unique<MainMenu>(
        [self = std::weak_ptr(m_self)] {
            // Goes through the showSettings hook and not straight to openSettings, so a replaced
            // hook is respected here too.
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->showSettingsWindow(std::nullopt);
        },
        m_updates, m_platform.links, Capabilities::isSandboxed());
}

// Sync runs over the chosen folder or the account server; the settings
// window listens to it through its sides.
void AppDelegate::makeSync()
{
    m_syncing = std::make_unique<SyncAssembly>(SyncAssembly::Services{
        *m_repository, m_platform.defaults, m_platform.keychain, m_platform.links, m_platform.scheduler, m_network,
        m_platform.clock});
}

// The settings window starts the checks once it listens for their changes.
void AppDelegate::makePacks()
{
    auto service = std::make_unique<PackService>(PackService::configuredBase(m_platform.defaults), m_network);
    m_packs = std::make_unique<PackCoordinator>(*m_repository, std::move(service), m_platform.scheduler);
    // The side works on the coordinator and the repository made before it, and the settings window
    // step takes it by pointer. This step therefore has to come first.
    m_packSide = std::make_unique<PackCoordinatorSide>(*m_packs, *m_repository);
}

// applyMenuBarPresence draws the icons just when it makes a status item. The second call covers
// the case where the menu bar item is switched off, since the usage icons and the windows' icon
// are still to be set.
void AppDelegate::showStatusItem()
{
    applyMenuBarPresence();
    applyBloom();
}

void AppDelegate::watchScreens()
{
    // Set on the platform's object, which is why the destructor has to take it off again.
    m_platform.screens.onChange = [self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive) {
            Log::event(QStringLiteral("screens_changed"));
            if ((*alive)->m_flower)
                (*alive)->m_flower->controller().screensChanged();
        }
    };
}

void AppDelegate::reportCrashIfAny()
{
    // Takes the report left by an earlier crash, if there is one, and offers it in a window
    // instead of sending it from here.
    const auto report = CrashReporter::takeCrashReport(
        CrashReportWindowController::platformTag(Capabilities::isSandboxed()), CrashReportWindowController::appVersion(),
        QStringLiteral("?"), CrashReporter::systemDescription());
    if (!report)
        return;
    // Copied so that the account's email can be filled in before the window shows the report.
    CrashReport offered = *report;
    offered.email = CrashReportWindowController::accountEmail(*m_repository);
    m_crashReportWindow = std::make_unique<CrashReportWindowController>(offered, reportServices());
    m_crashReportWindow->show();
}

CrashReportWindowController::Services AppDelegate::reportServices()
{
    return {m_network, CrashReportService::endpoint(m_platform.defaults), Capabilities::isSandboxed()};
}

// Makes a new window for each request, and by assigning it destroys the one before, along with
// whatever was typed there.
void AppDelegate::openFeedback(CrashReportMode mode)
{
    m_feedbackWindow = std::make_unique<CrashReportWindowController>(
        mode, CrashReportWindowController::accountEmail(*m_repository), reportServices());
    m_feedbackWindow->show();
}

// Made when a shared link is first opened and then reused. It needs m_applications, which
// makeSettingsWindow creates, so it must not be reached before that step.
SharedPromptWindowController& AppDelegate::sharedPrompt()
{
    if (m_sharedPrompt)
        return *m_sharedPrompt;
    m_sharedPrompt = std::make_unique<SharedPromptWindowController>(*m_repository, *m_applications, m_platform.clock);
    // A prompt taken from a link changes the repository, so the flower and the settings window are
    // told to read it again.
    m_sharedPrompt->onChanged = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        if ((*alive)->m_flower)
            (*alive)->m_flower->reloadSettings();
        if ((*alive)->m_settingsWindow)
            (*alive)->m_settingsWindow->refreshFromStore();
    };
    m_sharedPrompt->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    return *m_sharedPrompt;
}

void AppDelegate::makeWalkthrough()
{
    m_onboarding = std::make_unique<OnboardingWindowController>(
        *m_repository, *m_permissions,
        OnboardingWindowController::Services{m_platform.ownerCheck, m_platform.scheduler, m_network});
    // Asks the platform each time, so a change of the motion preference while the app runs is
    // noticed.
    m_onboarding->model().reducesMotion = [&motion = m_platform.motion] { return motion.reducesMotion(); };
    m_onboarding->onBloomChanged = [self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->applyBloom();
    };
    m_onboarding->onFinished = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        AppDelegate& app = **alive;
        // The flag is read and cleared in one step, so it holds for the walkthrough shown at
        // launch. One opened later from the menu ends in the settings window instead.
        // chooseFirstWindow makes m_whatsNew before it sets the flag, so the pointer is valid
        // here.
        if (std::exchange(app.m_walkthroughLeadsToWhatsNew, false)) {
            app.m_whatsNew->showAtLaunchIfNeeded(false);
            return;
        }
        app.showSettingsWindow(std::nullopt);
    };
}

// Decides what the user sees first. FirstWindowChoice gives separate answers for the news, the
// settings window and the walkthrough, and each is acted on by itself. An absent optional means
// that this window is not shown.
void AppDelegate::chooseFirstWindow()
{
    const Settings settings = m_repository->settings();
    const FirstWindowChoice choice = FirstWindowChoice::decide(
        settings.walkthroughVersion, settings.hasCompletedOnboarding, m_arguments, isActive && isActive());
    WhatsNewWindowController::Bundle notes = WhatsNewWindowController::Bundle::running();
    // The language chosen in the settings comes before the one the running bundle reports.
    notes.language = settings.language.value_or(notes.language);
    m_whatsNew = std::make_unique<WhatsNewWindowController>(m_platform.defaults, notes);
    if (choice.whatsNewFirstRun)
        m_whatsNew->showAtLaunchIfNeeded(*choice.whatsNewFirstRun);
    if (choice.showsSettings)
        showSettingsWindow(choice.settingsTab);
    if (choice.walkthroughOnlyNew && m_onboarding) {
        // Set before the walkthrough is shown, so its onFinished finds the right answer however
        // soon it ends.
        m_walkthroughLeadsToWhatsNew = choice.afterWalkthrough.offersWhatsNew;
        m_onboarding->show(*choice.walkthroughOnlyNew);
    }
    // Copies that came in before this start are asked about once the walkthrough is behind.
    if (settings.hasCompletedOnboarding)
        m_syncing->twins().checkAndAsk();
}

void AppDelegate::watchPermissionIfNeeded()
{
    // With the permission already granted there is nothing to wait for, and no timer runs.
    if (!m_permissions->isAccessibilityTrusted())
        startPermissionWatch();
}

// Cancelling first keeps a single chain of ticks when this is called again while one is running.
void AppDelegate::startPermissionWatch()
{
    m_permissionTicks.cancel();
    m_permissionWatchRunning = true;
    m_permissionTicks.after(permissionPoll, [this] { permissionTick(); });
}

// Books the next look itself, so the chain ends by not booking one. Once the permission is there
// the menu, which reads the same permissions, is rebuilt, and the watch does not start again by
// itself.
void AppDelegate::permissionTick()
{
    if (!m_permissions->isAccessibilityTrusted()) {
        m_permissionTicks.after(permissionPoll, [this] { permissionTick(); });
        return;
    }
    m_permissionWatchRunning = false;
    rebuildStatusMenu();
}

// Runs a vanel for the status menu and keeps the books on it. The caller's done comes first and is
// called even if the delegate is gone. A message in the result means the run has something to
// report: done and onExecutionFinished still hear it, but it is not added to the recent ones, not
// counted and not followed by a feedback request.
void AppDelegate::runVanel(const Vanel& vanel, std::function<void(std::optional<QString>)> done)
{
    m_coordinator->execute(vanel, [self = std::weak_ptr(m_self), id = vanel.id,
                                   done = std::move(done)](std::optional<QString> message) {
        if (done)
            done(message);
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        AppDelegate& app = **alive;
        if (app.onExecutionFinished)
            app.onExecutionFinished(message);
        if (message)
            return;
        app.m_recent->record(id);
        app.m_repository->recordExecution();
        app.m_feedback->maybeAsk();
    });
}

// Handles the arguments of a later start. One link with the app's own scheme is enough to pass on
// the whole list of links; with none, the settings window opens, on the tab the arguments name if
// they do.
void AppDelegate::handleArguments(const QStringList& arguments)
{
    Log::event(QStringLiteral("arguments_received"), {{QStringLiteral("count"), double(arguments.size())}});
    const QStringList links = UrlEntryPoints::linksIn(arguments);
    const bool hasOwnLink = std::any_of(links.begin(), links.end(),
                                        [](const QString& link) { return QUrl(link).scheme() == linkScheme; });
    if (hasOwnLink) {
        if (openLinks)
            openLinks(links);
        return;
    }
    // Starting the app again, as from the desktop's menu, asks for its window.
    showSettingsWindow(FirstWindowChoice::settingsTabFrom(arguments));
}

void AppDelegate::showSettingsWindow(const std::optional<QString>& tab)
{
    // Does nothing before the settings window step has set the hook.
    if (showSettings)
        showSettings(tab);
}

// The packs are named once: the item goes once the user has looked.
void AppDelegate::openNewPrompts()
{
    showSettingsWindow(QStringLiteral("Packs"));
    // Cleared after the window is asked for and before the menu is rebuilt, so the new menu no
    // longer finds them.
    if (m_packs)
        m_packs->setArrived({});
    rebuildStatusMenu();
}

void AppDelegate::applyDisplayChoices()
{
    const Settings settings = m_repository->settings();
    AppearancePalette::apply(settings.appearance);
    // Set just when the size differs, so that an unrelated settings change does not touch the text
    // scale.
    if (TextScale::shared().size() != settings.textSize)
        TextScale::shared().setSize(settings.textSize);
}

// Makes the status item match the setting and can be called repeatedly: switched off, the item is
// destroyed; switched on, an existing one is kept as it is.
void AppDelegate::applyMenuBarPresence()
{
    if (!m_repository->settings().presence.menuBar) {
        m_statusItem.reset();
        return;
    }
    if (m_statusItem)
        return;
    m_statusItem = std::make_unique<StatusItem>();
    // Set before rebuildMenu below, which would otherwise have nothing to fill the menu with.
    m_statusItem->populate = [self = std::weak_ptr(m_self)](QMenu& menu) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->fillStatusMenu(menu);
    };
    applyBloom();
    m_statusItem->rebuildMenu();
}

void AppDelegate::fillStatusMenu(QMenu& menu, std::optional<AIService> focus)
{
    // A populateStatusMenu that was set takes over the whole menu, and is not told the focus.
    if (populateStatusMenu)
        return populateStatusMenu(menu);
    statusMenu().populate(menu, focus);
}

// The status menu's parts are made when it is first filled; items whose
// window the app does not have yet stay disabled.
StatusMenu& AppDelegate::statusMenu()
{
    // The parts are wired once and then kept. Hooks that depend on the settings window or on usage
    // are set according to what exists at that moment, so the first fill has to come after those
    // launch steps; a hook left out then is not added later.
    if (m_statusMenu)
        return *m_statusMenu;
    // Runs go through runVanel here, so vanels chosen from the menu are recorded as recent, which
    // outsideRunner does not do.
    VanelRunner runner{[this] { m_coordinator->snapshotContext(); },
                       [this](const Vanel& vanel, std::function<void(std::optional<QString>)> done) {
                           runVanel(vanel, std::move(done));
                       }};
    m_menuActions = std::make_unique<StatusMenuActions>(
        StatusMenuActions::Services{*m_repository, *m_recent, *m_gate, m_platform.loginItem, m_platform.links,
                                    m_platform.clipboard, Capabilities::isSandboxed()},
        std::move(runner));
    StatusMenuActions::Hooks& hooks = m_menuActions->hooks;
    hooks.reloadPanel = [this] {
        if (m_flower)
            m_flower->reloadSettings();
    };
    hooks.applyDisplayChoices = [this] { applyDisplayChoices(); };
    hooks.rebuildMenu = [this] { rebuildStatusMenu(); };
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
    hooks.quit = [] { QCoreApplication::quit(); };
    hooks.reportBug = [this] { openFeedback(CrashReportMode::bug); };
    hooks.requestFeature = [this] { openFeedback(CrashReportMode::idea); };
    hooks.openNewPrompts = [this] { openNewPrompts(); };
    hooks.setLanguage = [this](const std::optional<QString>& code) { setLanguage(code); };
    if (m_settingsWindow) {
        hooks.refreshSettingsWindow = [this] { m_settingsWindow->refreshFromStore(); };
        hooks.openMainWindow = [this] { openSettings(std::nullopt); };
        // Opens the General tab and scrolls to its account part.
        hooks.openAccount = [this] { openSettings(QStringLiteral("General"), QStringLiteral("account")); };
        hooks.openUsageSettings = [this] { openSettings(QStringLiteral("AI")); };
        hooks.syncDevices = [this] { m_settingsWindow->syncDevices(); };
        hooks.openSampleConflict = [this] { m_settingsWindow->showSampleConflict(); };
        hooks.signInToClaude = [this] { m_settingsWindow->model().onSignInAI(AIService::claude); };
    }
    hooks.signOut = [this] { m_syncing->accounts().signOutFromMenu(); };
    hooks.syncNow = [this] { m_syncing->accounts().syncNowFromMenu(); };
    hooks.syncIsUnlocked = [this] { return m_syncing->accounts().syncIsUnlocked(); };
    // Without usage m_usageMenu stays null, and the status menu is given that null pointer.
    if (m_usage) {
        m_usageMenu = std::make_unique<UsageMenuItems>(
            UsageMenuItems::Sources{*m_usage, *m_repository, m_platform.clock, Capabilities::isSandboxed()},
            *m_menuActions);
    }
    m_statusMenu = std::make_unique<StatusMenu>(
        StatusMenu::Sources{*m_repository, *m_recent, *m_permissions, *m_gate, m_platform.loginItem, m_updates,
                            QCoreApplication::applicationVersion(), QString(), Log::isEnabled(),
                            [this] {
                                // Asked when the menu needs it, so the title follows packs that
                                // arrive later.
                                return m_settingsWindow ? m_settingsWindow->newPromptsMenuTitle() : std::nullopt;
                            },
                            m_usageMenu.get()},
        *m_menuActions);
    return *m_statusMenu;
}

// Saves the choice first and restarts the app after that, so the new start reads the new language.
// If saving fails the user is told and the app goes on running. Without a relaunch hook the choice
// is stored and takes effect no further here.
void AppDelegate::setLanguage(const std::optional<QString>& code)
{
    Settings settings = m_repository->settings();
    settings.language = code;
    if (const auto problem = m_repository->update(settings)) {
        showNotice(QStringLiteral("The language was not changed"), message(*problem));
        return;
    }
    if (relaunch)
        relaunch();
}

// Redraws what carries the flower: the status item, the usage icons and the windows' icon. It is
// called from launch, settings, store and usage changes, so it copes with a status item or usage
// that is not there.
void AppDelegate::applyBloom()
{
    const Bloom bloom = m_repository->settings().bloom;
    if (m_statusItem) {
        // The flower shows the main service's usage while the meter is on.
        if (const auto meter = m_usage ? m_usage->mainFlowerImage(bloom) : std::nullopt)
            m_statusItem->setImage(meter->image, meter->description);
        else if (const auto image = BloomIcons::render(bloom, 18, false))
            m_statusItem->setImage(*image, QStringLiteral("Orvalin"));
    }
    // m_usageIcons is made in the same launch step as m_usage, before usage is started, so one
    // test covers both.
    if (m_usage)
        m_usageIcons->apply(*m_usage);
    // The windows' icon: the flower when chosen, else the installed icon.
    const auto windowIcon = m_repository->settings().appIcon == AppIconChoice::flower
                                ? BloomIcons::render(bloom, 128, false)
                                : std::nullopt;
    // A flower that was not chosen, or could not be drawn, falls back to the icon from the
    // desktop's theme.
    QApplication::setWindowIcon(windowIcon ? QIcon(QPixmap::fromImage(*windowIcon))
                                           : QIcon::fromTheme(QStringLiteral("orvalin")));
}

void AppDelegate::rebuildStatusMenu()
{
    if (m_statusItem)
        m_statusItem->rebuildMenu();
}

// Tells of each copy once. m_keptAsideTold is the number already told and so the index of the
// next: with three copies and one told, the loop shows the second and third and leaves the count
// at 3, and the next call shows nothing. This relies on new copies being added at the end of the
// list.
void AppDelegate::tellAboutKeptAsideCopies()
{
    const std::vector<QString>& copies = m_repository->keptAsideCopies();
    for (; m_keptAsideTold < copies.size(); ++m_keptAsideTold) {
        const QString& copy = copies[m_keptAsideTold];
        showNotice(QStringLiteral("A store file could not be read"),
                   QStringLiteral("Orvalin could not read one of its files and kept a copy of it as “%1” in %2 "
                                  "before writing a new one. Nothing in the copy was changed.")
                       .arg(copy, m_repository->storeDirectory()));
    }
}
