#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "Platform/Linux/XdgApplications.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11FrontApp.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Debian's programs whose window class is not the id of the desktop entry
// that installs them, each started on a bus and settings of the test's own.
class FrontAppEntryTest : public ::testing::Test {
protected:
    struct Program {
        QString command;
        QStringList arguments;
        QString entryID;
        QString windowClass;
    };

    static Program xterm()
    {
        return {QStringLiteral("xterm"), {QStringLiteral("-geometry"), QStringLiteral("40x5+0+0")},
                QStringLiteral("debian-xterm"), QStringLiteral("XTerm")};
    }
    static Program mousepad()
    {
        return {QStringLiteral("mousepad"), {QStringLiteral("--disable-server")}, QStringLiteral("org.xfce.mousepad"),
                QStringLiteral("Mousepad")};
    }

    void TearDown() override
    {
        for (const auto& process : started) {
            process->terminate();
            if (!process->waitForFinished(2000))
                process->kill();
        }
    }

    // Its front window as the desktop reports it; nothing when the program or
    // its entry is not installed here.
    std::optional<RunningApp> inFront(const Program& program)
    {
        if (QStandardPaths::findExecutable(program.command).isEmpty()
            || !XdgApplications().application(program.entryID + QStringLiteral(".desktop")))
            return std::nullopt;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        auto& process = *started.emplace_back(std::make_unique<QProcess>());
        process.setProcessEnvironment(environment);
        process.start(program.command, program.arguments);
        if (!process.waitForStarted())
            return std::nullopt;
        const auto pid = static_cast<qint32>(process.processId());
        const auto front = frontWhenItIs(pid, std::chrono::seconds(3));
        if (front && front->pid == pid)
            return front;
        // The window manager may keep a new window from the focus while the
        // one in front was used later than the new one's program started (a
        // loaded machine starts programs slowly); a user would click it.
        X11AppActivator().activate(pid, 0);
        return frontWhenItIs(pid);
    }

    PrivateSessionBus bus;
    TemporaryFolder settings;
    std::vector<std::unique_ptr<QProcess>> started;
};

} // namespace

TEST_F(FrontAppEntryTest, TheFrontAppIsKnownByItsDesktopEntry)
{
    for (const Program& program : {xterm(), mousepad()}) {
        SCOPED_TRACE(program.command.toStdString());
        const auto front = inFront(program);
        if (!front) {
            ADD_FAILURE() << "not installed here, or its window did not come forward; scripts/setup installs it";
            continue;
        }
        EXPECT_EQ(front->pid, started.back()->processId());
        EXPECT_EQ(front->appID, program.entryID);
        EXPECT_EQ(front->windowClass, program.windowClass);
    }
}

TEST_F(FrontAppEntryTest, TheBoardMappedToTheAppInFrontIsTheOneShown)
{
    TemporaryStore temporary;
    VanelRepository repository{temporary.store};
    const Board editorBoard = repository.createApp(mousepad().entryID, QStringLiteral("Mousepad"));
    X11FrontApp frontApp;
    X11AppActivator activator;
    const ActiveApplicationService activeApp(frontApp, activator);

    ASSERT_TRUE(inFront(mousepad()));
    const auto editor = activeApp.frontmost();
    ASSERT_TRUE(editor);
    EXPECT_EQ(repository.boardForBundleID(editor->bundleID).id, editorBoard.id);

    ASSERT_TRUE(inFront(xterm()));
    const auto terminal = activeApp.frontmost();
    ASSERT_TRUE(terminal);
    EXPECT_EQ(repository.boardForBundleID(terminal->bundleID).id, repository.defaultBoard().id);
}
