/*
 * Uses a bus name as the lock for a single widget. Call `claim` first and `askTheFirstForward`
 * only when it is refused; that request reaches the first process at `ComeForward`, through the
 * object `claim` registered.
 */
#include "OrvalinWidget/WidgetInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

WidgetInstance::WidgetInstance(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

bool WidgetInstance::claim()
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return true;
    // Not queued: a second start learns at once that the name is taken.
    const auto reply = m_bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    // A failed bus call is refused too, so false does not prove that another widget runs.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
    return true;
}

bool WidgetInstance::askTheFirstForward()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName,
                                                             QStringLiteral("ComeForward"));
    // Blocks for at most five seconds; an error or a timeout gives false.
    return m_bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

void WidgetInstance::ComeForward()
{
    if (onComeForward)
        onComeForward();
}
