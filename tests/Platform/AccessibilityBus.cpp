/*
 * Starts a private dbus-daemon, points the environment at it and asks the new bus whether it can
 * start the AT-SPI launcher. The constructor does all of this, and the outcome is left in two
 * texts: one for something not installed, one for a daemon that gave no address. The address must
 * be set before dbus-send runs, since that finds the session bus through the environment.
 */
#include "tests/Platform/AccessibilityBus.h"

#include "tests/Platform/EventLoopWait.h"

#include <QStandardPaths>

namespace {

constexpr std::chrono::seconds startBound{5};

} // namespace

AccessibilityBus::AccessibilityBus()
{
    start();
}

AccessibilityBus::~AccessibilityBus()
{
    // There is no session object when a program was missing.
    if (m_session && m_session->state() != QProcess::NotRunning) {
        m_session->terminate();
        if (!m_session->waitForFinished(static_cast<int>(std::chrono::milliseconds(startBound).count())))
            m_session->kill();
    }
}

void AccessibilityBus::start()
{
    for (const QString& program : {QStringLiteral("dbus-daemon"), QStringLiteral("dbus-send")}) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            m_absentBecause = program + QStringLiteral(" is not installed");
            return;
        }
    }
    m_session = std::make_unique<QProcess>();
    m_session->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without forking, the daemon stays the child that the destructor can end. Its address goes to
    // standard output, where it is read below.
    m_session->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // An early exit of the daemon ends the wait too, so a readable line is checked for once more.
    if (!waitUntil([&] { return m_session->canReadLine() || m_session->state() == QProcess::NotRunning; },
                   startBound)
        || !m_session->canReadLine()) {
        m_failure = QStringLiteral("dbus-daemon printed no address");
        return;
    }
    // This process reaches the buses through these, and so does every
    // program it starts from now on.
    m_environment.set("DBUS_SESSION_BUS_ADDRESS", m_session->readLine().trimmed());
    m_environment.set("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // An inherited address would take precedence over the bus that this session starts.
    m_environment.set("AT_SPI_BUS_ADDRESS", std::nullopt);
    if (!launcherIsActivatable())
        m_absentBecause = QStringLiteral("the session bus cannot start an AT-SPI bus launcher (at-spi2-core)");
}

bool AccessibilityBus::launcherIsActivatable()
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus.ListActivatableNames")});
    if (!send.waitForFinished(static_cast<int>(std::chrono::milliseconds(startBound).count())))
        send.kill();
    // The quotes are part of what dbus-send prints, so a longer name with the same beginning does
    // not match.
    return send.exitCode() == 0 && send.readAllStandardOutput().contains("\"org.a11y.Bus\"");
}
