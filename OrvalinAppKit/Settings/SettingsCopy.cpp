/*
 * Copies settings between the repository and the preferences model, both ways. refreshFromStore
 * fills the model from the store and from live sources such as the login item and the keyring.
 * applyToStore starts from the stored settings, takes over the model's values, corrects those it
 * cannot accept, shows the corrections in the model and writes once. Keyring passes and the
 * owner's check may finish later; their callbacks hold m_self weakly and stop when the object has
 * gone.
 */
#include "OrvalinAppKit/Settings/SettingsCopy.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/AI/BuiltInAI.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/LoginItem.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The answers of one keyring pass, gathered until the last one is in.
struct Gathered {
    // Starts at the number of items asked about and drops by one with each answer, yes or no.
    std::size_t waiting;
    std::set<QString> found;
};

// Spaces of every width and the tab; line breaks are of other categories.
bool isBlank(QChar c)
{
    // A no-break space (U+00A0) and an ideographic space (U+3000) count as blank; a newline does
    // not.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

SettingsCopy::SettingsCopy(PreferencesModel& model, Services services)
    : m_model(model)
    , m_services(std::move(services))
    , m_self(std::make_shared<SettingsCopy*>(this))
{
}

// Callbacks test both the shared cell and the pointer inside it, so one that fires after this does
// nothing.
SettingsCopy::~SettingsCopy()
{
    *m_self = nullptr;
}

const std::vector<AIService>& SettingsCopy::signInServices()
{
    static const std::vector<AIService> services{AIService::claude, AIService::chatgpt};
    return services;
}

// Trims blanks at both ends and keeps those inside. For " ab ", first becomes 1 and end 3, so
// mid(1, 2) gives "ab".
std::optional<QString> SettingsCopy::storedModelName(const QString& typed)
{
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && isBlank(typed.at(first)))
        ++first;
    while (end > first && isBlank(typed.at(end - 1)))
        --end;
    // Text of blanks alone, or none at all, means no model name is stored.
    if (first == end)
        return std::nullopt;
    return typed.mid(first, end - first);
}

void SettingsCopy::refreshFromStore()
{
    const VanelRepository& repository = m_services.repository;
    const Settings settings = repository.settings();
    PreferencesModel& model = m_model;

    model.setButtonDiameter(settings.buttonDiameter);
    model.setOpacity(settings.opacity);
    model.setVanelLabels(settings.vanelLabels);
    model.setFallback(settings.selectionFallback);
    model.setSummonShortcut(settings.summonShortcut);
    // Read from the login item itself, not from the stored settings, so the switch shows the real
    // state.
    model.setLaunchAtLogin(m_services.loginItem.isEnabled());
    model.setVanels(repository.allVanelsIn(repository.defaultBoard().id));
    const std::vector<Board> boards = repository.allBoards();
    model.setBoards(boards);
    model.setMappings(repository.appMappings());
    std::map<QUuid, std::vector<Vanel>> appVanels;
    // Every board gets an entry, even one without vanels.
    for (const Board& board : boards)
        appVanels[board.id] = repository.allVanelsIn(board.id);
    model.setAppVanels(std::move(appVanels));
    model.setIsAccessibilityTrusted(m_services.permissions.isAccessibilityTrusted());
    // PackActions::feedRows points packRows at the coordinator, so each refresh asks for the
    // current rows.
    model.setPacks(packRows());
    model.setRequireBiometrics(settings.requireBiometricsForSettings);
    model.setBiometricsAvailable(m_services.gate.lock().isAvailable());
    model.setClipboardHistory(repository.clipboardHistoryOn());
    model.setClipboardItems(clipboardItems());
    model.setClipboardVanelSlot(settings.clipboardVanelSlot);
    model.setClipboardLimit(settings.clipboardHistoryLimit);
    model.setAppearance(settings.appearance);
    model.setAppIcon(settings.appIcon);
    model.setTextSize(settings.textSize);
    model.setButtonLocked(settings.buttonLocked);
    model.setShowsPreviewOnHover(settings.showsPreviewOnHover);
    model.setHideFlowerInFullScreen(settings.hideFlowerInFullScreen);
    model.setClickPeeks(settings.clickPeeks);
    model.setUsageMeterOn(settings.usageMeterOn);
    model.setUsageFlowers(settings.usageFlowers);
    model.setUsageFlowerServices(
        {AIService::claude, AIService::chatgpt, AIService::gemini, AIService::copilot, AIService::siri});
    // Starts a keyring pass whose result may reach the model after this method has returned.
    refreshSignedIn();
    model.setUsageMeterSpan(settings.usageMeterSpan);
    model.setUsageOneFlower(settings.usageOneFlower);
    model.setUsageMainService(settings.usageMainService);
    model.setUsageSameEverywhere(settings.usageSameEverywhere);
    model.setUsageCountsDown(settings.usageCountsDown);
    model.setBloom(settings.bloom);
    model.setUsageMeterAvailable(!m_services.isSandboxed);
    model.setKeepsFlowerOpen(settings.keepsFlowerOpen);
    model.setBuiltInAIReady(BuiltInAI::isAvailable(m_services.onDeviceModel));
    model.setRingStyle(settings.ringStyle);
    model.setAlsoCopyWhenInserting(settings.alsoCopyWhenInserting);
    model.setSendsRightAway(settings.sendsRightAway);
    model.setAiProvider(settings.aiProvider);
    // A missing name is shown as empty text, which storedModelName turns back into a missing one
    // on the way to the store.
    model.setAiModel(settings.aiModel.value_or(QString()));
    model.setAiModels(settings.aiModels);
    refreshAIKeys();
    model.setLockAfter(settings.lockAfter);
    model.setLockCoverage(settings.lockCoverage);
    model.setMenuBarIcon(settings.presence.menuBar);
    model.setFloatingButton(settings.presence.floatingButton);
    model.setLanguage(settings.language);
    model.setSyncFolder(settings.syncFolder);
}

// Fields that are not assigned here, such as the language, keep their stored value because the
// copy starts from the store.
void SettingsCopy::applyToStore()
{
    const Settings stored = m_services.repository.settings();
    Settings settings = stored;
    PreferencesModel& model = m_model;

    settings.buttonDiameter = model.buttonDiameter();
    settings.opacity = model.opacity();
    settings.vanelLabels = model.vanelLabels();
    settings.selectionFallback = model.fallback();
    settings.summonShortcut = model.summonShortcut();
    settings.bloom = model.bloom();
    settings.alsoCopyWhenInserting = model.alsoCopyWhenInserting();
    settings.sendsRightAway = model.sendsRightAway();
    settings.aiProvider = model.aiProvider();
    settings.aiModel = storedModelName(model.aiModel());
    settings.aiModels = model.aiModels();
    settings.appearance = model.appearance();
    settings.appIcon = model.appIcon();
    settings.textSize = model.textSize();
    // The limit may be corrected on the way, so the model is given the value that is really
    // stored.
    settings.clipboardHistoryLimit = ClipboardHistory::allowed(model.clipboardLimit());
    model.setClipboardLimit(settings.clipboardHistoryLimit);

    // Must come before buttonLocked and requireBiometrics are read below. When the owner has to be
    // asked, the model's two switches go back to their stored state, so this pass saves the other
    // settings with the locks still on.
    if (turnsALockOff(stored) && m_services.gate.needsOwner() && !m_ownerConfirmed)
        askOwnerBeforeTurningALockOff(stored);

    settings.showsPreviewOnHover = model.showsPreviewOnHover();
    settings.hideFlowerInFullScreen = model.hideFlowerInFullScreen();
    settings.clickPeeks = model.clickPeeks();
    settings.usageMeterOn = model.usageMeterOn();
    settings.usageFlowers = model.usageFlowers();
    settings.usageMeterSpan = model.usageMeterSpan();
    settings.usageOneFlower = model.usageOneFlower();
    settings.usageMainService = model.usageMainService();
    settings.usageSameEverywhere = model.usageSameEverywhere();
    settings.usageCountsDown = model.usageCountsDown();
    settings.keepsFlowerOpen = model.keepsFlowerOpen();
    settings.ringStyle = model.ringStyle();
    settings.buttonLocked = model.buttonLocked();
    settings.lockAfter = model.lockAfter();

    // A lock that guards nothing is no choice: the stored areas stay.
    if (model.lockCoverage().coversAnything())
        settings.lockCoverage = model.lockCoverage();
    model.setLockCoverage(settings.lockCoverage);

    applyPresence(settings);
    settings.clipboardHistoryEnabled = model.clipboardHistory();
    settings.syncFolder = storedSyncFolder(model.syncFolder(), stored.syncFolder);
    model.setSyncFolder(settings.syncFolder);
    // The requirement can only be on where the lock is available; otherwise it is stored as off
    // and the switch follows.
    settings.requireBiometricsForSettings = model.requireBiometrics() && m_services.gate.lock().isAvailable();
    model.setRequireBiometrics(settings.requireBiometricsForSettings);

    // A failure is kept until the end, so the callbacks and the login item are still handled
    // before it is reported.
    const auto failure = m_services.repository.update(settings);
    if (onBloomChanged)
        onBloomChanged();
    applyLaunchAtLogin();
    if (onSettingsChanged)
        onSettingsChanged();
    if (failure && onWriteFailed)
        onWriteFailed(*failure);
}

// Empty stays empty, meaning no folder. "docs/sync" is relative, so the stored folder stays;
// "/home/a/../sync/" becomes "/home/sync".
QString SettingsCopy::storedSyncFolder(const QString& chosen, const QString& stored)
{
    if (chosen.isEmpty())
        return {};
    // A relative path would name another folder from every working directory.
    if (!QDir::isAbsolutePath(chosen))
        return stored;
    return QDir::cleanPath(chosen);
}

// Only a change from on to off counts; turning a lock on needs no check.
bool SettingsCopy::turnsALockOff(const Settings& stored) const
{
    return (stored.buttonLocked && !m_model.buttonLocked())
        || (stored.requireBiometricsForSettings && !m_model.requireBiometrics());
}

// The switches show the locks on until the owner answers; only a passed check
// puts the user's choice back and stores it.
void SettingsCopy::askOwnerBeforeTurningALockOff(const Settings& stored)
{
    // The user's choice is saved before the switches are set back, since the callback has to
    // restore it.
    const bool buttonLocked = m_model.buttonLocked();
    const bool requireBiometrics = m_model.requireBiometrics();
    m_model.setButtonLocked(stored.buttonLocked);
    m_model.setRequireBiometrics(stored.requireBiometricsForSettings);
    std::weak_ptr<SettingsCopy*> self = m_self;
    const QString reason =
        QCoreApplication::translate("SettingsCopy", "turn off a lock", "Completes: Orvalin is trying to ...");
    m_services.gate.confirmOwner(reason, [self, buttonLocked, requireBiometrics] {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        SettingsCopy& copy = **alive;
        copy.m_model.setButtonLocked(buttonLocked);
        copy.m_model.setRequireBiometrics(requireBiometrics);
        // True only around this one call. The model again differs from the store, so without the
        // flag applyToStore would ask the owner once more instead of saving.
        copy.m_ownerConfirmed = true;
        copy.applyToStore();
        copy.m_ownerConfirmed = false;
    });
}

void SettingsCopy::applyPresence(Settings& settings)
{
    // At least one way to open the app must stay on. If so, both choices are taken and an earlier
    // refusal is cleared.
    if (m_model.menuBarIcon() || m_model.floatingButton()) {
        settings.presence.menuBar = m_model.menuBarIcon();
        settings.presence.floatingButton = m_model.floatingButton();
        m_model.setPresenceRefusal(std::nullopt);
        return;
    }
    const QString menuBarIcon =
        QCoreApplication::translate("SettingsCopy", "the panel icon", "Way to open the app, in a sentence");
    const QString button =
        QCoreApplication::translate("SettingsCopy", "the button", "Way to open the app, in a sentence");
    // The settings still hold the stored presence here. With the menu bar icon stored on and the
    // button off, switching the icon off passes the panel icon as the first name in the refusal,
    // and the model gets on and off back.
    const bool turningOffMenuBar = settings.presence.menuBar;
    m_model.setPresenceRefusal(turningOffMenuBar ? Presence::refusal(menuBarIcon, button)
                                                 : Presence::refusal(button, menuBarIcon));
    m_model.setMenuBarIcon(settings.presence.menuBar);
    m_model.setFloatingButton(settings.presence.floatingButton);
}

void SettingsCopy::applyLaunchAtLogin()
{
    LoginItem& item = m_services.loginItem;
    const bool wanted = m_model.launchAtLogin();
    // Leaves the system alone when it already matches the switch.
    if (wanted == item.isEnabled())
        return;
    const bool changed = wanted ? item.enable() : item.disable();
    if (changed)
        return;
    Log::event(QStringLiteral("launch_at_login_failed"));
    // Reads the state again after a failure, so the switch does not show a change that was not
    // made.
    m_model.setLaunchAtLogin(item.isEnabled());
}

// Asks one yes-or-no question per item and calls apply once, with the raw values of all items
// answered yes. Each ask must answer exactly once: if an answer is missing, apply does not run. It
// does not run for an empty list either.
template <class Item>
void SettingsCopy::gather(const std::vector<Item>& items, quint64 SettingsCopy::*newestPass,
                          const std::function<void(Item, std::function<void(bool)>)>& ask,
                          std::function<void(SettingsCopy&, const std::set<QString>&)> apply)
{
    // Each kind of pass has its own counter. If pass 4 starts while pass 3 is waiting, pass 3
    // finds 4 at its end and drops its result, so old answers cannot overwrite newer ones.
    const quint64 pass = ++(this->*newestPass);
    // The full count is in place before the first question, so an immediate answer cannot end the
    // pass early. Three items answered yes, no, yes count down 2, 1, 0 and leave two values in
    // found.
    auto gathered = std::make_shared<Gathered>(Gathered{items.size(), {}});
    std::weak_ptr<SettingsCopy*> self = m_self;
    for (const Item item : items) {
        ask(item, [self, newestPass, pass, gathered, apply, item](bool held) {
            if (held)
                gathered->found.insert(rawValue(item));
            if (--gathered->waiting > 0)
                return;
            const auto alive = self.lock();
            if (!alive || !*alive || (*alive)->*newestPass != pass)
                return;
            apply(**alive, gathered->found);
        });
    }
}

void SettingsCopy::refreshAIKeys()
{
    AIKeyStore& keys = m_services.keys;
    gather<AIProvider>(
        allCases<AIProvider>(), &SettingsCopy::m_keysPass,
        [&keys](AIProvider provider, std::function<void(bool)> held) {
            // Only whether a key exists is passed on; the key itself does not reach the model.
            keys.load(provider, [held](std::optional<QString> key) { held(key.has_value()); });
        },
        [](SettingsCopy& copy, const std::set<QString>& saved) {
            copy.m_model.setAiKeysSaved(saved);
            // The provider is read when the answers are in, so a choice made while waiting counts.
            // With none chosen, the key shows as not saved.
            const std::optional<AIProvider> chosen = copy.m_model.aiProvider();
            copy.m_model.setAiKeySaved(chosen && saved.count(rawValue(*chosen)) > 0);
        });
    // These two lists are set directly and do not wait for the keyring pass.
    m_model.setMcpAdded(m_services.mcpAppFiles.appsListingTheServer());
    m_model.setMcpGone(m_services.mcpAppFiles.entriesThatNoLongerRun());
}

void SettingsCopy::refreshSignedIn()
{
    AISessionStore& sessions = m_services.sessions;
    // Uses its own counter, so a key pass and a sign-in pass can overlap without cancelling each
    // other.
    gather<AIService>(
        signInServices(), &SettingsCopy::m_signInPass,
        [&sessions](AIService service, std::function<void(bool)> held) {
            sessions.load(service, [held](std::optional<AISession> session) { held(session.has_value()); });
        },
        [](SettingsCopy& copy, const std::set<QString>& signedIn) { copy.m_model.setAiSignedIn(signedIn); });
}
