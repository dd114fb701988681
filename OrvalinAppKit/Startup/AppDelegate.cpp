#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Entry/ServiceRequests.h"
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"
#include "OrvalinAppKit/Entry/SummonEntry.h"
#include "OrvalinAppKit/Entry/VoiceIntents.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/MainMenu.h"
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/StatusMenu.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Menus/UsageMenuItems.h"
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/PackCoordinatorSide.h"
#include "OrvalinAppKit/Startup/AppearancePalette.h"
#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Startup/FirstWindowChoice.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinAppKit/Windows/AISignInWindowController.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinAppKit/Windows/FeedbackRequest.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "Platform/DesktopNotifications.h"
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Account/KeychainText.h"
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Packs/PackCoordinator.h"
#include "OrvalinServices/Reports/CrashReporter.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "OrvalinServices/Usage/UsageReading.h"
#include "OrvalinUI/Text/TextScale.h"
#include "Platform/InstalledApplications.h"
#include "Platform/Keychain.h"
#include "Platform/OnDeviceModel.h"
#include "Platform/Screens.h"
#include "Platform/UnavailableOnDeviceModel.h"

#include <QCoreApplication>
#include <QWidget>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds permissionPoll{1000};
const QString linkScheme = QStringLiteral("orvalin");

} // namespace

// What a program killed in the middle of a write left beside the store goes
// as the app starts; every later write clears it too.
JSONFileStore AppDelegate::withoutLeftoverWrites(JSONFileStore store)
{
    store.removeLeftoverWrites();
    return store;
}

JSONFileStore AppDelegate::chooseStore()
{
    if (auto chosen = JSONFileStore::fromEnvironment())
        return *chosen;
    return JSONFileStore::appStore(JSONFileStore::appGroup);
}

AppDelegate::AppDelegate(AppPlatform platform, UpdateChecking* updates)
    : AppDelegate(platform, chooseStore(), updates)
{
    // Only the shared store keeps its session token in the keyring; a store
    // chosen by environment variable never touches it.
    if (!JSONFileStore::fromEnvironment())
        adoptTokenVault();
}

// The token is read without waiting: a keyring that first asks to be
// unlocked, or never answers, holds up neither the start nor a window. Until
// it answers, the account counts as signed out.
void AppDelegate::adoptTokenVault()
{
    // A token an older build left in the account file leaves it now; when no
    // keyring takes it, it lasts for this run only and the user is told.
    m_repository->adopt(std::make_shared<KeychainTokenVault>(m_platform.keychain), false,
                        [self = std::weak_ptr(m_self)](std::optional<QString> refused) {
                            const auto alive = self.lock();
                            if (!alive || !*alive || !refused)
                                return;
                            (*alive)->showNotice(
                                //: Title of the notice shown when the sign-in could not be kept
                                QCoreApplication::translate("AppDelegate", "Your sign-in was not saved"),
                                AccountCoordinator::notKeptMessage(*refused));
                        });
    const std::optional<QString> id = m_repository->accountAwaitingToken();
    if (!id)
        return;
    m_platform.keychain.read(KeychainTokenVault::service, *id,
                             [self = std::weak_ptr(m_self), id = *id](std::optional<QByteArray> value) {
                                 const auto alive = self.lock();
                                 const std::optional<QString> token = KeychainText::decode(value);
                                 if (!alive || !*alive || !token)
                                     return;
                                 (*alive)->m_repository->takeToken(id, *token);
                                 if ((*alive)->m_settingsWindow)
                                     (*alive)->m_settingsWindow->refreshFromStore();
                                 if ((*alive)->m_syncing)
                                     (*alive)->m_syncing->accounts().sessionArrived();
                             });
}

void AppDelegate::tellNotSaved(const QString& reason)
{
    //: Title of the notice shown when a change made from the flower or the tray menu could not be written
    showNotice(QCoreApplication::translate("AppDelegate", "Your change was not saved"), reason);
}

AppDelegate::AppDelegate(AppPlatform platform, JSONFileStore store, UpdateChecking* updates)
    : m_platform(platform)
    , m_updates(updates)
    , m_repository(std::make_unique<VanelRepository>(withoutLeftoverWrites(std::move(store)), platform.clock))
    , m_permissions(std::make_unique<PermissionsManager>(Capabilities::canUseAccessibilityAPI(), platform.trust,
                                                         platform.secureInput))
    , m_activeApp(std::make_unique<ActiveApplicationService>(platform.frontApp, platform.activator))
    , m_clipboard(std::make_unique<ClipboardWatcher>(platform.clipboard, platform.scheduler))
    , m_promptService(std::make_unique<OrvalinService>())
    , m_recent(std::make_unique<RecentStore>(platform.defaults))
    , m_aiKeys(std::make_unique<AIKeyStore>(platform.keychain))
    , m_hotkeys(std::make_unique<HotkeyCoordinator>(platform.hotKeys))
    , m_keys(std::make_unique<GrabReleasingKeySender>(platform.keys, [hotkeys = m_hotkeys.get()] {
        hotkeys->releaseForSyntheticKeys();
    }))
    , m_onDeviceModel(std::make_unique<UnavailableOnDeviceModel>())
    , m_permissionTicks(platform.scheduler)
    , m_self(std::make_shared<AppDelegate*>(this))
{
    showNotice = [](const QString& title, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
        // File names and folders are the user's: shown as they are.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    isActive = [] { return QApplication::activeWindow() != nullptr; };
    endEventLoop = [] { QCoreApplication::exit(0); };
}

AppDelegate::~AppDelegate()
{
    *m_self = nullptr;
    m_platform.screens.onChange = nullptr;
}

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
        {"summon key notice", &AppDelegate::tellAboutRefusedSummonKey},
        {"screens", &AppDelegate::watchScreens},
        {"crash report", &AppDelegate::reportCrashIfAny},
        {"walkthrough", &AppDelegate::makeWalkthrough},
        {"first window", &AppDelegate::chooseFirstWindow},
        {"permission watch", &AppDelegate::watchPermissionIfNeeded},
        {"typing question notice", &AppDelegate::tellAboutEveryStartQuestion},
        {"links given at start", &AppDelegate::openLaunchLinks},
    };
    return steps;
}

void AppDelegate::applicationDidFinishLaunching(const QStringList& arguments)
{
    m_arguments = arguments;
    // With the debug log on, what each step took, so that a slow start can be
    // traced to its step.
    Log::Values took;
    for (const LaunchStep& step : launchSteps()) {
        QElapsedTimer elapsed;
        elapsed.start();
        (this->*step.run)();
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

void AppDelegate::hookWidgetReloads()
{
    // The desktop widget listens for this signal to read the store again.
    QDBusConnection* bus = m_platform.sessionBus;
    if (!bus)
        return;
    m_repository->setOnGlanceStoreChanged([bus] {
        bus->send(QDBusMessage::createSignal(QStringLiteral("/Glance"), QStringLiteral("com.orvalin.Glance"),
                                             QStringLiteral("StoreChanged")));
    });
}

void AppDelegate::applyLaunchDisplayChoices()
{
    applyDisplayChoices();
}

void AppDelegate::logLaunch()
{
    Log::event(QStringLiteral("launch"),
               {{QStringLiteral("accessibility_trusted"), m_permissions->isAccessibilityTrusted() ? 1 : 0}});
}

void AppDelegate::watchScreens()
{
    m_platform.screens.onChange = [self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive) {
            Log::event(QStringLiteral("screens_changed"));
            if ((*alive)->m_flower)
                (*alive)->m_flower->controller().screensChanged();
        }
    };
}

void AppDelegate::watchPermissionIfNeeded()
{
    if (!m_permissions->isAccessibilityTrusted())
        startPermissionWatch();
}

// A desktop that cannot keep the user's answer asks whether the app may type
// at every start: said as it asks, unless the walkthrough on screen says so.
void AppDelegate::tellAboutEveryStartQuestion()
{
    if (!m_permissions->isAskingForTrust() || !m_permissions->asksAtEveryStart())
        return;
    if (m_onboarding && m_onboarding->window() && m_onboarding->window()->isVisible())
        return;
    m_platform.notifications.notify(
        QCoreApplication::translate("AppDelegate", "Your desktop asks whether Orvalin may type", "Notification title"),
        QCoreApplication::translate("AppDelegate",
                                    "It asks at every start of Orvalin: it cannot keep your answer. Allow it, and "
                                    "Orvalin types the prompts you choose into your apps.",
                                    "Notification text, while the desktop's own window asks whether Orvalin may "
                                    "control the keyboard"));
}

void AppDelegate::startPermissionWatch()
{
    m_permissionTicks.cancel();
    m_permissionWatchRunning = true;
    m_permissionTicks.after(permissionPoll, [this] { permissionTick(); });
}

void AppDelegate::permissionTick()
{
    if (!m_permissions->isAccessibilityTrusted()) {
        m_permissionTicks.after(permissionPoll, [this] { permissionTick(); });
        return;
    }
    m_permissionWatchRunning = false;
    // The flower stops saying it is blocked as soon as the grant is seen.
    if (m_flower)
        m_flower->controller().refreshBlockState();
    rebuildStatusMenu();
}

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

void AppDelegate::applyDisplayChoices()
{
    const Settings settings = m_repository->settings();
    AppearancePalette::apply(settings.appearance);
    if (TextScale::shared().size() != settings.textSize)
        TextScale::shared().setSize(settings.textSize);
}

void AppDelegate::setLanguage(const std::optional<QString>& code)
{
    Settings settings = m_repository->settings();
    settings.language = code;
    if (const auto problem = m_repository->update(settings)) {
        showNotice(QCoreApplication::translate("AppDelegate", "The language was not changed", "Notice title"), message(*problem));
        return;
    }
    if (relaunch)
        relaunch();
}

// Every copy of an unreadable store file in the store folder is named to the
// user once, whichever program set it aside (the MCP server may have, before
// replacing the file). Copies there before the app first looked are not news.
void AppDelegate::tellAboutKeptAsideCopies()
{
    m_repository->keepAsideUnreadableFiles();
    const QString told = QStringLiteral("keptAsideCopiesTold");
    const QString folder = m_repository->storeDirectory();
    const QStringList copies = QDir(folder).entryList({QStringLiteral("*.unreadable-*.json")}, QDir::Files, QDir::Name);
    const bool firstLook = !m_platform.defaults.contains(told);
    QStringList known = m_platform.defaults.value(told).toStringList();
    const QStringList unreadable = m_repository->unreadableFiles();
    for (const QString& copy : copies) {
        if (known.contains(copy))
            continue;
        known << copy;
        const bool ownThisRun = std::find(m_repository->keptAsideCopies().begin(),
                                          m_repository->keptAsideCopies().end(), copy)
            != m_repository->keptAsideCopies().end();
        if (firstLook && !ownThisRun)
            continue;
        const QString file = copy.section(QStringLiteral(".unreadable-"), 0, 0) + QStringLiteral(".json");
        const QString outcome = unreadable.contains(file)
            ? QCoreApplication::translate("AppDelegate", "Until it is mended or replaced, what it holds is not shown.")
            //: %1 is a file name, such as vanels.json
            : QCoreApplication::translate("AppDelegate", "A new \u201C%1\u201D has been written in its place.").arg(UnicodeText::isolated(file));
        showNotice(QCoreApplication::translate("AppDelegate", "A store file could not be read"),
                   //: %1 is a file name, %2 the folder that holds it, %3 the name of the copy kept aside
                   QCoreApplication::translate("AppDelegate",
                                               "Orvalin could not read \u201C%1\u201D in %2 and kept a copy of it "
                                               "as \u201C%3\u201D. Nothing in the copy was changed.")
                           .arg(UnicodeText::isolated(file), UnicodeText::isolated(folder), UnicodeText::isolated(copy))
                       + u' ' + outcome);
        ++m_keptAsideTold;
    }
    // Copies deleted since are forgotten, so the list never grows past the folder.
    known.erase(std::remove_if(known.begin(), known.end(), [&](const QString& c) { return !copies.contains(c); }),
                known.end());
    m_platform.defaults.setValue(told, known);
}
