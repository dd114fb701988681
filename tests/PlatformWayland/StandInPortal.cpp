#include "tests/PlatformWayland/StandInPortal.h"

#include "Platform/Portal/PortalShortcut.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

QString senderPart(const QDBusMessage& message)
{
    return message.service().mid(1).replace(u'.', u'_');
}

QVariantMap optionsIn(const QVariant& argument)
{
    return qdbus_cast<QVariantMap>(argument);
}

QVariant listed(const std::map<QString, QString>& shortcuts)
{
    QList<PortalShortcut> list;
    for (const auto& [id, trigger] : shortcuts)
        list << PortalShortcut{id, {{QStringLiteral("trigger_description"), trigger}}};
    return QVariant::fromValue(list);
}

} // namespace

StandInPortal::StandInPortal(QDBusConnection bus, std::map<QString, uint> versions)
    : m_bus(std::move(bus)), m_versions(std::move(versions))
{
    PortalShortcut::registerWithDBus();
    m_bus.registerVirtualObject(portalPath, this, QDBusConnection::SubPath);
    m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

StandInPortal::~StandInPortal()
{
    m_bus.unregisterObject(portalPath, QDBusConnection::UnregisterTree);
    m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

// QtDBus calls this on its own thread: the answer is made on the test's
// thread, where the test reads the portal's state.
bool StandInPortal::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    QMetaObject::invokeMethod(
        &m_context, [this, message, connection] { handle(message, connection); }, Qt::QueuedConnection);
    return true;
}

void StandInPortal::handle(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (!serve(message, connection))
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
}

bool StandInPortal::serve(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() == QLatin1String("org.freedesktop.portal.Session")) {
        if (message.member() == QLatin1String("Close"))
            openSessions.erase(message.path());
        connection.send(message.createReply());
        return true;
    }
    if (message.path() != portalPath)
        return false;
    calls.emplace_back(message.service(), message.interface() + u'.' + message.member());
    if (message.member() == QLatin1String("Get")) {
        const auto version = m_versions.find(message.arguments().value(0).toString());
        const QDBusMessage reply =
            version == m_versions.end()
                ? message.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("not here"))
                : message.createReply(QVariant::fromValue(QDBusVariant(version->second)));
        QTimer::singleShot(versionAnswerDelay, &m_context, [connection, reply] { QDBusConnection(connection).send(reply); });
        return true;
    }
    if (!m_versions.count(message.interface()))
        return false;
    if (message.interface() == registryInterface) {
        if (message.member() != QLatin1String("Register"))
            return false;
        registerApp(message, connection);
        return true;
    }
    // Both interfaces make sessions alike, and take every other call in one.
    if (message.member() == QLatin1String("CreateSession")) {
        answer(message, connection, 0, {{QStringLiteral("session_handle"), newSession(message)}});
        return true;
    }
    if (!openSessions.count(message.arguments().value(0).value<QDBusObjectPath>().path())) {
        connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such session")));
        return true;
    }
    if (message.interface() == shortcutsInterface)
        return shortcuts(message, connection);
    if (message.interface() == remoteInterface)
        return remoteDesktop(message, connection);
    return false;
}

QString StandInPortal::newSession(const QDBusMessage& message)
{
    const QVariantMap options = optionsIn(message.arguments().value(0));
    const QString session = portalPath + QStringLiteral("/session/") + senderPart(message) + u'/'
                            + options.value(QStringLiteral("session_handle_token")).toString();
    openSessions.insert(session);
    const auto named = appIDs.find(message.service());
    sessionApps[session] = named == appIDs.end() ? QString() : named->second;
    return session;
}

// The portal names a connection at its first call: a registration after it,
// or a second one, is refused.
void StandInPortal::registerApp(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString sender = message.service();
    const auto earlier = std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.first == sender; });
    if (earlier > 1 || appIDs.count(sender)) {
        connection.send(message.createErrorReply(
            QStringLiteral("org.freedesktop.portal.Error.Failed"),
            QStringLiteral("Could not register app ID: Connection already associated with an application ID")));
        return;
    }
    appIDs[sender] = message.arguments().value(0).toString();
    connection.send(message.createReply());
}

bool StandInPortal::shortcuts(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QList<QVariant> arguments = message.arguments();
    if (message.member() == QLatin1String("ListShortcuts")) {
        answer(message, connection, 0, {{QStringLiteral("shortcuts"), listed(held)}});
        return true;
    }
    if (message.member() == QLatin1String("BindShortcuts")) {
        ++bindQuestions;
        const auto asked = qdbus_cast<QList<PortalShortcut>>(arguments.value(1).value<QDBusArgument>());
        std::map<QString, QString> bound;
        for (const PortalShortcut& shortcut : asked) {
            const QString trigger = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            preferredTriggers.push_back(trigger);
            if (!refuseBinding && !userClearsTrigger)
                bound[shortcut.id] = held[shortcut.id] = userTrigger.value_or(trigger);
        }
        QVariantMap results;
        if (!bindAnswersWithoutList)
            results.insert(QStringLiteral("shortcuts"), listed(bound));
        answer(message, connection, refuseBinding ? 1 : 0, results);
        return true;
    }
    return false;
}

bool StandInPortal::remoteDesktop(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QList<QVariant> arguments = message.arguments();
    const QString session = arguments.value(0).value<QDBusObjectPath>().path();
    if (message.member() == QLatin1String("SelectDevices")) {
        const QVariantMap options = optionsIn(arguments.value(1));
        persistModes.push_back(options.value(QStringLiteral("persist_mode")).toUInt());
        m_restoring[session] = options.value(QStringLiteral("restore_token")).toString();
        answer(message, connection, 0, {});
        return true;
    }
    if (message.member() == QLatin1String("Start")) {
        // A token is spent by the start it restores.
        const bool restored = m_validTokens.erase(m_restoring[session]) > 0;
        uint response = 0;
        if (!restored) {
            ++remoteQuestions;
            response = userAnswer;
        }
        if (response != 0) {
            openSessions.erase(session);
            answer(message, connection, response, {});
            return true;
        }
        const QString token = QStringLiteral("token-%1").arg(m_nextToken++);
        m_validTokens.insert(token);
        answer(message, connection, 0,
               {{QStringLiteral("devices"), devicesGiven}, {QStringLiteral("restore_token"), token}});
        return true;
    }
    if (message.member() == QLatin1String("NotifyKeyboardKeysym")) {
        keys.emplace_back(arguments.value(2).toInt(), arguments.value(3).toUInt());
        if (holdKeyAnswers)
            m_heldKeyAnswers.emplace_back(message.createReply(), connection);
        else
            connection.send(message.createReply());
        return true;
    }
    return false;
}

void StandInPortal::answer(const QDBusMessage& message, const QDBusConnection& connection, uint response,
                           const QVariantMap& results)
{
    const QVariantMap options = optionsIn(message.arguments().last());
    const QString request = portalPath + QStringLiteral("/request/") + senderPart(message) + u'/'
                            + options.value(QStringLiteral("handle_token")).toString();
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
    QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"));
    signal << response << results;
    m_bus.send(signal);
}

void StandInPortal::answerHeldKeys()
{
    for (const auto& [reply, connection] : std::exchange(m_heldKeyAnswers, {}))
        connection.send(reply);
}

void StandInPortal::press(const QString& session, const QString& id, bool pressed)
{
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface,
                                                     pressed ? QStringLiteral("Activated")
                                                             : QStringLiteral("Deactivated"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(0) << QVariantMap();
    m_bus.send(signal);
}

void StandInPortal::changeShortcuts(const QString& session, const std::map<QString, QString>& now)
{
    held = now;
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("ShortcutsChanged"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << listed(now);
    m_bus.send(signal);
}

void StandInPortal::closeSession(QString session)
{
    openSessions.erase(session);
    QDBusMessage signal = QDBusMessage::createSignal(session, QStringLiteral("org.freedesktop.portal.Session"),
                                                     QStringLiteral("Closed"));
    signal << QVariantMap();
    m_bus.send(signal);
}
