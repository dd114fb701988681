#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A private D-Bus session with the AT-SPI bus started on it, for this test
// process and the programs it starts; both end with the object.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();

    // Empty when the buses run; otherwise why they do not.
    const QString& failure() const { return m_failure; }

private:
    void start();
    std::optional<QByteArray> call(const QStringList& arguments);

    std::unique_ptr<QProcess> m_session;
    qint64 m_launcherPid = 0;
    QString m_failure;
};
