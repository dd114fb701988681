/*
 * Runs the built widget program as a process of its own and checks it from outside, as the desktop
 * and the user meet it. SetUp writes a store with one board and two rows, gives the program
 * private folders and a private session bus, and starts it. The tests then wait for its window
 * with widgetWindow() and pass that id to xprop and xdotool to read its properties and place, move
 * the pointer and click. The program answers in its own time, so expected changes are polled with
 * waitUntil rather than read once.
 */
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

Vanel vanelOn(const Board& board, const QString& name, const QString& templateText, qint64 slot)
{
    Vanel vanel = storedVanel(name, templateText);
    vanel.boardID = board.id;
    vanel.slot = slot;
    return vanel;
}

// The built widget program on the test X server under openbox, with a store,
// configuration, runtime folder and session bus of its own.
class DesktopWidgetProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        // The runtime folder is then closed to everyone but its owner, as the XDG rules for
        // XDG_RUNTIME_DIR demand.
        for (const char* folder : {"store", "runtime", "config/Orvalin", "data", "state"})
            ASSERT_TRUE(QDir().mkpath(home.filePath(QString::fromUtf8(folder))));
        ::chmod(QFile::encodeName(home.filePath(QStringLiteral("runtime"))).constData(), 0700);
        // The size is fixed because the click in the first test aims at a point that lies on the
        // first row in this size.
        home.write(QStringLiteral("config/Orvalin/orvalin-widget.conf"), "size=small\n");

        // The configuration above names no board, so the store holds a single one, marked as the
        // default.
        Board board;
        board.id = QUuid::createUuid();
        board.name = QStringLiteral("Home");
        board.isDefault = true;
        board.createdAt = board.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        const JSONFileStore store(home.filePath(QStringLiteral("store")));
        store.save(std::vector<Board>{board}, QStringLiteral("boards"));
        // Slot 0 is the row the test clicks; the second row has a different text, so that a click
        // on the wrong row shows. The umlaut, the tick and the line break check that the text
        // survives the way through the store and the clipboard, and the placeholder that it leaves
        // nothing behind when there is no selection.
        store.save(std::vector<Vanel>{vanelOn(board, QStringLiteral("Polite reply"),
                                                  QStringLiteral("Thank you kindly, Grüße ✓\n{{selection}}"), 0),
                                      vanelOn(board, QStringLiteral("Second"), QStringLiteral("Not this one"), 1)},
                   QStringLiteral("vanels"));

        // Starts from the tests' own environment, so that DISPLAY still leads to the test X
        // server, and replaces what would lead to the user's data. The xcb platform makes the
        // window an X11 one, which xdotool and xprop can reach.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("ORVALIN_STORE"), home.filePath(QStringLiteral("store")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        widget.setProcessEnvironment(environment);
        widget.start(QStringLiteral(ORVALIN_WIDGET_PROGRAM), {});
        // This tells only that the process runs; its window comes later, and each test waits for
        // it.
        ASSERT_TRUE(widget.waitForStarted());
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp stopped at a failed assertion, so the program
        // may never have been started.
        if (widget.state() == QProcess::NotRunning)
            return;
        // Asks the program to end first, and kills it only when it has not done so within five
        // seconds.
        widget.terminate();
        if (!widget.waitForFinished(5000)) {
            widget.kill();
            widget.waitForFinished(5000);
        }
    }

    // Gives the window id in decimal, as xdotool prints it, one to a line; with several, the last
    // is taken. Nothing found gives no value, so the call can be repeated until the window shows.
    std::optional<QString> widgetWindow()
    {
        const QStringList found = programOutput(QStringLiteral("xdotool"),
                                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(widget.processId())})
                                      .split(u'\n', Qt::SkipEmptyParts);
        if (found.isEmpty())
            return std::nullopt;
        return found.last();
    }

    // Returns the whole line xprop prints, name and type included, which is why the expected
    // values below are complete lines too.
    QString property(const QString& window, const QString& name)
    {
        return programOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), window, name}).trimmed();
    }

    // The window's place and size on the screen.
    QRect geometry(const QString& window)
    {
        // Moving a QRect keeps its size and setting its size keeps its top left, so the lines may
        // come in any order. X=100 and WIDTH=300 give left 100 and right 399, the last column
        // inside the window. Lines with other keys are passed over.
        QRect frame;
        for (const QString& line : programOutput(QStringLiteral("xdotool"),
                                                 {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                                       .split(u'\n', Qt::SkipEmptyParts)) {
            const QString value = line.section(u'=', 1);
            if (line.startsWith(QStringLiteral("X=")))
                frame.moveLeft(value.toInt());
            else if (line.startsWith(QStringLiteral("Y=")))
                frame.moveTop(value.toInt());
            else if (line.startsWith(QStringLiteral("WIDTH=")))
                frame.setWidth(value.toInt());
            else if (line.startsWith(QStringLiteral("HEIGHT=")))
                frame.setHeight(value.toInt());
        }
        return frame;
    }

    QString clipboard()
    {
        return programOutput(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-o")});
    }

    // Members are destroyed in reverse order: the process goes first, then the folder and the bus
    // it was using.
    PrivateSessionBus bus;
    TemporaryFolder home;
    QProcess widget;
};

TEST_F(DesktopWidgetProgramTest, SitsOnTheDesktopAndAClickOnARowCopiesItsText)
{
    std::optional<QString> window;
    // The lambda stores the window as it finds it, and the fatal assertion ends the test when
    // there is none, so window can be dereferenced from here on.
    ASSERT_TRUE(waitUntil([&] { return (window = widgetWindow()).has_value(); }, 15s))
        << widget.readAllStandardError().toStdString();

    // Openbox rewrites the states with the ones it keeps, so these are honoured ones.
    QString states;
    // The last reading stays in states, and the checks after the wait look at that same text
    // instead of asking again.
    EXPECT_TRUE(waitUntil(
        [&] {
            states = property(*window, QStringLiteral("_NET_WM_STATE"));
            return states.contains(QStringLiteral("_NET_WM_STATE_BELOW"));
        },
        5s));
    // Every workspace is told by _NET_WM_DESKTOP: openbox keeps no "sticky" state.
    for (const char* state : {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(states.contains(QString::fromLatin1(state))) << state << ": " << states.toStdString();
    struct Expected {
        const char* property;
        const char* value;
    };
    // 4294967295 is 0xFFFFFFFF, the value the window manager specification reserves for a window
    // shown on every desktop.
    const Expected expected[] = {
        {"_NET_WM_DESKTOP", "_NET_WM_DESKTOP(CARDINAL) = 4294967295"},
        // No title bar or border from the window manager.
        {"_NET_FRAME_EXTENTS", "_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0"},
        {"WM_WINDOW_ROLE", "WM_WINDOW_ROLE(STRING) = \"com.orvalin.macwidget\""},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(property(*window, QString::fromLatin1(e.property)).toStdString(), e.value);

    // The test server runs no compositing manager: a see-through corner would
    // show black. The widget's corners show its own ground.
    const QRect frame = geometry(*window);
    // One pixel inside each corner. QRect's right and bottom are the last pixels within the
    // window, so -1 stays inside: a right edge of 399 is read at 398.
    const QPoint corners[] = {frame.topLeft() + QPoint(1, 1), frame.topRight() + QPoint(-1, 1),
                              frame.bottomLeft() + QPoint(1, -1), frame.bottomRight() + QPoint(-1, -1)};
    // Window 0 stands for the whole screen, so this reads what is really displayed at that place
    // and not what the widget believes it has painted.
    const auto pixel = [](QPoint at) {
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
    };
    // The window may be mapped before it is painted, so the first corner is polled until it is
    // clearly lighter than black. The other corners are then compared with it, which keeps the
    // test free of any exact colour.
    EXPECT_TRUE(waitUntil([&] { return qGray(pixel(corners[0])) > 32; }, 5s)) << QColor(pixel(corners[0])).name().toStdString();
    for (const QPoint& corner : corners)
        EXPECT_EQ(pixel(corner), pixel(corners[0]));

    // Not cleared with xclip: its background copy takes the clipboard when it
    // gets round to it, which may be after the widget's copy.
    const std::string expectedText = "Thank you kindly, Grüße ✓\n";
    // If the clipboard held this text already, the check after the click would pass without the
    // widget having copied anything.
    ASSERT_NE(clipboard().toStdString(), expectedText);
    // The first row of the small size: its top left, under the padding.
    programOutput(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--window"), *window, QStringLiteral("40"),
                   QStringLiteral("22"), QStringLiteral("click"), QStringLiteral("1")});
    // xdotool returns once the click is sent, not once the widget has acted on it, so the
    // clipboard is polled. The last text read is kept for the comparison after the wait, which
    // prints it when it differs.
    QString copied;
    EXPECT_TRUE(waitUntil(
        [&] {
            copied = clipboard();
            return copied.toStdString() == expectedText;
        },
        10s));
    EXPECT_EQ(copied.toStdString(), expectedText);
    // The banner's marker, for every widget to show.
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("config/Orvalin/QK7RTN2LPA.group.com.orvalin.json"))));
    EXPECT_EQ(widget.state(), QProcess::Running);
}

// Started again, as from the desktop's menu by a user who cannot see it: the
// widget shown comes forward, and no second one opens; --help only answers.
TEST_F(DesktopWidgetProgramTest, ASecondStartBringsTheFirstForwardAndHelpOpensNothing)
{
    std::optional<QString> window;
    ASSERT_TRUE(waitUntil([&] { return (window = widgetWindow()).has_value(); }, 15s))
        << widget.readAllStandardError().toStdString();
    // Asks xprop afresh at each call, since the state is expected to change twice during the test.
    const auto states = [&] { return property(*window, QStringLiteral("_NET_WM_STATE")); };
    ASSERT_TRUE(waitUntil([&] { return states().contains(QStringLiteral("_NET_WM_STATE_BELOW")); }, 5s));
    // The pointer elsewhere, so that the window is not left at once.
    programOutput(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("700")});
    // An ordinary window opened after it stands above it.
    TextFieldWindow other;
    ASSERT_TRUE(other.isReady());
    // The list runs from the bottom window to the top one, so the topmost id ends the line.
    // xdotool gives ids in decimal and xprop in hexadecimal: 41943043 has to be looked for as
    // 0x2800003. The 0x in front keeps the id from matching the tail of a longer one.
    const auto onTop = [&] {
        const QString stacking = programOutput(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                         QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        return stacking.trimmed().endsWith(QStringLiteral("0x") + QString::number(window->toULongLong(), 16));
    };
    // Without this, finding the widget on top later would not show that the second start had
    // raised it.
    ASSERT_FALSE(onTop());

    // Runs the program once more to its end and gives its exit code and output. It gets the first
    // one's environment, and with it the same store, runtime folder and session bus.
    const auto runAgain = [&](const QStringList& arguments) {
        QProcess again;
        again.setProcessEnvironment(widget.processEnvironment());
        again.start(QStringLiteral(ORVALIN_WIDGET_PROGRAM), arguments);
        const bool ended = again.waitForFinished(15000);
        if (!ended)
            again.kill();
        // After a kill this waits until the process is really gone; when it had ended already, the
        // call returns at once.
        again.waitForFinished();
        // A start that had to be killed counts as -1, which cannot pass for the 0 the checks
        // expect.
        return std::pair{ended ? again.exitCode() : -1, QString::fromUtf8(again.readAllStandardOutput())};
    };
    const auto [helpStatus, help] = runAgain({QStringLiteral("--help")});
    EXPECT_EQ(helpStatus, 0);
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: orvalin-widget"))) << help.toStdString();
    EXPECT_TRUE(states().contains(QStringLiteral("_NET_WM_STATE_BELOW")));

    // Ending by itself with 0 shows that the second start did not stay on as another widget.
    EXPECT_EQ(runAgain({}).first, 0);
    EXPECT_TRUE(waitUntil([&] { return !states().contains(QStringLiteral("_NET_WM_STATE_BELOW")); }, 5s))
        << states().toStdString();
    // Losing the below state only puts the widget back among ordinary windows; its place above the
    // other one is checked separately.
    EXPECT_TRUE(waitUntil(onTop, 5s)) << "not above the ordinary window";
    EXPECT_EQ(widget.state(), QProcess::Running);

    // Once the user has been over it and left, it goes back below the others.
    const QRect frame = geometry(*window);
    // The pointer was parked outside, so this move to the middle makes it enter the window.
    programOutput(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(frame.center().x()),
                                              QString::number(frame.center().y())});
    // The condition is never true, so this simply lets 300 ms pass, time for the widget to notice
    // the pointer before it leaves again.
    waitUntil([] { return false; }, 300ms);
    programOutput(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("700")});
    EXPECT_TRUE(waitUntil([&] { return states().contains(QStringLiteral("_NET_WM_STATE_BELOW")); }, 5s));
}

} // namespace
