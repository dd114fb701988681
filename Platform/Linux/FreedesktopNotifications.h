#pragma once

#include "Platform/DesktopNotifications.h"

#include <QDBusConnection>

// The desktop notifications every Linux desktop offers on the session bus
// (org.freedesktop.Notifications), sent without waiting for an answer.
class FreedesktopNotifications final : public DesktopNotifications {
public:
    static const QString serviceName;
    static const QString objectPath;

    // `desktopEntry` names the app's desktop entry, whose icon and name the
    // desktop may show beside the message.
    explicit FreedesktopNotifications(QDBusConnection bus, QString appName, QString desktopEntry);

    void notify(const QString& summary, const QString& body) override;

private:
    QDBusConnection m_bus;
    QString m_appName;
    QString m_desktopEntry;
};
