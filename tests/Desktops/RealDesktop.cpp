/*
 * Starts a whole GNOME or KWin session through a bash script and gives a test one way to use it.
 * start() goes through stages that each need the one before: the process, its environment file,
 * the bus connection, the compositor's name, the object that drives it, and the portal. After
 * that, windows, screenshots and errors are asked of the GnomeShell or KWin object that fits the
 * kind, and enter() turns the test's own environment to the session's. The destructor takes things
 * down in reverse and keeps the session folder with its logs after a failure.
 */
#include "tests/Desktops/RealDesktop.h"

#include "tests/Desktops/GnomeShell.h"
#include "tests/Desktops/KWin.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/EnvironmentOverride.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A desktop on a busy two-core machine may take this long to come up.
constexpr auto startBound = 90s;

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");

// The name the session script takes as its first argument.
QString sessionName(RealDesktop::Kind kind)
{
    switch (kind) {
    case RealDesktop::Kind::gnome43:
        return QStringLiteral("gnome-43");
    case RealDesktop::Kind::gnome48:
        return QStringLiteral("gnome-48");
    case RealDesktop::Kind::kwin527:
        return QStringLiteral("kwin-5.27");
    case RealDesktop::Kind::kwin63:
        return QStringLiteral("kwin-6.3");
    }
    return {};
}

QString stackName(RealDesktop::Kind kind)
{
    switch (kind) {
    case RealDesktop::Kind::gnome43:
        return QStringLiteral("gnome-stack");
    case RealDesktop::Kind::kwin527:
        return QStringLiteral("kde-stack");
    // These two share one root, so its marker or its failure counts for both.
    case RealDesktop::Kind::gnome48:
    case RealDesktop::Kind::kwin63:
        return QStringLiteral("trixie-root");
    }
    return {};
}

QString cacheFolder()
{
    const QString set = qEnvironmentVariable("ORVALIN_DESKTOPS");
    // A variable that is set but empty counts as unset.
    return set.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache/orvalin") : set;
}

QString readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

RealDesktop::RealDesktop(Kind kind)
    : m_kind(kind), m_folder(QDir::tempPath() + QStringLiteral("/orvalin-desktop-XXXXXX"))
{
}

RealDesktop::~RealDesktop()
{
    // The drivers go while the bus connection and the session are still there, as KWin's
    // destructor unregisters its report object on that connection.
    m_gnome.reset();
    m_kwin.reset();
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    // The session has to end before m_folder is destroyed, since it writes its log there.
    stop();
    // The desktop's logs say what it made of a test that failed.
    if (m_session && (::testing::Test::HasFailure() || ::testing::UnitTest::GetInstance()->failed_test_count() > 0)) {
        // Failures of tests that have already ended count too, as one desktop can outlive the test
        // that failed.
        m_folder.setAutoRemove(false);
        std::fprintf(stderr, "The logs of %s are kept in %s\n", name(m_kind).c_str(), qPrintable(m_folder.path()));
    }
}

// Letters and digits only, which GoogleTest accepts in the name of a parameterized test.
std::string RealDesktop::name(Kind kind)
{
    switch (kind) {
    case Kind::gnome43:
        return "Gnome43";
    case Kind::gnome48:
        return "Gnome48";
    case Kind::kwin527:
        return "KWin527";
    case Kind::kwin63:
        return "KWin63";
    }
    return {};
}

QString RealDesktop::unavailableBecause() const
{
    if (::geteuid() != 0)
        return QStringLiteral("the real desktops run in a mount namespace of their own, which needs root");
    // The marker file inside the stack's folder means it can be used, and the answer is empty.
    // Without it the answer is the text of the file beside the folder, such as kde-stack.failed,
    // and empty when there is none.
    const QString stack = cacheFolder() + u'/' + stackName(m_kind);
    if (QFile::exists(stack + QStringLiteral("/.orvalin-recipe")))
        return {};
    return readAll(stack + QStringLiteral(".failed"));
}

bool RealDesktop::start()
{
    if (!m_folder.isValid())
        return fail(QStringLiteral("no session folder could be made"));
    m_session = std::make_unique<QProcess>();
    // A group of its own, which the session script ends whole; the script
    // goes when the test's process does, however that ends.
    m_session->setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // Output and errors share one log, which waitForEnvironment() reads back when the script gives
    // up.
    m_session->setProcessChannelMode(QProcess::MergedChannels);
    m_session->setStandardOutputFile(m_folder.filePath(QStringLiteral("session.log")));
    // The build folder is seen inside the Debian 13 root too, where the
    // portal checks that a desktop entry's program exists.
    m_session->start(QStringLiteral("bash"), {QStringLiteral(ORVALIN_DESKTOP_SESSION), sessionName(m_kind),
                                              m_folder.path(), QStringLiteral(ORVALIN_BUILD_FOLDER)});
    if (!waitForEnvironment())
        return false;
    m_busAddress = m_environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Qt keeps connections by name, and the folder's path is unique, so two desktops in one
    // process do not get each other's bus.
    m_connectionName = QStringLiteral("real desktop ") + m_folder.path();
    if (!bus().isConnected())
        return fail(QStringLiteral("its session bus takes no connection: ") + bus().lastError().message());
    if (isGnome()) {
        if (!waitForName(QStringLiteral("org.gnome.Shell")))
            return false;
        m_gnome = std::make_unique<GnomeShell>(bus(), m_folder.path(), m_kind == Kind::gnome48 ? 48 : 43);
        if (!m_gnome->settle(startBound))
            return fail(QStringLiteral("GNOME Shell did not settle: ") + m_gnome->error());
        if (!takeX11Display())
            return false;
    } else {
        if (!waitForName(QStringLiteral("org.kde.KWin")))
            return false;
        m_kwin = std::make_unique<KWin>(bus(), m_folder.path());
    }
    // Programs find the portal only once it is there: one that asks with
    // auto-start off (a registration) would find none otherwise.
    bus().interface()->startService(portalName);
    // The result of the start request is not used; the name's presence on the bus decides.
    return waitForName(portalName);
}

// GNOME tells its X11 server only to the programs it starts itself.
bool RealDesktop::takeX11Display()
{
    for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
        const std::optional<JsonValue> value =
            m_gnome->eval(QStringLiteral("imports.gi.GLib.getenv('%1')").arg(QString::fromLatin1(name)));
        // An unset variable comes back as null, not as a string, so the start fails unless the
        // shell has both.
        if (!value || !value->isString())
            return fail(QStringLiteral("GNOME Shell runs no X11 server: ") + m_gnome->error());
        m_environment.insert(QString::fromLatin1(name), *value->toString());
    }
    return true;
}

bool RealDesktop::waitForEnvironment()
{
    const QString file = m_folder.filePath(QStringLiteral("environment"));
    // Also ends when the script does, so an early exit is not waited on for the full bound.
    waitUntil([&] { return QFile::exists(file) || m_session->state() == QProcess::NotRunning; }, startBound);
    if (!QFile::exists(file)) {
        // Exit code 77 is taken to mean that the script said itself why it stopped, so its log
        // becomes the reason.
        if (m_session->state() == QProcess::NotRunning && m_session->exitCode() == 77)
            return fail(readAll(m_folder.filePath(QStringLiteral("session.log"))));
        return fail(QStringLiteral("its compositor took no clients"));
    }
    for (const QString& line : readAll(file).split(u'\n')) {
        // Only the first equals sign divides, as values may hold more: A=unix:path=/x gives A and
        // unix:path=/x. An empty line gives -1 and one without a name gives 0, and both are passed
        // over.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            m_environment.insert(line.left(equals), line.mid(equals + 1));
    }
    return true;
}

bool RealDesktop::waitForName(const QString& name)
{
    // A call that fails yields false from value(), so it counts as not there yet and is tried
    // again.
    if (waitUntil([&] { return bus().interface()->isServiceRegistered(name).value(); }, startBound))
        return true;
    return fail(name + QStringLiteral(" did not come on its bus"));
}

bool RealDesktop::fail(const QString& why)
{
    // The message points into the folder, so the folder must outlive this object. The false
    // returned lets a caller fail and return in one statement.
    m_folder.setAutoRemove(false);
    m_failure = why + QStringLiteral(" (logs in ") + m_folder.path() + u')';
    return false;
}

void RealDesktop::stop()
{
    if (!m_session || m_session->state() == QProcess::NotRunning)
        return;
    // Read while the process still runs: afterwards it would be 0, and a kill of group -0 would
    // hit the test's own group. setsid() in start() made the script the leader of its group, so
    // its process id is the group's too.
    const pid_t group = static_cast<pid_t>(m_session->processId());
    // Asks the script alone to end and gives it 15 seconds to end the rest. After that the whole
    // group is killed, and the last wait collects the script.
    m_session->terminate();
    if (!m_session->waitForFinished(15000)) {
        ::kill(-group, SIGKILL);
        m_session->waitForFinished(5000);
    }
}

namespace {

// What the session tells its programs, and what makes Qt and GTK choose
// Wayland; DISPLAY is the desktop's own X11 server (GNOME's), or goes, or a
// program would take the test run's X server.
constexpr const char* desktopVariables[] = {"WAYLAND_DISPLAY",     "XDG_RUNTIME_DIR",  "DBUS_SESSION_BUS_ADDRESS",
                                            "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "KDE_FULL_SESSION",
                                            "KDE_SESSION_VERSION", "QT_QPA_PLATFORM",  "GDK_BACKEND",
                                            "DISPLAY",             "XAUTHORITY"};

} // namespace

QProcessEnvironment RealDesktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first, so that a variable the session does not set is missing for its programs
    // instead of keeping the test run's value.
    for (const char* name : desktopVariables)
        environment.remove(QString::fromLatin1(name));
    environment.insert(m_environment);
    // Put in after the session's values, so these two win over whatever its file says.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    return environment;
}

void RealDesktop::enter(EnvironmentOverride& override) const
{
    const QProcessEnvironment environment = this->environment();
    for (const char* name : desktopVariables) {
        const QString value = environment.value(QString::fromLatin1(name));
        // A variable the session lacks has a null value and is handed on as nullopt, not as an
        // empty text. Variables outside the list are left as they are here, though environment()
        // carries them.
        override.set(name, value.isNull() ? std::nullopt : std::optional(value.toUtf8()));
    }
}

QDBusConnection RealDesktop::bus() const
{
    // Makes the connection on the first call; later calls with the same name get that one back.
    // The address and name are set in start(), so it is of use only from there on.
    return QDBusConnection::connectToBus(m_busAddress, m_connectionName);
}

QString RealDesktop::waylandSocket() const
{
    // The display's name is relative to the runtime folder: /run/s and wayland-0 give
    // /run/s/wayland-0.
    return m_environment.value(QStringLiteral("XDG_RUNTIME_DIR")) + u'/'
           + m_environment.value(QStringLiteral("WAYLAND_DISPLAY"));
}

QString RealDesktop::dataHome() const
{
    return m_folder.filePath(QStringLiteral("home/.local/share"));
}

std::vector<DesktopWindow> RealDesktop::windows()
{
    return isGnome() ? gnome().windows() : kwin().windows();
}

std::optional<DesktopWindow> RealDesktop::focusedWindow()
{
    // Asks the desktop afresh on each call. nullopt can also mean that the list could not be had,
    // as windows() is empty then.
    for (const DesktopWindow& window : windows()) {
        if (window.focused)
            return window;
    }
    return std::nullopt;
}

bool RealDesktop::screenshot(const QString& pngFile)
{
    return isGnome() ? gnome().screenshot(pngFile) : kwin().screenshot(pngFile);
}

QString RealDesktop::error()
{
    // Holds the driver's errors only; what went wrong in start() is in m_failure.
    return isGnome() ? gnome().error() : kwin().error();
}

GnomeShell& RealDesktop::gnome()
{
    // The driver exists once start() has got that far, and only on a GNOME kind. The assertion
    // checks this in debug builds alone, so callers have to keep to it.
    Q_ASSERT(m_gnome);
    return *m_gnome;
}

KWin& RealDesktop::kwin()
{
    // The same holds here for the KWin kinds.
    Q_ASSERT(m_kwin);
    return *m_kwin;
}
