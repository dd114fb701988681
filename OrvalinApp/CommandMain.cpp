// `orvalin`, the command users run. A call to the running app in its plain
// form (`--list-prompts`, `--insert NAME`, `--service-text [TEXT]`,
// `--summon`) is made here with libdbus and the C++ runtime alone: a
// script's `orvalin --insert` costs about what a dbus-send costs, with no Qt
// library to load and relocate. For everything else (the app, --help, a
// mistaken or unusual command line) it starts the app's program in its
// place, which reads the whole command line.
#include "OrvalinCommand/Bus/BusCommand.h"
#include "OrvalinCommand/Bus/CommandText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

// Beside the command as built, in the package's library folder once installed.
std::filesystem::path appProgram()
{
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", failed).parent_path();
    const std::filesystem::path built = folder / "orvalin-app";
    if (std::filesystem::exists(built, failed))
        return built;
    return (folder / "../lib/orvalin/orvalin-app").lexically_normal();
}

// Replaces this process with the app's program, with the same arguments, the
// program's name among them: the app's window class and command line still
// say orvalin, and whoever started the command holds the app's process.
int startTheApp(char** argv)
{
    const std::filesystem::path app = appProgram();
    ::execv(app.c_str(), argv);
    const std::string problem =
        CommandText::text(CommandText::Message::cannotStartApp, app.string(), std::strerror(errno));
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<CommandRequest> request = CommandRequest::from(argc, argv))
        return BusCommand::run(*request, {stdin, stdout, stderr});
    return startTheApp(argv);
}
