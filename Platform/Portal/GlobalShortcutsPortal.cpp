#include "Platform/Portal/GlobalShortcutsPortal.h"

#include "Platform/HotKeys.h"
#include "Platform/Portal/PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>

#include <xkbcommon/xkbcommon.h>

#include <utility>

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(PortalShortcut)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

GlobalShortcutsPortal::GlobalShortcutsPortal(QDBusConnection bus, int probeBound) : m_bus(std::move(bus))
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    if (!m_bus.isConnected())
        return;
    QDBusMessage probe = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    probe << interface << QStringLiteral("version");
    // A portal not running yet is not started for this: starting it would
    // hold up every start of the app.
    probe.setAutoStartService(false);
    // A local loop, so that a portal served by this very thread can answer.
    m_offered = m_bus.call(probe, QDBus::BlockWithGui, probeBound).type() == QDBusMessage::ReplyMessage;
    if (!m_offered)
        return;
    m_bus.connect(service, path, interface, QStringLiteral("Activated"), this, SLOT(activated(QDBusMessage)));
    m_bus.connect(service, path, interface, QStringLiteral("Deactivated"), this, SLOT(deactivated(QDBusMessage)));
}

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

void GlobalShortcutsPortal::bind(const QString& id, const QString& description, const QString& preferredTrigger)
{
    if (!m_offered)
        return;
    m_pending.push_back({id, description, preferredTrigger});
    if (!m_session.isEmpty())
        return bindPending();
    if (m_creatingSession)
        return;
    m_creatingSession = true;
    PortalRequest::call(m_bus, service, path, interface, QStringLiteral("CreateSession"), {},
                        {{QStringLiteral("session_handle_token"), QStringLiteral("orvalin_summon")}},
                        [this](uint response, const QVariantMap& results) {
                            m_creatingSession = false;
                            if (response == 0)
                                m_session = results.value(QStringLiteral("session_handle")).toString();
                            if (!m_session.isEmpty())
                                return bindPending();
                            std::vector<QString> ids;
                            for (const Shortcut& shortcut : std::exchange(m_pending, {}))
                                ids.push_back(shortcut.id);
                            tellBound(ids, false);
                        },
                        this);
}

void GlobalShortcutsPortal::bindPending()
{
    QList<PortalShortcut> shortcuts;
    std::vector<QString> ids;
    for (const Shortcut& shortcut : std::exchange(m_pending, {})) {
        shortcuts << PortalShortcut{shortcut.id,
                                    {{QStringLiteral("description"), shortcut.description},
                                     {QStringLiteral("preferred_trigger"), shortcut.trigger}}};
        ids.push_back(shortcut.id);
    }
    PortalRequest::call(m_bus, service, path, interface, QStringLiteral("BindShortcuts"),
                        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString()},
                        {}, [this, ids](uint response, const QVariantMap&) { tellBound(ids, response == 0); }, this);
}

void GlobalShortcutsPortal::tellBound(const std::vector<QString>& ids, bool bound)
{
    for (const QString& id : ids)
        if (onBound)
            onBound(id, bound);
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
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() < 2 || m_session.isEmpty())
        return;
    if (arguments[0].value<QDBusObjectPath>().path() != m_session)
        return;
    if (onEvent)
        onEvent(arguments[1].toString(), pressed);
}
