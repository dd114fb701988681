#include "Platform/X11/X11ClipboardKeeper.h"

#include "Platform/OwnProgramFile.h"
#include "Platform/X11/ClipboardKeeperMessage.h"
#include "Platform/X11/X11Display.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace {

using KeeperClock = std::chrono::steady_clock;

int millisecondsUntil(KeeperClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - KeeperClock::now());
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// The keeper's own process group, which a terminal's Ctrl+C or hang-up sent to
// this program's group does not reach (it ignores a hang-up itself). Not its
// own session: that is its own scheduling group too (autogroup), which a
// loaded desktop left unscheduled for seconds, so that the keeper did not
// answer and the clipboard stayed with this program. It writes to nobody's
// error output, which it would otherwise hold open long after us.
std::optional<pid_t> spawnKeeper(const QString& program, QByteArray selection, int input, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    QByteArray path = QFile::encodeName(program);
    char* arguments[] = {path.data(), selection.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed)
        return std::nullopt;
    return pid;
}

} // namespace

const QString X11ClipboardKeeper::programName = QStringLiteral("orvalin-clipboard-keeper");

QString X11ClipboardKeeper::besideProgram()
{
    return ownProgramFile(programName);
}

X11ClipboardKeeper::X11ClipboardKeeper(QString program, const char* selection)
    : m_program(std::move(program))
    , m_selection(selection)
{
}

X11ClipboardKeeper::~X11ClipboardKeeper()
{
    if (m_lifeline >= 0)
        ::close(m_lifeline);
    reapEnded();
}

bool X11ClipboardKeeper::isAvailable() const
{
    return QFileInfo(m_program).isExecutable();
}

bool X11ClipboardKeeper::keep(const ClipboardTargets& targets)
{
    reapEnded();
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    const std::optional<pid_t> pid = spawnKeeper(m_program, m_selection, input[0], output[1]);
    ::close(input[0]);
    ::close(output[1]);
    std::optional<quint32> window;
    if (pid) {
        m_started.push_back(*pid);
        const auto deadline = KeeperClock::now() + answerPatience;
        if (send(input[1], ClipboardKeeperMessage::encode(targets), deadline))
            window = claimedWindow(output[0], deadline);
        if (!window)
            ::kill(*pid, SIGKILL);
    }
    ::close(output[0]);
    if (!window) {
        ::close(input[1]);
        return false;
    }
    if (m_lifeline >= 0)
        ::close(m_lifeline);
    m_lifeline = input[1];
    m_window = *window;
    return true;
}

bool X11ClipboardKeeper::isOwner() const
{
    return m_window != 0 && X11Display::shared().selectionOwner(m_selection.constData()) == m_window;
}

// A keeper that ended early must not end this program with SIGPIPE: the
// signal is held back while writing and taken off again.
bool X11ClipboardKeeper::send(int input, const QByteArray& message, KeeperClock::time_point deadline)
{
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    ::fcntl(input, F_SETFL, ::fcntl(input, F_GETFL) | O_NONBLOCK);
    qsizetype sent = 0;
    bool broken = false;
    while (sent < message.size() && !broken) {
        pollfd writable{input, POLLOUT, 0};
        const int ready = ::poll(&writable, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (writable.revents & (POLLERR | POLLHUP))) {
            broken = true;
            break;
        }
        const ssize_t written =
            ::write(input, message.constData() + sent, static_cast<std::size_t>(message.size() - sent));
        if (written > 0)
            sent += written;
        else if (errno != EAGAIN && errno != EINTR)
            broken = true;
    }
    if (broken) {
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !broken;
}

// "owned WINDOW" once the keeper's claim took.
std::optional<quint32> X11ClipboardKeeper::claimedWindow(int output, KeeperClock::time_point deadline)
{
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 64) {
        pollfd readable{output, POLLIN, 0};
        const int ready = ::poll(&readable, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char chunk[64];
        const ssize_t got = ::read(output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        answer.append(chunk, got);
    }
    const QList<QByteArray> words = answer.left(answer.indexOf('\n')).split(' ');
    bool number = false;
    const quint32 window = words.size() == 2 && words[0] == "owned" ? words[1].toUInt(&number) : 0;
    if (!number || window == 0)
        return std::nullopt;
    return window;
}

void X11ClipboardKeeper::reapEnded()
{
    std::erase_if(m_started, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
