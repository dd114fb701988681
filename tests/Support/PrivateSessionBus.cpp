#include "tests/Support/PrivateSessionBus.h"

#include <QFile>
#include <QStandardPaths>

#include <csignal>

#include <sys/prctl.h>

namespace {

constexpr int startBoundMs = 5000;

// The session bus's usual rules, without its folders of services to start on
// demand: a keyring installed on the machine would otherwise be started on a
// test's first call, and wait for a password no one types.
QByteArray busConfig(const QString& socketFolder)
{
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <keep_umask/>\n"
                             "  <listen>unix:dir=")
        + socketFolder.toHtmlEscaped().toUtf8()
        + QByteArrayLiteral("</listen>\n"
                            "  <auth>EXTERNAL</auth>\n"
                            "  <policy context=\"default\">\n"
                            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                            "    <allow eavesdrop=\"true\"/>\n"
                            "    <allow own=\"*\"/>\n"
                            "  </policy>\n"
                            "</busconfig>\n");
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        m_failure = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    QFile config(m_folder.filePath(QStringLiteral("session.conf")));
    if (!m_folder.isValid() || !config.open(QIODevice::WriteOnly) || config.write(busConfig(m_folder.path())) < 0) {
        m_failure = QStringLiteral("the bus's configuration could not be written");
        return;
    }
    config.close();
    m_daemon = std::make_unique<QProcess>();
    // A test that is killed takes its bus with it.
    m_daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // It complains on standard error when it may not raise its file limit.
    m_daemon->setStandardErrorFile(QProcess::nullDevice());
    m_daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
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
