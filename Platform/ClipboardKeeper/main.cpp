// orvalin-clipboard-keeper [--wayland] SELECTION
//
// Keeps the contents the app put back on a selection ("CLIPBOARD" or
// "PRIMARY") on offer after the app is gone, whether it quit or was killed.
// The app hands the contents over on standard input and keeps that input open
// while it runs. The keeper claims the selection, answers "owned CLAIM" on
// standard output (on X11 the window it claimed with) and serves the contents
// until another program takes the selection. On X11, once the app is gone, a
// running clipboard manager is asked to keep the clipboard, and the keeper
// ends when it has. With --wayland it offers them through the compositor's
// data-control protocol.
#include "Platform/ClipboardKeeper/WaylandSelectionKeeper.h"
#include "Platform/ClipboardKeeperMessage.h"
#include "Platform/X11/X11SelectionOwner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

bool readExactly(int source, char* into, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(source, into, static_cast<std::size_t>(std::min<qint64>(size, 1 << 20)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= got;
    }
    return true;
}

std::optional<ClipboardTargets> readContents()
{
    QByteArray header(ClipboardKeeperMessage::headerSize, Qt::Uninitialized);
    if (!readExactly(STDIN_FILENO, header.data(), header.size()))
        return std::nullopt;
    const std::optional<qint64> size = ClipboardKeeperMessage::contentsSize(header);
    if (!size)
        return std::nullopt;
    QByteArray contents(*size, Qt::Uninitialized);
    if (!readExactly(STDIN_FILENO, contents.data(), *size))
        return std::nullopt;
    return ClipboardKeeperMessage::decode(contents);
}

// Whether the app has closed our input: it quit or was killed.
bool appIsGone()
{
    char ignored[64];
    ssize_t got = 0;
    do
        got = ::read(STDIN_FILENO, ignored, sizeof ignored);
    while (got < 0 && errno == EINTR);
    return got <= 0;
}

void answerOwned(quint32 claim)
{
    std::printf("owned %u\n", static_cast<unsigned>(claim));
    std::fflush(stdout);
    // Nobody reads our output from now on.
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDOUT_FILENO);
        ::close(nowhere);
    }
}

// Serves until another program takes the selection.
int keep(X11SelectionOwner& owner)
{
    pollfd sources[] = {{owner.lostNotice(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    nfds_t watched = 2;
    for (;;) {
        if (::poll(sources, watched, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (sources[0].revents)
            return 0;
        if (watched == 2 && sources[1].revents && appIsGone()) {
            if (owner.handOverToClipboardManager())
                return 0;
            watched = 1;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool wayland = argc == 3 && std::strcmp(argv[1], "--wayland") == 0;
    const char* selection = argv[argc - 1];
    if ((argc != 2 && !wayland)
        || (std::strcmp(selection, "CLIPBOARD") != 0 && std::strcmp(selection, "PRIMARY") != 0)) {
        std::fprintf(stderr, "usage: orvalin-clipboard-keeper [--wayland] CLIPBOARD|PRIMARY, with the contents on "
                             "standard input\n");
        return 2;
    }
    // The app may be gone before we answer it, and the terminal it was started
    // from may close.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    const std::optional<ClipboardTargets> targets = readContents();
    if (!targets || targets->empty())
        return 1;
    if (wayland) {
        WaylandSelectionKeeper keeper(std::strcmp(selection, "PRIMARY") == 0);
        if (!keeper.offer(*targets))
            return 1;
        answerOwned(1);
        return keeper.serve(STDIN_FILENO);
    }
    X11SelectionOwner owner(selection);
    if (!owner.isAvailable() || !owner.offer(*targets))
        return 1;
    answerOwned(owner.window());
    return keep(owner);
}
