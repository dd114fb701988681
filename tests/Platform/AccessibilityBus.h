#pragma once

#include "tests/Support/EnvironmentOverride.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>

// A private D-Bus session on which the AT-SPI bus launcher starts the
// accessibility bus on demand, for this process and the programs it starts
// (with accessibility on). Ending the session ends the launcher, its bus and
// the registry.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Why there can be no accessibility bus here (a program missing); empty
    // when there can.
    const QString& absentBecause() const { return m_absentBecause; }
    // Why the session did not start although it could; empty when it runs.
    const QString& failure() const { return m_failure; }

private:
    void start();
    bool launcherIsActivatable();

    std::unique_ptr<QProcess> m_session;
    QString m_absentBecause;
    QString m_failure;
    EnvironmentOverride m_environment;
};
