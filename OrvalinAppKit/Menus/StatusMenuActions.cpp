/*
 * Carries out what is chosen in the tray menu: it changes stored settings, the login item and
 * hidden vanels, starts runs, opens links and fills the clipboard. A settings change is made on a
 * copy read from the repository, written back, and then spread through hooks that refresh the
 * other parts of the app. Actions behind the app lock hand LockGate a callback that holds a weak
 * pointer to m_self instead of `this`, in case it runs after this object has gone. A failed write
 * is reported through tellIfNotWritten, and the refresh goes on regardless.
 */
#include "OrvalinAppKit/Menus/StatusMenuActions.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Repository/FreeSlots.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/MainThread.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "Platform/LinkOpener.h"
#include "Platform/LoginItem.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>

namespace {

// Calling an empty std::function throws, so hooks are called through here and one that was never
// set does nothing.
void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

// The value an item carries, when it is text.
std::optional<QString> textOf(const QVariant& value)
{
    // QVariant::toString would also convert other types, such as the number 3 to "3", so the type
    // is tested first.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

template <RawEnum E>
std::optional<E> caseOf(const QVariant& value)
{
    const std::optional<QString> text = textOf(value);
    return text ? enumFromRaw<E>(*text) : std::nullopt;
}

// A restored vanel keeps its place unless a shown vanel took it meanwhile.
qint64 freeSlotFor(const VanelRepository& repository, const Vanel& vanel)
{
    // Slots are compared within the vanel's group if it has one, otherwise within its board. With
    // slots 0, 1 and 3 shown, a vanel stored at 2 keeps 2, while one stored at 3 gets whatever
    // slot FreeSlots hands out.
    const std::vector<Vanel> shown =
        vanel.groupID ? repository.vanelsInGroup(*vanel.groupID) : repository.vanelsIn(vanel.boardID);
    const bool taken = std::any_of(shown.begin(), shown.end(), [&](const Vanel& v) { return v.slot == vanel.slot; });
    return taken ? FreeSlots(shown).take() : vanel.slot;
}

} // namespace

StatusMenuActions::StatusMenuActions(Services services, VanelRunner runner)
    : m_services(services)
    , m_runner(std::move(runner))
    , m_self(std::make_shared<StatusMenuActions*>(this))
{
}

// A callback that has already locked m_self keeps the shared pointer alive beyond this destructor.
// Clearing the pointer inside it lets such a callback see that the object is gone, which is why
// callbacks test both the lock and the pointer it holds.
StatusMenuActions::~StatusMenuActions()
{
    *m_self = nullptr;
}

void StatusMenuActions::rebuildMenu()
{
    call(hooks.rebuildMenu);
}

// Writes before calling the hooks, so that they run against the repository as the write left it.
// `displayChoices` set to false leaves out applyDisplayChoices and nothing else.
void StatusMenuActions::reapply(const std::function<void(Settings&)>& change, bool displayChoices)
{
    Q_ASSERT(MainThread::isCurrent());
    Settings settings = m_services.repository.settings();
    change(settings);
    tellIfNotWritten(m_services.repository.update(settings));
    call(hooks.reloadPanel);
    if (displayChoices)
        call(hooks.applyDisplayChoices);
    call(hooks.refreshSettingsWindow);
    rebuildMenu();
}

void StatusMenuActions::toggleSendRightAway()
{
    reapply([](Settings& s) { s.sendsRightAway = !s.sendsRightAway; });
}

void StatusMenuActions::togglePeek()
{
    reapply([](Settings& s) { s.clickPeeks = !s.clickPeeks; });
}

void StatusMenuActions::toggleKeepOpen()
{
    reapply([](Settings& s) { s.keepsFlowerOpen = !s.keepsFlowerOpen; });
}

void StatusMenuActions::toggleHideInFullScreen()
{
    reapply([](Settings& s) { s.hideFlowerInFullScreen = !s.hideFlowerInFullScreen; });
}

void StatusMenuActions::togglePreviewOnHover()
{
    reapply([](Settings& s) { s.showsPreviewOnHover = !s.showsPreviewOnHover; });
}

void StatusMenuActions::chooseAppearance(const QVariant& value)
{
    if (const auto appearance = caseOf<AppAppearance>(value))
        reapply([&](Settings& s) { s.appearance = *appearance; });
}

void StatusMenuActions::chooseVanelLabels(const QVariant& value)
{
    if (const auto labels = caseOf<VanelLabels>(value))
        reapply([&](Settings& s) { s.vanelLabels = *labels; }, false);
}

// Takes the same steps as reapply except for rebuilding the menu. The text size row restyles
// itself before it reports a pick, so it needs no rebuild to show the new size.
void StatusMenuActions::chooseTextSize(TextSize size)
{
    Q_ASSERT(MainThread::isCurrent());
    Settings settings = m_services.repository.settings();
    settings.textSize = size;
    tellIfNotWritten(m_services.repository.update(settings));
    call(hooks.reloadPanel);
    call(hooks.applyDisplayChoices);
    call(hooks.refreshSettingsWindow);
}

void StatusMenuActions::chooseLanguage(const QVariant& value)
{
    Q_ASSERT(MainThread::isCurrent());
    const std::optional<QString> text = textOf(value);
    if (!hooks.setLanguage)
        return;
    // An empty text is passed on as none, which means following the desktop's language. Nothing is
    // written to the settings here; the hook does the rest.
    hooks.setLanguage(text && !text->isEmpty() ? text : std::nullopt);
}

// Flips one of the settings behind the lock. Turning it on applies at once; turning it off waits
// for the owner's confirmation, with `loosenReason` passed along as the reason.
void StatusMenuActions::guardedSwitch(bool Settings::* field, const QString& loosenReason)
{
    Q_ASSERT(MainThread::isCurrent());
    // The target value is fixed now, not when the callback runs. If the setting is switched off
    // elsewhere while the owner is being asked, the callback still writes off instead of flipping
    // it back on.
    const bool turningOn = !(m_services.repository.settings().*field);
    std::weak_ptr<StatusMenuActions*> self = m_self;
    auto apply = [self, field, turningOn] {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        StatusMenuActions& actions = **alive;
        // The settings are read again here because other fields may have changed during the wait;
        // a copy taken before the question would overwrite them.
        Settings settings = actions.m_services.repository.settings();
        settings.*field = turningOn;
        actions.tellIfNotWritten(actions.m_services.repository.update(settings));
        call(actions.hooks.reloadPanel);
        call(actions.hooks.applyDisplayChoices);
        call(actions.hooks.refreshSettingsWindow);
        actions.rebuildMenu();
    };
    if (turningOn)
        apply();
    else
        m_services.gate.confirmOwner(loosenReason, std::move(apply));
}

void StatusMenuActions::toggleButtonLock()
{
    guardedSwitch(&Settings::buttonLocked, QStringLiteral("let the button move again"));
}

// Without an available lock the switch does nothing, in either direction.
void StatusMenuActions::toggleRequireUnlock()
{
    if (!m_services.gate.lock().isAvailable())
        return;
    guardedSwitch(&Settings::requireBiometricsForSettings, QStringLiteral("turn off the lock"));
}

// The state comes from the login item itself, not from the settings. The menu is rebuilt after a
// failure too, so the item is filled in again from the state that really holds.
void StatusMenuActions::toggleLaunchAtLogin()
{
    Q_ASSERT(MainThread::isCurrent());
    LoginItem& item = m_services.loginItem;
    const bool changed = item.isEnabled() ? item.disable() : item.enable();
    if (!changed)
        Log::event(QStringLiteral("launch_at_login_failed"));
    call(hooks.refreshSettingsWindow);
    rebuildMenu();
}

void StatusMenuActions::runRecent(const QVariant& value)
{
    Q_ASSERT(MainThread::isCurrent());
    if (value.typeId() != QMetaType::QUuid)
        return;
    // The menu item may be older than the store, so the vanel is looked up again by its id, and
    // one deleted since then is not run.
    const std::optional<Vanel> vanel = m_services.repository.vanel(value.toUuid());
    if (!vanel)
        return;
    std::weak_ptr<StatusMenuActions*> self = m_self;
    m_services.gate.perform({LockGate::Area::ring}, QStringLiteral("use a prompt"), [self, vanel = *vanel] {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        (*alive)->m_runner.run(vanel, [self, id = vanel.id](std::optional<QString> message) {
            // The run may end after the menu's actions are gone, so the pointer is locked afresh.
            // A message means the run did not go through, and the vanel is then not recorded as
            // recent.
            const auto still = self.lock();
            if (!message && still && *still)
                (*still)->m_services.recents.record(id);
        });
    });
}

// Keeps no unlocked flag here: once the gate lets the callback through, it just asks for the menu
// to be rebuilt.
void StatusMenuActions::unlockNames()
{
    Q_ASSERT(MainThread::isCurrent());
    std::weak_ptr<StatusMenuActions*> self = m_self;
    m_services.gate.perform({LockGate::Area::ring}, QStringLiteral("show your prompts"), [self] {
        if (const auto alive = self.lock(); alive && *alive)
            call((*alive)->hooks.rebuildMenu);
    });
}

// Showing hidden vanels again changes them, as hiding them did.
void StatusMenuActions::restoreHiddenVanels()
{
    Q_ASSERT(MainThread::isCurrent());
    std::weak_ptr<StatusMenuActions*> self = m_self;
    m_services.gate.perform({LockGate::Area::changes}, QStringLiteral("change your prompts"), [self] {
        if (const auto alive = self.lock(); alive && *alive)
            (*alive)->showHiddenVanels();
    });
}

// Covers the default board. Each vanel is written before the next one is placed, so the next slot
// check sees the repository as it then stands and two restored vanels need not land on the same
// slot.
void StatusMenuActions::showHiddenVanels()
{
    VanelRepository& repository = m_services.repository;
    const std::vector<Vanel> hidden = repository.hiddenVanelsIn(repository.defaultBoard().id);
    std::optional<StoreFileError> failure;
    for (const Vanel& listed : hidden) {
        // Read again by id, since the list was taken before the loop began writing; one that is no
        // longer there is skipped.
        std::optional<Vanel> vanel = repository.vanel(listed.id);
        if (!vanel)
            continue;
        vanel->slot = freeSlotFor(repository, *vanel);
        vanel->isEnabled = true;
        // A failed write does not stop the loop. The last failure is kept, so the user is told
        // once and not once per vanel.
        if (const auto written = repository.upsert(*vanel, true))
            failure = written;
    }
    tellIfNotWritten(failure);
    if (!hidden.empty()) {
        call(hooks.reloadPanel);
        call(hooks.refreshSettingsWindow);
    }
    rebuildMenu();
}

// No failure means the write succeeded, and nothing is said.
void StatusMenuActions::tellIfNotWritten(const std::optional<StoreFileError>& failure) const
{
    if (failure && hooks.tellNotSaved)
        hooks.tellNotSaved(message(*failure));
}

void StatusMenuActions::syncNowFromMenu()
{
    Q_ASSERT(MainThread::isCurrent());
    // With an account, a pass needs the syncIsUnlocked hook to be set and to answer true; without
    // one, iCloudSyncEnabled decides. In the remaining cases the item opens the steps for setting
    // up syncing.
    const bool canSync = m_services.repository.account()
                             ? hooks.syncIsUnlocked && hooks.syncIsUnlocked()
                             : m_services.repository.settings().iCloudSyncEnabled;
    call(canSync ? hooks.syncNow : hooks.syncDevices);
}

void StatusMenuActions::openStatusPage(const QVariant& value)
{
    Q_ASSERT(MainThread::isCurrent());
    if (const auto service = caseOf<AIService>(value)) {
        // A service without a status page opens nothing.
        if (const auto page = statusPage(*service))
            m_services.links.open(*page);
    }
}

// The `ref` tells the site which kind of build the visit came from: a platform text of "linux"
// gives "app-linux", or "app-linux-store" when sandboxed.
QUrl StatusMenuActions::websiteLink(bool sandboxed)
{
    const QString ref = QStringLiteral("app-") + RateAndShareActions::platform()
                        + (sandboxed ? QStringLiteral("-store") : QString());
    return QUrl(SiteLink::url(QStringLiteral("/"), ref));
}

void StatusMenuActions::visitWebsite()
{
    m_services.links.open(websiteLink(m_services.sandboxed));
}

void StatusMenuActions::rateApp()
{
    RateAndShareActions::rate(m_services.links, m_services.sandboxed);
}

void StatusMenuActions::shareApp()
{
    RateAndShareActions::share(m_services.clipboard, m_services.sandboxed);
}

void StatusMenuActions::copyText(const QString& text)
{
    m_services.clipboard.replace({ClipboardItem{{QStringLiteral("text/plain"), text.toUtf8()}}});
}
