#include "tests/Support/PrivateSessionBus.h"

#include <QStandardPaths>

namespace {

constexpr int startBoundMs = 5000;

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        m_failure = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    m_daemon = std::make_unique<QProcess>();
    // It complains on standard error when it may not raise its file limit.
    m_daemon->setStandardErrorFile(QProcess::nullDevice());
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // The daemon prints its address once it accepts connections.
    while (!m_daemon->canReadLine() && m_daemon->waitForReadyRead(startBoundMs)) {
    }
    if (!m_daemon->canReadLine()) {
        m_failure = QStringLiteral("dbus-daemon printed no address");
        return;
    }
    m_address = QString::fromUtf8(m_daemon->readLine().trimmed());
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon && m_daemon->state() != QProcess::NotRunning) {
        m_daemon->terminate();
        if (!m_daemon->waitForFinished(startBoundMs))
            m_daemon->kill();
    }
}
