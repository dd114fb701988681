#include "Platform/Portal/PortalAppRegistry.h"

#include "Platform/Portal/PortalRequest.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>

PortalAppRegistry::Outcome PortalAppRegistry::registerApp(const QDBusConnection& bus, const QString& appID, int bound)
{
    if (!bus.isConnected() || appID.isEmpty())
        return Outcome::notOffered;
    QDBusMessage call = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                       QStringLiteral("Register"));
    call << appID << QVariantMap();
    // A local loop, so that a portal served by this very thread can answer.
    const QDBusMessage reply = QDBusConnection(bus).call(call, QDBus::BlockWithGui, bound);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Outcome::registered;
    // Only the portal's own answer is a refusal; the bus's says there is no
    // such interface or no portal at all.
    return reply.errorName().startsWith(QLatin1String("org.freedesktop.portal.Error.")) ? Outcome::refused
                                                                                        : Outcome::notOffered;
}
