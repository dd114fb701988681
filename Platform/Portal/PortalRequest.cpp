#include "Platform/Portal/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <atomic>

QString PortalRequest::nextToken()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("orvalin%1").arg(++counter);
}

std::optional<uint> PortalRequest::interfaceVersion(const QDBusConnection& bus, const QString& interface, int bound)
{
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage probe = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                        QStringLiteral("Get"));
    probe << interface << QStringLiteral("version");
    probe.setAutoStartService(false);
    // A local loop, so that a portal served by this very thread can answer.
    const QDBusMessage reply = QDBusConnection(bus).call(probe, QDBus::BlockWithGui, bound);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

PortalRequest::PortalRequest(Answer answer, QObject* parent) : QObject(parent), m_answer(std::move(answer)) {}

QString PortalRequest::requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalRequest::call(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
                         const QString& method, QList<QVariant> arguments, QVariantMap options, Answer answer,
                         QObject* parent)
{
    const QString token = nextToken();
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    auto* request = new PortalRequest(std::move(answer), parent);
    bus.connect(service, requestPath(bus, token), QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), request, SLOT(respond(uint, QVariantMap)));
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request, watcher] {
        if (watcher->isError())
            request->respond(2, {});
    });
}

void PortalRequest::respond(uint response, const QVariantMap& results)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_answer)
        m_answer(response, results);
    deleteLater();
}
