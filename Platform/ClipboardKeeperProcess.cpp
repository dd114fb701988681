/*
 * Starts a helper program that takes over a selection, and hands it the contents through a pipe.
 * keep() spawns it, sends the message, waits for its "owned" answer and then holds the pipe's
 * write end open as a lifeline, whose closing tells the helper that the app is gone. Sending and
 * waiting share one deadline. Helpers are meant to outlive this object, so ended ones are
 * collected in passing and running ones are never waited for.
 */
#include "Platform/ClipboardKeeperProcess.h"

#include "Platform/OwnProgramFile.h"
#include "Platform/ClipboardKeeperMessage.h"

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
#include <vector>

extern char** environ;

namespace {

using KeeperClock = std::chrono::steady_clock;

int millisecondsUntil(KeeperClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - KeeperClock::now());
    // Clamped at zero, since poll() takes a negative timeout as "wait forever".
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// The keeper's own process group, which a terminal's Ctrl+C or hang-up sent to
// this program's group does not reach (it ignores a hang-up itself). Not its
// own session: that is its own scheduling group too (autogroup), which a
// loaded desktop left unscheduled for seconds, so that the keeper did not
// answer and the clipboard stayed with this program. It writes to nobody's
// error output, which it would otherwise hold open long after us.
std::optional<pid_t> spawnKeeper(const QString& program, const QStringList& arguments, int input, int output)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The pipe ends are close-on-exec, but their dup2 copies are not. The keeper therefore holds
    // just these two, and not the write end of its own input, which would hide the app's end from
    // it.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    sigset_t noSignals;
    // The signal mask is inherited across a spawn, so a signal blocked in the calling thread would
    // stay blocked in the keeper.
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    // Without these flags the group and the mask set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // The pointers reach into `words`, which is complete by now and must stay unchanged until the
    // spawn has returned.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed)
        return std::nullopt;
    return pid;
}

} // namespace

const QString ClipboardKeeperProcess::programName = QStringLiteral("orvalin-clipboard-keeper");

QString ClipboardKeeperProcess::besideProgram()
{
    return ownProgramFile(programName);
}

ClipboardKeeperProcess::ClipboardKeeperProcess(QString program, QStringList arguments)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
}

ClipboardKeeperProcess::~ClipboardKeeperProcess()
{
    // Ends the lifeline without ending the keeper, which goes on serving by itself.
    if (m_lifeline >= 0)
        ::close(m_lifeline);
    reapEnded();
}

bool ClipboardKeeperProcess::isAvailable() const
{
    return QFileInfo(m_program).isExecutable();
}

std::optional<quint32> ClipboardKeeperProcess::keep(const ClipboardTargets& targets)
{
    reapEnded();
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // Close-on-exec from the start, so that a program spawned by another thread cannot inherit the
    // write end and keep the lifeline open after us.
    if (::pipe2(input, O_CLOEXEC) != 0)
        return std::nullopt;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return std::nullopt;
    }
    // Our copies of the keeper's ends are closed right after. If it dies, that then shows as a
    // broken pipe or end of file instead of a wait for the deadline.
    const std::optional<pid_t> pid = spawnKeeper(m_program, m_arguments, input[0], output[1]);
    ::close(input[0]);
    ::close(output[1]);
    std::optional<quint32> claim;
    if (pid) {
        m_started.push_back(*pid);
        // One deadline for both steps: time spent on sending is taken from the wait for the
        // answer.
        const auto deadline = KeeperClock::now() + answerPatience;
        if (send(input[1], ClipboardKeeperMessage::encode(targets), deadline))
            claim = claimedWith(output[0], deadline);
        // A keeper given up on must not claim the selection later. Its process id stays in
        // m_started, to be collected by a later reapEnded().
        if (!claim)
            ::kill(*pid, SIGKILL);
    }
    ::close(output[0]);
    if (!claim) {
        ::close(input[1]);
        return std::nullopt;
    }
    // Reached only once the new claim took, so after a failed call the former keeper still has its
    // lifeline.
    if (m_lifeline >= 0)
        ::close(m_lifeline);
    m_lifeline = input[1];
    return claim;
}

// A keeper that ended early must not end this program with SIGPIPE: the
// signal is held back while writing and taken off again.
bool ClipboardKeeperProcess::send(int input, const QByteArray& message, KeeperClock::time_point deadline)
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
        // The pipe was made non-blocking, so the waiting happens here, where the deadline applies,
        // and not in write(). Large contents go out in several rounds as the keeper reads.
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
        // With a zero timeout this takes a pending SIGPIPE without waiting. It has to come before
        // the mask is restored, or the signal would be delivered then.
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !broken;
}

// "owned CLAIM" once the keeper's claim took.
std::optional<quint32> ClipboardKeeperProcess::claimedWith(int output, KeeperClock::time_point deadline)
{
    QByteArray answer;
    // The answer may come in pieces. The size limit ends the loop if no line end ever arrives.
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
    // "owned 1" gives 1. Another first word, an extra word or something other than a number leaves
    // `number` false; zero is refused too, as no valid claim.
    const quint32 claim = words.size() == 2 && words[0] == "owned" ? words[1].toUInt(&number) : 0;
    if (!number || claim == 0)
        return std::nullopt;
    return claim;
}

void ClipboardKeeperProcess::reapEnded()
{
    // waitpid() gives 0 while the keeper runs, its id once it has ended, and -1 when there is no
    // such child to wait for; the last two both drop it from the list.
    std::erase_if(m_started, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
