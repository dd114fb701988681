#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A D-Bus session bus of the test's own, started with dbus-daemon and ended
// with the object, so that a test never talks to the user's session. Nothing
// is started on it on demand: the services installed on the machine (a
// keyring, portals) are not there unless the test starts them itself. The
// daemon ends with the test's process at the latest.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the bus did not start; failure() says why.
    const QString& address() const { return m_address; }
    const QString& failure() const { return m_failure; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
    QString m_failure;
};
