/*
 * Plays the desktop portal on a D-Bus connection, so that an app's calls get scripted answers.
 * Calls enter at handleMessage: those for a served clipboard are answered on the spot under
 * m_clipboardLock, while the rest are queued to m_context's thread, where serve picks a handler by
 * interface and member. Session requests get a request path as their reply, then a Response signal
 * on that path. A test sets the public fields beforehand to choose the answers, reads them
 * afterwards, and calls the public methods to play the user, the desktop or another program. A
 * session has to be created before other calls can name it.
 */
#include "tests/PlatformWayland/StandInPortal.h"

#include "Platform/PipeData.h"
#include "Platform/Portal/PortalShortcut.h"
#include "tests/Platform/EventLoopWait.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QDBusVariant>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

// Turns the caller's unique bus name into a path element: ":1.42" loses its colon and becomes
// "1_42". Session and request paths both contain it, so a caller can work out its own paths in
// advance.
QString senderPart(const QDBusMessage& message)
{
    return message.service().mid(1).replace(u'.', u'_');
}

QVariantMap optionsIn(const QVariant& argument)
{
    // The cast takes both a map still in its marshalled D-Bus form and a plain one. A missing
    // argument gives an empty map, so each option then reads as its default.
    return qdbus_cast<QVariantMap>(argument);
}

// A clipboard's types as GNOME sends them: a list within a structure.
QVariant offeredTypes(const QStringList& types)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << types;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

QVariant listed(const std::map<QString, QString>& shortcuts)
{
    QList<PortalShortcut> list;
    // The map yields the shortcuts sorted by id, not in the order they were bound.
    for (const auto& [id, trigger] : shortcuts)
        list << PortalShortcut{id, {{QStringLiteral("trigger_description"), trigger}}};
    return QVariant::fromValue(list);
}

} // namespace

StandInPortal::StandInPortal(QDBusConnection bus, std::map<QString, uint> versions)
    : m_bus(std::move(bus)), m_versions(std::move(versions))
{
    // The shortcut types have to be known to QtDBus before a list of them is marshalled or read.
    // The object is registered before the service name, so a client that sees the name appear also
    // finds the object.
    PortalShortcut::registerWithDBus();
    // SubPath brings in calls to paths below the portal's as well, which is how Close on a
    // session's own path gets here.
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
    // A clipboard call answered here skips serve, so it is neither entered in `calls` nor checked
    // against openSessions. When the clipboard isn't among the versions, the call takes the queued
    // way and ends as an unknown method.
    if (message.interface() == clipboardInterface && m_versions.count(clipboardInterface)) {
        clipboard(message, connection);
        return true;
    }
    // Message and connection are captured by copy because this function returns before they are
    // used.
    QMetaObject::invokeMethod(
        &m_context, [this, message, connection] { handle(message, connection); }, Qt::QueuedConnection);
    return true;
}

void StandInPortal::handle(const QDBusMessage& message, const QDBusConnection& connection)
{
    // handleMessage has already claimed the call by returning true, so QtDBus sends no error of
    // its own. Without this reply the caller would wait for its timeout.
    if (!serve(message, connection))
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
}

// Returns true once the call has an answer, sent or scheduled, error replies included; false
// leaves the UnknownMethod error to handle.
bool StandInPortal::serve(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Checked before the path test below, since a session's path is never the portal's own. These
    // calls are not entered in `calls`.
    if (message.interface() == QLatin1String("org.freedesktop.portal.Session")) {
        if (message.member() == QLatin1String("Close"))
            openSessions.erase(message.path());
        connection.send(message.createReply());
        return true;
    }
    if (message.path() != portalPath)
        return false;
    // Recorded before anything is decided, so refused calls show up too. registerApp relies on its
    // own call being in the list already.
    calls.emplace_back(message.service(), message.interface() + u'.' + message.member());
    // The first argument names the interface whose version is asked for; the property name is not
    // looked at.
    if (message.member() == QLatin1String("Get")) {
        const auto version = m_versions.find(message.arguments().value(0).toString());
        const QDBusMessage reply =
            version == m_versions.end()
                ? message.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("not here"))
                : message.createReply(QVariant::fromValue(QDBusVariant(version->second)));
        // The reply is complete by now and only its sending waits. Other calls are served
        // meanwhile, so their answers can overtake this one.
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
    // An argument that is missing or no object path gives an empty path, which is refused just
    // like a session that has been closed.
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
    // A caller ":1.42" with the token "abc" gets the portal path followed by "/session/1_42/abc".
    const QString session = portalPath + QStringLiteral("/session/") + senderPart(message) + u'/'
                            + options.value(QStringLiteral("session_handle_token")).toString();
    openSessions.insert(session);
    // The app id is fixed as the session is made, and is empty for a caller that has not
    // registered.
    const auto named = appIDs.find(message.service());
    sessionApps[session] = named == appIDs.end() ? QString() : named->second;
    return session;
}

// The portal names a connection at its first call: a registration after it,
// or a second one, is refused.
void StandInPortal::registerApp(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString sender = message.service();
    // The count includes the Register call itself, so 1 means nothing came before it. A caller
    // that first asked for a version has 2 and is refused.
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
        // Lists what the desktop holds for the app, whichever session bound it, so a new session
        // sees the shortcuts of an earlier one.
        answer(message, connection, 0, {{QStringLiteral("shortcuts"), listed(held)}});
        return true;
    }
    if (message.member() == QLatin1String("BindShortcuts")) {
        // Counts one question per call, however many shortcuts it asks for.
        ++bindQuestions;
        const auto asked = qdbus_cast<QList<PortalShortcut>>(arguments.value(1).value<QDBusArgument>());
        std::map<QString, QString> bound;
        for (const PortalShortcut& shortcut : asked) {
            const QString trigger = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            preferredTriggers.push_back(trigger);
            // A set userTrigger replaces the preferred one for each shortcut in the call, even
            // when it is an empty string. If the user refuses or clears, `held` keeps what it had
            // before.
            if (!refuseBinding && !userClearsTrigger)
                bound[shortcut.id] = held[shortcut.id] = userTrigger.value_or(trigger);
        }
        QVariantMap results;
        if (!bindAnswersWithoutList)
            results.insert(QStringLiteral("shortcuts"), listed(bound));
        // A refusal is response 1. A cleared trigger still answers 0, with the shortcut absent
        // from the list.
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
        // Kept until Start, which carries no token itself. Selecting again replaces the earlier
        // token.
        m_restoring[session] = options.value(QStringLiteral("restore_token")).toString();
        answer(message, connection, 0, {});
        return true;
    }
    if (message.member() == QLatin1String("Start")) {
        // Comes before the token is looked at, so a start that fails here does not spend it and a
        // new session can still restore with it.
        if (startsFailingFirst > 0) {
            --startsFailingFirst;
            ++failedStarts;
            openSessions.erase(session);
            answer(message, connection, 2, {});
            return true;
        }
        // A token is spent by the start it restores.
        const bool restored = m_validTokens.erase(m_restoring[session]) > 0;
        uint response = 0;
        // A restored start asks nothing: remoteQuestions stays as it is and userAnswer has no
        // effect.
        if (!restored) {
            ++remoteQuestions;
            response = userAnswer;
        }
        if (response != 0) {
            openSessions.erase(session);
            answer(message, connection, response, {});
            return true;
        }
        // Each successful start issues a fresh token. A session restored with "token-1" spends it
        // and may get "token-2", which the app has to store for its next start.
        const QString token = QStringLiteral("token-%1").arg(m_nextToken++);
        m_validTokens.insert(token);
        bool clipboardGiven = false;
        {
            // The clipboard sets are also used by clipboard() on another thread. Only a request
            // made before this point counts: one that arrives after Start is noted but gives the
            // session no access.
            const std::lock_guard lock(m_clipboardLock);
            clipboardGiven = m_clipboardRequested.count(session) && !refuseClipboard;
            if (clipboardGiven)
                m_clipboardSessions.insert(session);
        }
        QVariantMap results{{QStringLiteral("devices"), devicesGiven}, {QStringLiteral("restore_token"), token}};
        if (clipboardGiven)
            results.insert(QStringLiteral("clipboard_enabled"), true);
        answer(message, connection, 0, results);
        return true;
    }
    if (message.member() == QLatin1String("NotifyKeyboardKeysym")) {
        keys.emplace_back(arguments.value(2).toInt(), arguments.value(3).toUInt());
        // The key was just added, so size() - 1 is its index: refuseKeyAt = 0 refuses the first
        // key. A refused key stays in `keys`, and is answered at once even while answers are held.
        if (refuseKeyAt == keys.size() - 1)
            connection.send(message.createErrorReply(
                QDBusError::Failed, QStringLiteral("Session doesn't have access to a device of type: keyboard")));
        else if (holdKeyAnswers)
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
    // The options, with the handle token, are the last argument of each call that is answered this
    // way, so the call must have at least one argument.
    const QVariantMap options = optionsIn(message.arguments().last());
    const QString request = portalPath + QStringLiteral("/request/") + senderPart(message) + u'/'
                            + options.value(QStringLiteral("handle_token")).toString();
    // The reply with the request's path goes out before the Response signal. A caller ":1.42" with
    // the token "t1" gets a path ending in "/request/1_42/t1".
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
    QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                     QStringLiteral("Response"));
    signal << response << results;
    m_bus.send(signal);
}

void StandInPortal::answerHeldKeys()
{
    // The exchange empties the list first, so each reply is sent once, in the order the keys came.
    // holdKeyAnswers is left as it is: while it is true, later keys are held again.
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
    // Replaces the whole set, so an id missing from `now` is gone from later ListShortcuts answers
    // too.
    held = now;
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("ShortcutsChanged"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << listed(now);
    m_bus.send(signal);
}

// Takes the path by value: a reference to an element of openSessions would dangle after the erase,
// before the signal is built from it.
void StandInPortal::closeSession(QString session)
{
    openSessions.erase(session);
    QDBusMessage signal = QDBusMessage::createSignal(session, QStringLiteral("org.freedesktop.portal.Session"),
                                                     QStringLiteral("Closed"));
    signal << QVariantMap();
    m_bus.send(signal);
}

void StandInPortal::clipboard(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Held for the whole call. The mutex is not recursive, so setSelection and ownerChanged, which
    // run under it, must not lock it again.
    const std::lock_guard lock(m_clipboardLock);
    const QList<QVariant> arguments = message.arguments();
    const QString session = arguments.value(0).value<QDBusObjectPath>().path();
    const auto refuse = [&](const QString& why) {
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"), why));
    };
    // Handled before the access check, because a session gets access only in Start, after it has
    // asked.
    if (message.member() == QLatin1String("RequestClipboard")) {
        m_clipboardRequested.insert(session);
        connection.send(message.createReply());
        return;
    }
    if (!m_clipboardSessions.count(session))
        return refuse(QStringLiteral("Clipboard not enabled"));
    if (message.member() == QLatin1String("SetSelection")) {
        setSelection(session, optionsIn(arguments.value(1)).value(QStringLiteral("mime_types")).toStringList());
        connection.send(message.createReply());
        return;
    }
    if (message.member() == QLatin1String("SelectionRead")) {
        const auto found = m_othersContents.find(arguments.value(1).toString());
        // While a session's offer stands there is nothing of another program's to read. A withheld
        // type is refused here although it is still announced as on offer.
        if (m_sessionOffer || found == m_othersContents.end() || m_withheld.count(found->first))
            return refuse(QStringLiteral("not on offer"));
        // The write end is closed after writing so that the reader sees the end of the data.
        // QDBusUnixFileDescriptor duplicates the descriptor it is given, so the read end made here
        // has to be closed as well.
        int ends[2];
        if (pipe(ends) != 0)
            return refuse(QStringLiteral("no pipe"));
        // Small contents fit the pipe whole.
        (void)::write(ends[1], found->second.constData(), std::size_t(found->second.size()));
        ::close(ends[1]);
        connection.send(message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[0]))));
        ::close(ends[0]);
        return;
    }
    if (message.member() == QLatin1String("SelectionWrite")) {
        const uint serial = arguments.value(1).toUInt();
        int ends[2];
        // pipe() is tested last, so a refusal for the other reasons opens no descriptors. A serial
        // whose pipe is still waiting to be read can't get a second one.
        if (!m_sessionOffer || m_transferPipes.count(serial) || pipe(ends) != 0)
            return refuse(QStringLiteral("no such transfer"));
        m_transferPipes[serial] = ends[0];
        connection.send(message.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]))));
        ::close(ends[1]);
        return;
    }
    if (message.member() == QLatin1String("SelectionWriteDone")) {
        const uint serial = arguments.value(1).toUInt();
        m_transfersDone[serial] = arguments.value(2).toBool();
        // True only for the desktop's own read of the offer, which is collected right here. For a
        // paste the pipe is left alone, and paste() reads it once it sees the entry in
        // m_transfersDone.
        if (serial == m_keepingSerial && m_transfersDone[serial] && m_transferPipes.count(serial)) {
            const int pipe = m_transferPipes[serial];
            if (std::optional<QByteArray> data = PipeData::readToEnd(pipe, QDeadlineTimer(2000), 1 << 20))
                m_kept->second = *data;
            ::close(pipe);
            m_transferPipes.erase(serial);
        }
        connection.send(message.createReply());
        return;
    }
    connection.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
}

// Said before the call is answered, as GNOME does: its signals and its
// answer come in that order.
void StandInPortal::setSelection(const QString& session, const QStringList& types)
{
    // Forgets a read still under way for the previous offer, so that its late SelectionWriteDone
    // can't fill the copy kept of the new one.
    m_keepingSerial.reset();
    if (!types.isEmpty()) {
        m_sessionOffer = types;
        m_othersContents.clear();
        m_kept.reset();
        ownerChanged(session, {{QStringLiteral("mime_types"), offeredTypes(types)}, {QStringLiteral("session_is_owner"), true}});
        // In order of preference, and only the first match is read: an offer of both types is kept
        // as the UTF-8 one. An offer with neither, such as an image alone, leaves nothing to keep.
        for (const QString& keptType : {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}) {
            if (!types.contains(keptType))
                continue;
            // Empty data marks a copy not yet read; SelectionWriteDone fills it in.
            m_kept = std::pair(keptType, QByteArray());
            m_keepingSerial = m_nextSerial++;
            QDBusMessage read =
                QDBusMessage::createSignal(portalPath, clipboardInterface, QStringLiteral("SelectionTransfer"));
            read << QVariant::fromValue(QDBusObjectPath(session)) << keptType << *m_keepingSerial;
            m_bus.send(read);
            break;
        }
        return;
    }
    // Another program's copy stays; the session withdraws only its own.
    if (!m_sessionOffer)
        return;
    // The withdrawal is announced first, with no types and no owner. If a copy was kept, a second
    // signal then offers its single type as another program's.
    m_sessionOffer.reset();
    ownerChanged(session, {});
    if (!m_kept || m_kept->second.isEmpty())
        return;
    m_othersContents = {{m_kept->first, m_kept->second}};
    ownerChanged(session, {{QStringLiteral("mime_types"), offeredTypes({m_kept->first})},
                           {QStringLiteral("session_is_owner"), false}});
}

void StandInPortal::ownerChanged(const QString& session, const QVariantMap& options)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(portalPath, clipboardInterface, QStringLiteral("SelectionOwnerChanged"));
    signal << QVariant::fromValue(QDBusObjectPath(session)) << options;
    m_bus.send(signal);
}

void StandInPortal::otherProgramCopies(const std::map<QString, QByteArray>& contents, bool told)
{
    // Stays empty when `told` is false, so the contents change without a signal. The sessions are
    // copied under the lock and the signals sent after it is released.
    std::set<QString> sessions;
    QStringList types;
    {
        const std::lock_guard lock(m_clipboardLock);
        m_othersContents = contents;
        m_sessionOffer.reset();
        m_kept.reset();
        if (told)
            sessions = m_clipboardSessions;
    }
    for (const auto& [type, data] : contents)
        types << type;
    for (const QString& session : sessions) {
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, clipboardInterface, QStringLiteral("SelectionOwnerChanged"));
        signal << QVariant::fromValue(QDBusObjectPath(session))
               << QVariantMap{{QStringLiteral("mime_types"), offeredTypes(types)}, {QStringLiteral("session_is_owner"), false}};
        m_bus.send(signal);
    }
}

void StandInPortal::withhold(const QString& type)
{
    const std::lock_guard lock(m_clipboardLock);
    // Lasts for the life of the portal, and also applies to contents copied later.
    m_withheld.insert(type);
}

std::optional<QByteArray> StandInPortal::paste(const QString& type)
{
    QString owner;
    uint serial = 0;
    {
        const std::lock_guard lock(m_clipboardLock);
        if (!m_sessionOffer) {
            const auto found = m_othersContents.find(type);
            return found == m_othersContents.end() || m_withheld.count(type) ? std::nullopt
                                                                             : std::optional(found->second);
        }
        if (m_clipboardSessions.empty())
            return std::nullopt;
        // Of several sessions with the clipboard, the one whose path sorts last is asked.
        owner = *m_clipboardSessions.rbegin();
        // Serials are shared with the desktop's own reads: if an offer of text took 1, the next
        // paste gets 2.
        serial = m_nextSerial++;
    }
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, clipboardInterface, QStringLiteral("SelectionTransfer"));
    signal << QVariant::fromValue(QDBusObjectPath(owner)) << type << serial;
    m_bus.send(signal);
    // The lock must be free during the wait, because clipboard() needs it to take the session's
    // SelectionWrite and SelectionWriteDone. The condition therefore locks anew at each check.
    const bool done = waitUntil([&] {
        const std::lock_guard lock(m_clipboardLock);
        return m_transfersDone.count(serial) > 0;
    });
    const std::lock_guard lock(m_clipboardLock);
    const auto pipe = m_transferPipes.find(serial);
    if (!done || !m_transfersDone[serial] || pipe == m_transferPipes.end())
        return std::nullopt;
    // Read only after the session has reported that it is done, so what it writes has to fit the
    // pipe's buffer.
    const std::optional<QByteArray> data = PipeData::readToEnd(pipe->second, QDeadlineTimer(2000), 1 << 20);
    ::close(pipe->second);
    m_transferPipes.erase(pipe);
    return data;
}

std::optional<QByteArray> StandInPortal::keptCopy() const
{
    const std::lock_guard lock(m_clipboardLock);
    // Empty data counts as nothing kept, whether the read is still pending or brought no bytes. A
    // kept copy outlives the offer's withdrawal, until a new offer or another program's copy
    // replaces it.
    return m_kept && !m_kept->second.isEmpty() ? std::optional(m_kept->second) : std::nullopt;
}

std::optional<QStringList> StandInPortal::sessionOffer() const
{
    const std::lock_guard lock(m_clipboardLock);
    return m_sessionOffer;
}

bool StandInPortal::clipboardRequested() const
{
    const std::lock_guard lock(m_clipboardLock);
    // Entries are never removed, so this stays true after the session has closed.
    return !m_clipboardRequested.empty();
}
