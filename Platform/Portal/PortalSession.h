#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

// A session a desktop portal made for us: it lives until we close it, the
// desktop closes it (the user revoked it) or our bus connection ends.
class PortalSession final : public QObject {
    Q_OBJECT

public:
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Session");

    PortalSession(QDBusConnection bus, QString handle, QObject* parent = nullptr);
    // Closes the session unless the desktop already did.
    ~PortalSession() override;

    const QString& handle() const { return m_handle; }
    bool isOpen() const { return m_open; }

    // The desktop closed it.
    std::function<void()> onClosed;

private slots:
    void closed();

private:
    QDBusConnection m_bus;
    QString m_handle;
    bool m_open = true;
};
