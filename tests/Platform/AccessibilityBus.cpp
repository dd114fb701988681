#include "tests/Platform/AccessibilityBus.h"

#include <QRegularExpression>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int startBoundMs = 10000;

} // namespace

AccessibilityBus::AccessibilityBus()
{
    start();
}

void AccessibilityBus::start()
{
    m_session = std::make_unique<QProcess>();
    m_session->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_session->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_session->waitForStarted(startBoundMs)) {
        m_failure = QStringLiteral("dbus-daemon could not be started");
        return;
    }
    while (!m_session->canReadLine()) {
        if (!m_session->waitForReadyRead(startBoundMs)) {
            m_failure = QStringLiteral("dbus-daemon printed no address");
            return;
        }
    }
    const QByteArray sessionAddress = m_session->readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    // Asking for the address starts the AT-SPI bus launcher by activation.
    const std::optional<QByteArray> address =
        call({QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
              QStringLiteral("org.a11y.Bus.GetAddress")});
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("string \"([^\"]+)\"")).match(QString::fromUtf8(address.value_or("")));
    if (!found.hasMatch()) {
        m_failure = QStringLiteral("the AT-SPI bus launcher did not start on the private session");
        return;
    }
    // Both sides go to this bus, never to one an X property names.
    qputenv("AT_SPI_BUS_ADDRESS", found.captured(1).toUtf8());
    const std::optional<QByteArray> launcher =
        call({QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
              QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"), QStringLiteral("string:org.a11y.Bus")});
    const QRegularExpressionMatch pid =
        QRegularExpression(QStringLiteral("uint32 (\\d+)")).match(QString::fromUtf8(launcher.value_or("")));
    if (pid.hasMatch())
        m_launcherPid = pid.captured(1).toLongLong();
}

std::optional<QByteArray> AccessibilityBus::call(const QStringList& arguments)
{
    QProcess send;
    send.start(QStringLiteral("dbus-send"),
               QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                           QStringLiteral("--reply-timeout=%1").arg(startBoundMs)}
                   + arguments);
    if (!send.waitForFinished(startBoundMs + 1000) || send.exitCode() != 0)
        return std::nullopt;
    return send.readAllStandardOutput();
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends its own bus and registry when it ends.
    if (m_launcherPid > 0)
        ::kill(static_cast<pid_t>(m_launcherPid), SIGTERM);
    if (m_session && m_session->state() != QProcess::NotRunning) {
        m_session->terminate();
        if (!m_session->waitForFinished(startBoundMs))
            m_session->kill();
    }
    qunsetenv("AT_SPI_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
