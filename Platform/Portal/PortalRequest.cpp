/*
 * Calls desktop portal methods that answer later through a signal, and asks for the version of a
 * portal interface. A call makes its token, listens on the path built from it, then sends; the
 * signal or a failed send ends in respond, which passes the answer on and deletes the object. The
 * version is first asked with a bounded wait, then again in the background for as long as the wait
 * runs out.
 */
#include "Platform/Portal/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <atomic>

QString PortalRequest::nextToken()
{
    static std::atomic<int> counter{0};
    // The atomic increment keeps tokens distinct across threads; the first is "orvalin1".
    return QStringLiteral("orvalin%1").arg(++counter);
}

namespace {

QDBusMessage versionProbe(const QString& interface)
{
    QDBusMessage probe = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path,
                                                        QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    probe << interface << QStringLiteral("version");
    return probe;
}

PortalRequest::VersionAnswer versionIn(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return {reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt(), true};
    // Only a timeout counts as unanswered. Another error, such as an unknown interface, is a final
    // answer without a version, so it is not asked again.
    return {std::nullopt, reply.errorName() != QDBusError::errorString(QDBusError::NoReply)};
}

void askUntilAnswered(QDBusConnection bus, const QString& interface, QObject* context,
                      std::function<void(const PortalRequest::VersionAnswer&)> later)
{
    // The watcher belongs to the context, so destroying the context also ends the asking.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(versionProbe(interface)), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [=] {
        watcher->deleteLater();
        const PortalRequest::VersionAnswer answer = versionIn(watcher->reply());
        if (answer.answered)
            later(answer);
        else if (!bus.isConnected())
            later({});
        else
            askUntilAnswered(bus, interface, context, later);
    });
}

} // namespace

PortalRequest::VersionAnswer PortalRequest::interfaceVersion(const QDBusConnection& bus, const QString& interface,
                                                             int bound, QObject* context,
                                                             std::function<void(const VersionAnswer&)> later)
{
    // Without a bus the default answer is final: no version, answered true, and `later` is not
    // called.
    if (!bus.isConnected())
        return {};
    // A local loop, so that a portal served by this very thread can answer.
    const VersionAnswer answer =
        versionIn(QDBusConnection(bus).call(versionProbe(interface), QDBus::BlockWithGui, bound));
    if (!answer.answered)
        askUntilAnswered(bus, interface, context, std::move(later));
    return answer;
}

PortalRequest::PortalRequest(Answer answer, QObject* parent) : QObject(parent), m_answer(std::move(answer)) {}

QString PortalRequest::requestPath(const QDBusConnection& bus, const QString& token)
{
    // Bus name ":1.42" and token "orvalin7" give ".../request/1_42/orvalin7": the colon goes, and
    // dots, not allowed in object paths, become underscores.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalRequest::call(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
                         const QString& method, QList<QVariant> arguments, QVariantMap options, Answer answer,
                         QObject* parent)
{
    const QString token = nextToken();
    // Must go in before the options are copied into the arguments, or the portal would answer on
    // another path.
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    auto* request = new PortalRequest(std::move(answer), parent);
    bus.connect(service, requestPath(bus, token), QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), request, SLOT(respond(uint, QVariantMap)));
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), request);
    // A successful reply only means that the portal took the request; the result still comes by
    // signal.
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request, watcher] {
        if (watcher->isError())
            request->respond(2, {});
    });
}

void PortalRequest::respond(uint response, const QVariantMap& results)
{
    if (m_answered)
        return;
    // Set before the callback runs, so that a second answer arriving meanwhile is dropped.
    m_answered = true;
    if (m_answer)
        m_answer(response, results);
    // Deferred, because the watcher whose signal may be running this is a child of the request.
    deleteLater();
}
