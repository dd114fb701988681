#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/SystemClipboard.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/X11Accessibility.h"
#include "Platform/X11/XcbLink.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/XTestKeySender.h"
#include "tests/Platform/AccessibilityBus.h"
#include "tests/Platform/AppRoadTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Platform/XclipClipboard.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/TemporaryFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A terminal emulator running a shell line that ends by writing every line it
// reads to a file; UTF-8 whatever the test's locale, so the text arrives as it
// was sent, and settings of its own. Ended with the test.
class RecordingTerminal {
public:
    ~RecordingTerminal()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(2000))
            process.kill();
    }

    // Starts it with the arguments before the command it runs; the window
    // that came forward, or what is in front instead.
    std::optional<RunningApp> start(const QString& program, QStringList arguments, const QString& lineBefore = {})
    {
        output = folder.path() + QStringLiteral("/read");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
        process.setProcessEnvironment(environment);
        arguments << QStringLiteral("sh") << QStringLiteral("-c") << lineBefore + QStringLiteral("exec cat > \"$0\"")
                  << output;
        process.start(program, arguments);
        if (!process.waitForStarted())
            return std::nullopt;
        return frontWhenItIs(static_cast<qint32>(process.processId()));
    }

    QByteArray read() const
    {
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryFolder folder;
    QString output;
    QProcess process;
};

// UTF-8, and the terminal's selection sequence allowed, so that the program
// it runs can take PRIMARY as a selection with the mouse would.
QStringList xtermArgumentsBeforeItsCommand()
{
    return {QStringLiteral("-u8"), QStringLiteral("-xrm"), QStringLiteral("XTerm*allowWindowOps: true"),
            QStringLiteral("-geometry"), QStringLiteral("60x8+0+0"), QStringLiteral("-e")};
}

// xterm running a program that writes every line it reads to a file. The
// program first has xterm take PRIMARY with a word, through the terminal's
// selection sequence, as a selection with the mouse would.
class TerminalRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty())
            GTEST_SKIP() << "xterm is not installed";
        const auto front = terminal.start(
            QStringLiteral("xterm"), xtermArgumentsBeforeItsCommand(),
            QStringLiteral("printf '\\033]52;p;%s\\007' \"$(printf selectme | base64)\"; "));
        ASSERT_TRUE(front && front->pid == terminal.process.processId());
        ASSERT_EQ(front->windowClass, QStringLiteral("XTerm"));
        target = activeApp.frontmost();
        ASSERT_TRUE(target);
    }

    bool terminalHoldsPrimary()
    {
        return waitUntil([&] { return primary.isOwnedByTheFrontApp(); });
    }

    RecordingTerminal terminal;
    X11FrontApp frontApp;
    X11AppActivator activator;
    X11AccessibilityTrust trust;
    X11SecureInput secureInput;
    UnavailableAccessibility accessibility;
    SystemClipboard clipboard;
    SystemClipboard primary{SystemClipboard::Selection::primary};
    XTestKeySender keys;
    TimerScheduler scheduler;
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    std::optional<TargetApp> target;
};

// Ctrl+C would end the program and close the window; the paste after the
// capture shows the program still reads.
TEST_F(TerminalRoadTest, CaptureReadsTheTerminalsSelectionAndThePasteArrivesAsText)
{
    ASSERT_TRUE(terminalHoldsPrimary());
    SelectionService selection(permissions, JSONFileStore(terminal.folder.path()), true,
                               {accessibility, clipboard, keys, scheduler, Clock::system(), &primary});
    std::optional<SelectionResult> captured;
    selection.capture(*target, [&](SelectionResult result) { captured = result; });
    ASSERT_TRUE(waitUntil([&] { return captured.has_value(); }));
    EXPECT_EQ(*captured, (SelectionResult{QStringLiteral("selectme"), SelectionSource::clipboard}));

    InsertionService insertion(permissions, activeApp, true,
                               {accessibility, clipboard, keys, scheduler, &primary});
    std::optional<std::optional<InsertionError>> inserted;
    insertion.insert(QStringLiteral("pasted words, ✓\n"), *target,
                     [&](std::optional<InsertionError> error) { inserted = error; });
    ASSERT_TRUE(waitUntil([&] { return inserted.has_value(); }));
    EXPECT_EQ(*inserted, std::nullopt);

    const QByteArray expected = QStringLiteral("pasted words, ✓\n").toUtf8();
    EXPECT_TRUE(waitUntil([&] { return terminal.read() == expected; })) << terminal.read().toHex().constData();
    EXPECT_EQ(terminal.process.state(), QProcess::Running);
    // PRIMARY is the terminal's selection again, as the user left it.
    EXPECT_TRUE(waitUntil([&] { return primary.plainText() == QStringLiteral("selectme"); }));
}

// The terminal takes PRIMARY on the user's key, after the last event this
// program handled, and the text is read before it handles another, as on a
// busy desktop. Qt dates its requests by that last event, and xterm refuses
// a request dated before its claim.
TEST(TerminalSelectionReadTest, ReadsTheTextOfASelectionTakenSinceTheLastEventHandled)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty() || !XclipClipboard::isInstalled())
        GTEST_SKIP() << "xterm or xclip is not installed";
    SystemClipboard primary{SystemClipboard::Selection::primary};
    RecordingTerminal terminal;
    const auto front = terminal.start(
        QStringLiteral("xterm"), xtermArgumentsBeforeItsCommand(),
        QStringLiteral("read line; printf '\\033]52;p;%s\\007' \"$(printf 'new ✓' | base64)\"; "));
    ASSERT_TRUE(front && front->pid == terminal.process.processId());
    // The window manager gives the keyboard a moment after it made the window active.
    XcbLink link;
    ASSERT_TRUE(waitUntil([&] {
        const XcbReply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(link.connection(), xcb_get_input_focus(link.connection()), nullptr));
        return focus && focus->focus == front->window;
    }));

    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    const QString taken = QStringLiteral("new ✓");
    // xclip, another program, sees the claim; this one serves no event meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (XclipClipboard::readBlocking(QStringLiteral("primary"), QStringLiteral("UTF8_STRING")) != taken.toUtf8())
        ASSERT_LT(waited.elapsed(), 10'000) << "xterm did not take PRIMARY";

    EXPECT_EQ(primary.plainText(), taken);
}

// A terminal of GTK and VTE, with the arguments before the command it runs,
// and how far below its window's top its first line of text stands.
struct VteTerminal {
    const char* command;
    QStringList arguments;
    int firstLineY;
};

// GTK's accessibility bridge is on wherever the desktop runs the bus, and
// there the terminal's accessible text answers that nothing is selected.
class TerminalAccessibilityRoadTest : public ::testing::TestWithParam<VteTerminal> {};

TEST_P(TerminalAccessibilityRoadTest, TheTerminalsOwnSelectionIsReadWhereItsAccessibleTextSaysThereIsNone)
{
    const VteTerminal& kind = GetParam();
    if (QStandardPaths::findExecutable(QString::fromUtf8(kind.command)).isEmpty())
        GTEST_SKIP() << kind.command << " is not installed";
    AccessibilityBus bus;
    if (!bus.absentBecause().isEmpty())
        GTEST_SKIP() << "No AT-SPI bus here: " << bus.absentBecause().toStdString();
    ASSERT_EQ(bus.failure(), QString());
    RecordingTerminal terminal;
    const auto front = terminal.start(QString::fromUtf8(kind.command), kind.arguments,
                                      QStringLiteral("printf 'selectme\\n'; "));
    ASSERT_TRUE(front && front->pid == terminal.process.processId());
    X11FrontApp frontApp;
    const std::unique_ptr<Accessibility> accessibility = X11Accessibility::make(frontApp);
    // The terminal joins the bus a moment after its window shows.
    ASSERT_TRUE(waitUntil([&] { return accessibility->focusedSelectedText().has_value(); }, std::chrono::seconds(10)))
        << "the terminal does not answer on the accessibility bus";

    SystemClipboard primary{SystemClipboard::Selection::primary};
    // A double click on the word the shell printed in the first line.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(front->window),
             QStringLiteral("24"), QString::number(kind.firstLineY), QStringLiteral("click"),
             QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")});
    ASSERT_TRUE(waitUntil([&] { return primary.plainText() == QStringLiteral("selectme"); }))
        << "the terminal did not select the word: " << primary.plainText().value_or(QString()).toStdString();

    X11AppActivator activator;
    X11AccessibilityTrust trust;
    X11SecureInput secureInput;
    SystemClipboard clipboard;
    XTestKeySender keys;
    TimerScheduler scheduler;
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    const std::optional<TargetApp> target = activeApp.frontmost();
    ASSERT_TRUE(target);
    SelectionService selection(permissions, JSONFileStore(terminal.folder.path()), true,
                               {*accessibility, clipboard, keys, scheduler, Clock::system(), &primary});
    std::optional<SelectionResult> captured;
    selection.capture(*target, [&](SelectionResult result) { captured = result; });
    ASSERT_TRUE(waitUntil([&] { return captured.has_value(); }));
    EXPECT_EQ(captured->text.value_or(QString()), QStringLiteral("selectme"))
        << "the accessible text says: " << accessibility->focusedSelectedText().value_or(QStringLiteral("nothing")).toStdString();
    EXPECT_EQ(terminal.process.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, TerminalAccessibilityRoadTest,
    ::testing::Values(VteTerminal{"xfce4-terminal",
                                  {QStringLiteral("--disable-server"), QStringLiteral("--geometry"),
                                   QStringLiteral("60x8+0+0"), QStringLiteral("-x")},
                                  // Under its menu bar.
                                  45},
                      VteTerminal{"lxterminal", {QStringLiteral("--geometry=60x8"), QStringLiteral("-e")},
                                  // Under its menu bar too.
                                  36}),
    [](const ::testing::TestParamInfo<VteTerminal>& terminal) {
        return std::string(terminal.param.command) == "xfce4-terminal" ? std::string("Xfce") : std::string("LXTerminal");
    });

// The app itself, where the desktop runs the accessibility bus: a word
// selected in Xfce's terminal, a one-line vanel chosen on the ring summoned
// by its key, and the line the terminal's program reads.
class TerminalAppRoadTest : public AppRoadTest {};

TEST_F(TerminalAppRoadTest, AVanelRunInXfcesTerminalCarriesTheWordSelectedThere)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfce4-terminal")).isEmpty())
        GTEST_SKIP() << "xfce4-terminal is not installed";
    AccessibilityBus bus;
    if (!bus.absentBecause().isEmpty())
        GTEST_SKIP() << "No AT-SPI bus here: " << bus.absentBecause().toStdString();
    ASSERT_EQ(bus.failure(), QString());
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
        environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    Board board;
    board.id = QUuid::createUuid();
    board.name = QStringLiteral("Home");
    board.isDefault = true;
    board.createdAt = board.updatedAt = QDateTime::currentDateTimeUtc();
    Vanel explain;
    explain.id = QUuid::createUuid();
    explain.boardID = board.id;
    explain.name = QStringLiteral("Explain");
    explain.iconSystemName = QStringLiteral("lightbulb");
    explain.templateText = QStringLiteral("Explain: {{selection}}");
    explain.pressesReturn = true;
    explain.createdAt = explain.updatedAt = board.createdAt;
    ASSERT_EQ(store.save(std::vector<Board>{board}, QStringLiteral("boards")), std::nullopt);
    ASSERT_EQ(store.save(std::vector<Vanel>{explain}, QStringLiteral("vanels")), std::nullopt);
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());

    RecordingTerminal terminal;
    const auto front = terminal.start(QStringLiteral("xfce4-terminal"),
                                      {QStringLiteral("--disable-server"), QStringLiteral("--geometry"),
                                       QStringLiteral("60x8+0+0"), QStringLiteral("-x")},
                                      QStringLiteral("printf 'selectme\\n'; "));
    ASSERT_TRUE(front && front->pid == terminal.process.processId());
    SystemClipboard primary{SystemClipboard::Selection::primary};
    // Under the terminal's menu bar, on the word its program printed.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(front->window),
             QStringLiteral("24"), QStringLiteral("45"), QStringLiteral("click"), QStringLiteral("--repeat"),
             QStringLiteral("2"), QStringLiteral("1")});
    ASSERT_TRUE(waitUntil([&] { return primary.plainText() == QStringLiteral("selectme"); }));

    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});
    const std::optional<RuntimeSnapshot> ring = openRing();
    ASSERT_TRUE(ring && !ring->vanelSlots.empty()) << qPrintable(appLog());
    const QPoint at = onScreen(*ring, ring->vanelSlots.front());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([&] { return terminal.read().endsWith('\n'); }, std::chrono::seconds(10)))
        << qPrintable(appLog());
    EXPECT_EQ(terminal.read().toStdString(), "Explain: selectme\n");
}

// Xfce's terminal running a program that writes every line it reads to a
// file. Before it pastes a text of several lines it asks the user in a dialog,
// for as long as the user takes to answer.
class AskingTerminalRoadTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xfce4-terminal")).isEmpty() || !XclipClipboard::isInstalled())
            GTEST_SKIP() << "xfce4-terminal or xclip is not installed";
        const auto front = terminal.start(QStringLiteral("xfce4-terminal"),
                                          {QStringLiteral("--disable-server"), QStringLiteral("--geometry"),
                                           QStringLiteral("60x8+0+0"), QStringLiteral("-x")});
        ASSERT_TRUE(front && front->pid == terminal.process.processId());
        target = desk.activeApp.frontmost();
        ASSERT_TRUE(target);
        ASSERT_EQ(target->windowClass, QStringLiteral("Xfce4-terminal"));
        ASSERT_TRUE(xclip.own(QStringLiteral("text/html"), "<b>what the user copied</b>"));
    }

    RecordingTerminal terminal;
    XclipClipboard xclip;
    X11TextDesk desk;
    std::optional<TargetApp> target;
};

// The question stays open well past the time the paste takes without one, as
// a person reads it; only then does the user answer.
TEST_P(AskingTerminalRoadTest, PastesThePromptOnlyOnceTheUserAgreedAndGivesTheClipboardBack)
{
    const bool agrees = GetParam();
    const std::map<QString, QByteArray> before = XclipClipboard::offered();
    std::optional<std::optional<InsertionError>> inserted;
    desk.insertion.insert(QStringLiteral("echo one ✓\necho two\n"), *target,
                          [&](std::optional<InsertionError> error) { inserted = error; });

    ASSERT_TRUE(waitUntil([&] { return desk.activeApp.showsDialogOver(*target); }));
    waitUntil([] { return false; }, InsertionService::pasteFetchBound + std::chrono::milliseconds(500));
    EXPECT_FALSE(inserted.has_value());
    ASSERT_TRUE(desk.activeApp.showsDialogOver(*target));
    xdotool({QStringLiteral("key"), agrees ? QStringLiteral("Return") : QStringLiteral("Escape")});

    ASSERT_TRUE(waitUntil([&] { return inserted.has_value(); }));
    EXPECT_EQ(*inserted, std::nullopt);
    const QByteArray expected = agrees ? QStringLiteral("echo one ✓\necho two\n").toUtf8() : QByteArray();
    EXPECT_TRUE(waitUntil([&] { return terminal.read() == expected; })) << terminal.read().constData();
    EXPECT_EQ(XclipClipboard::offered(), before);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskingTerminalRoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& agrees) {
                             return agrees.param ? std::string("Agreed") : std::string("Refused");
                         });

} // namespace
