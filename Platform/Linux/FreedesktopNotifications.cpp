#include "Platform/Linux/FreedesktopNotifications.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace {

// Where the desktop reads markup in the body, our plain text stays plain.
QString markupSafe(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

} // namespace

const QString FreedesktopNotifications::serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString FreedesktopNotifications::objectPath = QStringLiteral("/org/freedesktop/Notifications");

FreedesktopNotifications::FreedesktopNotifications(QDBusConnection bus, QString appName, QString desktopEntry)
    : m_bus(std::move(bus))
    , m_appName(std::move(appName))
    , m_desktopEntry(std::move(desktopEntry))
{
}

void FreedesktopNotifications::notify(const QString& summary, const QString& body)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, QStringLiteral("Notify"));
    QVariantMap hints{{QStringLiteral("desktop-entry"), m_desktopEntry}};
    call << m_appName << uint(0) << m_desktopEntry << summary << markupSafe(body) << QStringList() << hints
         << qint32(-1);
    // Sent, not called: a notification server that is slow to start or
    // absent never holds up the app.
    m_bus.send(call);
}
