/*
 * Binds global shortcuts through the desktop portal and hands their presses to onEvent. bind()
 * queues a shortcut until there is a session; listThenBind() then takes up those the desktop
 * already holds, bindPending() asks for the rest, and takeListed() brings m_bound in line with the
 * desktop's list. Replies arrive in later callbacks, by which time the session may be gone, so the
 * steps that need it check again. Results are told through onBound, and the end of the session
 * reports each bound shortcut as unbound.
 */
#include "Platform/Portal/GlobalShortcutsPortal.h"

#include "Platform/HotKeys.h"
#include "Platform/Portal/PortalRequest.h"
#include "Platform/Portal/PortalSession.h"
#include "Platform/Portal/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <utility>

namespace {

// A list fresh from the bus is still packed in a QDBusArgument, while one made in this process is
// the list itself. A value that is neither gives an empty list.
QList<PortalShortcut> shortcutsIn(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<PortalShortcut>>(value.value<QDBusArgument>());
    return value.value<QList<PortalShortcut>>();
}

} // namespace

// The D-Bus types are registered before anything is sent. The first answer is taken inside the
// constructor, before a caller can have set onOffered, so only an answer that comes later calls
// it.
GlobalShortcutsPortal::GlobalShortcutsPortal(QDBusConnection bus, int probeBound) : m_bus(std::move(bus))
{
    PortalShortcut::registerWithDBus();
    takeVersion(PortalRequest::interfaceVersion(m_bus, interface, probeBound, this,
                                                [this](const PortalRequest::VersionAnswer& later) {
                                                    takeVersion(later);
                                                    if (m_offered && onOffered)
                                                        onOffered();
                                                }));
}

// Defined here because destroying m_session needs the complete PortalSession type.
GlobalShortcutsPortal::~GlobalShortcutsPortal() = default;

// Without a version the portal is not offered: no signal is connected, and bind() returns without
// queuing or calling onBound.
void GlobalShortcutsPortal::takeVersion(const PortalRequest::VersionAnswer& answer)
{
    m_offered = answer.version.has_value();
    if (!m_offered)
        return;
    const QString& service = PortalRequest::service;
    const QString& path = PortalRequest::path;
    // Connected before there is a session, so no early press is missed; isOurSession() turns
    // signals away until then.
    m_bus.connect(service, path, interface, QStringLiteral("Activated"), this, SLOT(activated(QDBusMessage)));
    m_bus.connect(service, path, interface, QStringLiteral("Deactivated"), this, SLOT(deactivated(QDBusMessage)));
    m_bus.connect(service, path, interface, QStringLiteral("ShortcutsChanged"), this,
                  SLOT(shortcutsChanged(QDBusMessage)));
}

// Control and shift with the keysym of the letter a give "CTRL+SHIFT+a". The modifiers keep this
// fixed order, and the key goes by its xkb name.
QString GlobalShortcutsPortal::trigger(quint32 keysym, quint32 modifiers)
{
    QStringList parts;
    if (modifiers & HotKeys::control)
        parts << QStringLiteral("CTRL");
    if (modifiers & HotKeys::alt)
        parts << QStringLiteral("ALT");
    if (modifiers & HotKeys::shift)
        parts << QStringLiteral("SHIFT");
    char name[64] = {};
    xkb_keysym_get_name(keysym, name, sizeof name);
    parts << QString::fromLatin1(name);
    return parts.join(QLatin1Char('+'));
}

// Nothing means the shortcut is not bound; an empty text means it is bound, but the desktop gave
// no description of its trigger.
std::optional<QString> GlobalShortcutsPortal::triggerDescription(const QString& id) const
{
    const auto found = m_bound.find(id);
    return found == m_bound.end() ? std::nullopt : std::optional(found->second);
}

void GlobalShortcutsPortal::bind(const QString& id, const QString& description, const QString& preferredTrigger)
{
    if (!m_offered)
        return;
    // Queued before the cases below, as each relies on it: an open session takes the queue at
    // once, one being created takes it when its reply comes, and otherwise a session is asked for
    // first.
    m_pending.push_back({id, description, preferredTrigger});
    if (m_session)
        return listThenBind();
    // Shortcuts bound in quick succession share one session; without this each would create its
    // own.
    if (m_creatingSession)
        return;
    m_creatingSession = true;
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("CreateSession"),
                        {}, {{QStringLiteral("session_handle_token"), PortalRequest::nextToken()}},
                        [this](uint response, const QVariantMap& results) {
                            // Cleared on failure too, so that a later bind() can try again.
                            m_creatingSession = false;
                            const QString handle = results.value(QStringLiteral("session_handle")).toString();
                            // A success without a handle counts as a failure, since every later
                            // call needs the handle.
                            if (response == 0 && !handle.isEmpty()) {
                                m_session = std::make_unique<PortalSession>(m_bus, handle);
                                m_session->onClosed = [this] { sessionEnded(); };
                                return listThenBind();
                            }
                            std::vector<QString> ids;
                            // The queue is emptied before onBound hears of the failure, so a
                            // shortcut that onBound binds anew starts a fresh attempt and is not
                            // swept up in this one.
                            for (const Shortcut& shortcut : std::exchange(m_pending, {}))
                                ids.push_back(shortcut.id);
                            tellBound(ids, false);
                        },
                        this);
}

// Shortcuts the desktop already holds for us from an earlier start are bound
// without asking the user again.
void GlobalShortcutsPortal::listThenBind()
{
    if (m_pending.empty())
        return;
    // Takes the queue over, so a bind() made while the list is on its way starts its own round and
    // nothing is asked for twice.
    std::vector<Shortcut> asked = std::exchange(m_pending, {});
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("ListShortcuts"),
                        {QVariant::fromValue(QDBusObjectPath(m_session->handle()))}, {},
                        [this, asked](uint response, const QVariantMap& results) {
                            std::vector<Shortcut> unbound;
                            // A failed listing counts as an empty one: everything asked for then
                            // goes on to be bound.
                            const QList<PortalShortcut> listed = response == 0
                                                                     ? shortcutsIn(results.value(QStringLiteral("shortcuts")))
                                                                     : QList<PortalShortcut>();
                            std::vector<QString> held;
                            for (const Shortcut& shortcut : asked) {
                                const auto found = std::find_if(listed.begin(), listed.end(), [&](const PortalShortcut& s) {
                                    return s.id == shortcut.id;
                                });
                                if (found == listed.end()) {
                                    unbound.push_back(shortcut);
                                    continue;
                                }
                                // Keeps the trigger the desktop has now, which may differ from the
                                // one preferred in bind().
                                m_bound[shortcut.id] = found->properties.value(QStringLiteral("trigger_description")).toString();
                                held.push_back(shortcut.id);
                            }
                            tellBound(held, true);
                            // The session may have closed while the list was on its way, or in
                            // answer to onBound just above, and bindPending() uses its handle
                            // unchecked.
                            if (!unbound.empty() && m_session)
                                bindPending(std::move(unbound));
                        },
                        this);
}

// Needs an open session. The trigger sent along is only a wish; the one in force comes back as
// "trigger_description".
void GlobalShortcutsPortal::bindPending(std::vector<Shortcut> pending)
{
    QList<PortalShortcut> shortcuts;
    std::vector<QString> ids;
    for (const Shortcut& shortcut : pending) {
        shortcuts << PortalShortcut{shortcut.id,
                                    {{QStringLiteral("description"), shortcut.description},
                                     {QStringLiteral("preferred_trigger"), shortcut.trigger}}};
        ids.push_back(shortcut.id);
    }
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("BindShortcuts"),
                        {QVariant::fromValue(QDBusObjectPath(m_session->handle())), QVariant::fromValue(shortcuts),
                         QString()},
                        {}, [this, ids](uint response, const QVariantMap& results) {
                            // The request was refused or cancelled as a whole, so all of its
                            // shortcuts are reported; those bound earlier stay as they are.
                            if (response != 0)
                                return tellBound(ids, false);
                            // KDE Plasma's dialog answers without the list.
                            if (!results.contains(QStringLiteral("shortcuts")))
                                return listThenTake(ids);
                            takeListed(results.value(QStringLiteral("shortcuts")), ids);
                        },
                        this);
}

void GlobalShortcutsPortal::listThenTake(const std::vector<QString>& asked)
{
    // Asked again here, as the session may have ended while the desktop's dialog was open.
    if (!m_session)
        return tellBound(asked, false);
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("ListShortcuts"),
                        {QVariant::fromValue(QDBusObjectPath(m_session->handle()))}, {},
                        [this, asked](uint response, const QVariantMap& results) {
                            // A failed listing passes on an empty value, which reads as an empty
                            // list, so each id asked for ends up unbound.
                            takeListed(response == 0 ? results.value(QStringLiteral("shortcuts")) : QVariant(), asked);
                        },
                        this);
}

// The desktop lists what it bound; a shortcut it left out (the user cleared
// its trigger) is not bound.
void GlobalShortcutsPortal::takeListed(const QVariant& listed, const std::vector<QString>& asked)
{
    // Only the ids asked for are touched. With "a" and "b" asked for and "a" and "c" listed, "a"
    // is bound, "b" is erased from m_bound and "c" is ignored.
    std::map<QString, QString> now;
    for (const PortalShortcut& shortcut : shortcutsIn(listed))
        now[shortcut.id] = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
    std::vector<QString> bound;
    std::vector<QString> unbound;
    for (const QString& id : asked) {
        const auto found = now.find(id);
        if (found == now.end()) {
            m_bound.erase(id);
            unbound.push_back(id);
        } else {
            m_bound[id] = found->second;
            bound.push_back(id);
        }
    }
    // Told only once m_bound is complete, so a callback that calls triggerDescription() gets the
    // new state for every id.
    tellBound(bound, true);
    tellBound(unbound, false);
}

void GlobalShortcutsPortal::tellBound(const std::vector<QString>& ids, bool bound)
{
    for (const QString& id : ids)
        if (onBound)
            onBound(id, bound);
}

bool GlobalShortcutsPortal::isOurSession(const QDBusMessage& signal) const
{
    // The first argument of each of the three signals is the session's object path.
    const QList<QVariant> arguments = signal.arguments();
    return m_session && !arguments.isEmpty()
           && arguments.constFirst().value<QDBusObjectPath>().path() == m_session->handle();
}

void GlobalShortcutsPortal::activated(const QDBusMessage& signal)
{
    forward(signal, true);
}

void GlobalShortcutsPortal::deactivated(const QDBusMessage& signal)
{
    forward(signal, false);
}

// Only our own session's shortcuts count: another program's session shares
// the signal.
void GlobalShortcutsPortal::forward(const QDBusMessage& signal, bool pressed)
{
    // The size check guards the access to the second argument, which is the shortcut's id here and
    // the list of shortcuts in shortcutsChanged().
    if (signal.arguments().size() < 2 || !isOurSession(signal))
        return;
    if (onEvent)
        onEvent(signal.arguments().at(1).toString(), pressed);
}

// The user changed the desktop's shortcuts: their new triggers, or a
// shortcut taken away.
void GlobalShortcutsPortal::shortcutsChanged(const QDBusMessage& signal)
{
    if (signal.arguments().size() < 2 || !isOurSession(signal))
        return;
    // A copy of the ids, because takeListed() erases from m_bound as it goes through them.
    std::vector<QString> known;
    for (const auto& [id, description] : m_bound)
        known.push_back(id);
    // Shortcuts that are still bound are reported as bound once more, which tells the listener
    // that their descriptions may have changed.
    takeListed(signal.arguments().at(1), known);
}

void GlobalShortcutsPortal::sessionEnded()
{
    // Emptied in one step before anyone is told, so triggerDescription() already finds nothing
    // when onBound runs.
    std::vector<QString> ids;
    for (const auto& [id, description] : std::exchange(m_bound, {}))
        ids.push_back(id);
    // The session's own signal is on the stack: it goes once that returns.
    m_session.release()->deleteLater();
    // Comes last: m_session is null by now, so an onBound that calls bind() creates a new session
    // and does not use the closed one.
    tellBound(ids, false);
}
