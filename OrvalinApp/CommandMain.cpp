// `orvalin`, the command users run. It answers --help, --version and the
// requests to the running app itself, linked to Qt Core and Qt D-Bus only:
// a script's `orvalin --insert` costs about what a dbus-send costs, instead
// of the loading of every library the app links. For the app it starts the
// app's program in its place.
#include "OrvalinCommand/AppCommand.h"
#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// Replaces this process with the app's program, with the same arguments, the
// program's name among them: the app's window class and command line still
// say orvalin, and whoever started the command holds the app's process.
int startTheApp(char** argv)
{
    const QString command = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString app = ownFileFrom(QFileInfo(command).path(), appProgramName);
    const QByteArray file = QFile::encodeName(app);
    ::execv(file.constData(), argv);
    const QString problem = QCoreApplication::translate(
        "AppCommand", "orvalin: cannot start the app's program %1: %2",
        "Printed by the orvalin command when the program it starts is missing or refused; "
        "%1 is its path, %2 the system's reason")
                                .arg(app, QString::fromLocal8Bit(std::strerror(errno)));
    std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = AppCommand::answer(argc, argv, QStringLiteral(ORVALIN_VERSION)))
        return *status;
    return startTheApp(argv);
}
