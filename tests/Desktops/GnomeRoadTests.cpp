#include "OrvalinCore/Support/JsonValue.h"
#include "tests/Desktops/GnomeShell.h"
#include "tests/Desktops/RealDesktop.h"
#include "tests/Desktops/SharedDesktopTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Kind = RealDesktop::Kind;

const QString usersClipboard = QStringLiteral("OLD-CLIPBOARD-42");
const QString shorten = QStringLiteral("Make the following significantly more concise without removing important "
                                       "information.\n\n");
const QString explain = QStringLiteral("Explain the following clearly and simply. Assume I am intelligent but "
                                       "unfamiliar with the subject.\n\n");

// The built app on the real GNOME Shell, as a user's program: started from
// outside the desktop with its environment and a home of its own, it takes
// GNOME's road by itself. The test answers the desktop's question, plays the
// user's hands through the shell, and reads the field the text is for and
// the clipboard through GNOME's X11 server, which shares it.
class GnomeRoadTest : public SharedDesktopTest {
protected:
    void SetUp() override
    {
        SharedDesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        desktop().enter(fieldEnvironment);
    }

    void TearDown() override
    {
        for (QProcess* process : {&app, &clipboardOwner}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    GnomeShell& shell() { return desktop().gnome(); }

    // The app's environment: the desktop's, with its own home; the road is
    // the app's own choice unless `platform` names one.
    QProcessEnvironment appEnvironment(const QString& platform = {})
    {
        QProcessEnvironment environment = appHomeEnvironment(home.path());
        const QProcessEnvironment outside = desktop().environment();
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DISPLAY",
                                 "XAUTHORITY"})
            environment.insert(QString::fromLatin1(name), outside.value(QString::fromLatin1(name)));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), desktop().waylandSocket());
        environment.remove(QStringLiteral("GDK_BACKEND"));
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return environment;
    }

    // Starts the app and allows its remote desktop session, which GNOME asks
    // about (43 at every start).
    bool startApp(const QString& platform = {})
    {
        environment = appEnvironment(platform);
        QFile settings(home.filePath(QStringLiteral("store/settings.json")));
        // A template's missing selection stays empty: what the user copied
        // may then reach the field only by a paste.
        const QByteArray chosen = QByteArrayLiteral(R"({"hasCompletedOnboarding": true, "walkthroughVersion": 4,
                                                        "selectionFallback": "insertBare", "clipboardHistoryEnabled": )")
                                  + (keepsCopies ? "true}" : "false}");
        if (environment.isEmpty() || !settings.open(QIODevice::WriteOnly) || settings.write(chosen) < 0)
            return false;
        settings.close();
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(ORVALIN_APP_PROGRAM), {});
        return app.waitForStarted() && waitUntil([&] { return log().contains(QStringLiteral("[orvalin] started ")); }, 30s)
               && shell().answerRemoteDesktopDialog(true);
    }

    QString log()
    {
        m_log += QString::fromUtf8(app.readAllStandardError());
        return m_log;
    }

    int command(const QStringList& arguments)
    {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(ORVALIN_APP_PROGRAM), arguments);
        if (!run.waitForFinished(60000))
            return -1;
        m_log += QString::fromUtf8(run.readAllStandardError());
        return run.exitCode();
    }

    // What the user copied before: held by a program of GNOME's X11 server.
    bool userCopies(const QString& text)
    {
        clipboardOwner.setProcessEnvironment(environment);
        clipboardOwner.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                       QStringLiteral("-i"), QStringLiteral("-quiet")});
        if (!clipboardOwner.waitForStarted())
            return false;
        clipboardOwner.write(text.toUtf8());
        clipboardOwner.closeWriteChannel();
        // A read that fails (no owner yet) is no blank clipboard.
        return waitUntil([&] { return readClipboard() == text; });
    }

    QString clipboard() { return readClipboard().value_or(QString()); }

    std::optional<QString> readClipboard()
    {
        QProcess read;
        read.setProcessEnvironment(environment);
        read.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-o")});
        if (!read.waitForFinished(5000) || read.exitStatus() != QProcess::NormalExit || read.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(read.readAllStandardOutput());
    }

    // The flower's button and the centres of its petals on the screen, as
    // the app records them once the ring opened (y upward from the bottom of
    // the screen).
    struct Ring {
        QPoint button;
        std::vector<QPoint> petals;
    };
    std::optional<Ring> ring()
    {
        QFile file(home.filePath(QStringLiteral("state/Orvalin/runtime.json")));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const std::optional<JsonValue> snapshot = JsonValue::parse(file.readAll());
        if (!snapshot)
            return std::nullopt;
        const auto number = [](const JsonValue& value, QStringView key) {
            const JsonValue* member = value.member(key);
            return member ? member->toDouble().value_or(0) : 0.0;
        };
        const double height = number(*snapshot, u"mainScreenHeight");
        const auto at = [&](const JsonValue& point, QStringView x, QStringView y) {
            return QPoint(qRound(number(point, x)), qRound(height - number(point, y)));
        };
        Ring ring{at(*snapshot, u"buttonX", u"buttonY"), {}};
        if (const JsonValue* placed = snapshot->member(u"slots"))
            for (const JsonValue& slot : placed->array())
                ring.petals.push_back(at(slot, u"x", u"y"));
        return ring;
    }

    // The flower's window, as GNOME lists it.
    std::optional<DesktopWindow> flower()
    {
        for (const DesktopWindow& window : desktop().windows())
            if (window.pid == app.processId() && window.title == QStringLiteral("Orvalin"))
                return window;
        return std::nullopt;
    }

    bool fieldHasTheKeyboard(const TextFieldWindow& field)
    {
        return waitUntil([&] {
            const std::optional<DesktopWindow> focused = desktop().focusedWindow();
            return focused && focused->pid == field.pid();
        });
    }

    // The user copies what they select: Ctrl+C in the field that has the
    // keyboard.
    void userCopiesIn(TextFieldWindow& field, const QString& text)
    {
        field.select(text);
        ASSERT_TRUE(shell().pressKeys({XK_Control_L, XK_c})) << qPrintable(shell().error());
        ASSERT_TRUE(waitUntil([&] {
            const ClipboardItem seen = field.clipboard();
            return std::any_of(seen.begin(), seen.end(), [&](const ClipboardItem::value_type& type) {
                return type.first.startsWith(QLatin1String("text/plain")) && type.second == text.toUtf8();
            });
        })) << "the field did not copy " << qPrintable(text) << ": " << ::testing::PrintToString(field.clipboard());
    }

    // A screenshot of the clipboard history's ring, for a failure's message.
    QString historyShown(const char* road)
    {
        const QString png = QDir(QStringLiteral(ORVALIN_RENDER_DIR))
                                .filePath(QStringLiteral("gnome-%1-clipboard-history-%2.png")
                                              .arg(QString::fromStdString(RealDesktop::name(GetParam())),
                                                   QString::fromLatin1(road)));
        QDir().mkpath(QFileInfo(png).path());
        return desktop().screenshot(png) ? QStringLiteral("the ring of kept copies: %1\n").arg(png)
                                         : QStringLiteral("no screenshot: %1\n").arg(desktop().error());
    }

    // "Keep what I copy" on.
    bool keepsCopies = false;
    TemporaryFolder home;
    EnvironmentOverride fieldEnvironment;
    QProcessEnvironment environment;
    QProcess app;
    QProcess clipboardOwner;
    QString m_log;
};

// GNOME keeps the flower above a window opened after it, where the app put it.
TEST_P(GnomeRoadTest, TheFlowerStaysAboveAWindowOpenedAfterIt)
{
    ASSERT_TRUE(startApp()) << qPrintable(log()) << qPrintable(shell().error());
    ASSERT_TRUE(waitUntil([&] { return flower().has_value(); })) << qPrintable(log());
    const QRect placed = flower()->frame;
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(fieldHasTheKeyboard(field));

    std::vector<qint64> stack;
    for (const DesktopWindow& window : desktop().windows())
        if (window.pid == field.pid() || window.pid == app.processId())
            stack.push_back(window.pid);
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), app.processId()) << ::testing::PrintToString(desktop().windows());
    EXPECT_EQ(flower()->frame, placed) << "GNOME moved the flower";
}

// A petal chosen by the pointer: the ring's window, which took the keyboard
// with the click, gives it back to the field, the text lands there, and the
// user's clipboard is as it was.
TEST_P(GnomeRoadTest, AVanelChosenByPointerGoesIntoTheWindowBehindAndTheClipboardComesBack)
{
    ASSERT_TRUE(startApp()) << qPrintable(log()) << qPrintable(shell().error());
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(fieldHasTheKeyboard(field));
    ASSERT_TRUE(userCopies(usersClipboard));
    std::optional<DesktopWindow> button;
    ASSERT_TRUE(waitUntil([&] { return (button = flower()).has_value(); })) << qPrintable(log());

    ASSERT_TRUE(shell().click(button->frame.center()));
    std::optional<Ring> open;
    ASSERT_TRUE(waitUntil([&] { return (open = ring()) && open->petals.size() == 5; })) << qPrintable(log());
    ASSERT_TRUE(shell().click(open->petals[2]));
    EXPECT_EQ(field.settledText(shorten), shorten) << qPrintable(log());
    EXPECT_TRUE(fieldHasTheKeyboard(field));
    EXPECT_TRUE(waitUntil([&] { return clipboard() == usersClipboard; })) << qPrintable(clipboard());
}

// The summon (a custom shortcut's `orvalin --summon`) opens the ring with the
// keyboard, and a digit runs its vanel into the field.
TEST_P(GnomeRoadTest, AVanelChosenByItsDigitGoesIntoTheWindowBehindAndTheClipboardComesBack)
{
    ASSERT_TRUE(startApp()) << qPrintable(log()) << qPrintable(shell().error());
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(fieldHasTheKeyboard(field));
    ASSERT_TRUE(userCopies(usersClipboard));

    ASSERT_EQ(command({QStringLiteral("--summon")}), 0) << qPrintable(log());
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<DesktopWindow> focused = desktop().focusedWindow();
        return focused && focused->pid == app.processId();
    })) << "the ring never took the keyboard: " << ::testing::PrintToString(desktop().windows());
    ASSERT_TRUE(shell().pressKeys({XK_3}));
    EXPECT_EQ(field.settledText(shorten), shorten) << qPrintable(log());
    EXPECT_TRUE(fieldHasTheKeyboard(field));
    EXPECT_TRUE(waitUntil([&] { return clipboard() == usersClipboard; })) << qPrintable(clipboard());
}

// `orvalin --insert`, as a custom shortcut runs it, never pastes what the
// user copied before: with the app's windows on GNOME's X11 server the
// clipboard takes the text; as a native Wayland client, whose clipboard
// GNOME ignores while it has no keyboard, it goes through the remote desktop
// session's clipboard where GNOME gives one (48), and is typed where not (43).
TEST_P(GnomeRoadTest, InsertNeverPastesAClipboardOrvalinCouldNotWrite)
{
    for (const QString& platform : {QString(), QStringLiteral("wayland")}) {
        SCOPED_TRACE(platform.isEmpty() ? "the app's own road" : "a native Wayland client");
        ASSERT_TRUE(startApp(platform)) << qPrintable(log()) << qPrintable(shell().error());
        TextFieldWindow field;
        ASSERT_TRUE(field.isReady());
        ASSERT_TRUE(fieldHasTheKeyboard(field));
        ASSERT_TRUE(userCopies(usersClipboard));

        EXPECT_EQ(command({QStringLiteral("--insert"), QStringLiteral("Explain")}), 0) << qPrintable(log());
        const QString inserted = field.settledText(explain);
        EXPECT_FALSE(inserted.contains(usersClipboard)) << qPrintable(inserted) << qPrintable(log());
        EXPECT_EQ(inserted, explain) << qPrintable(inserted);
        EXPECT_EQ(clipboard(), usersClipboard);
        const bool pastes = platform.isEmpty() || GetParam() == Kind::gnome48;
        EXPECT_EQ(log().contains(QStringLiteral("insert.paste")), pastes) << qPrintable(log());
        TearDown();
        m_log.clear();
    }
}

// With "Keep what I copy" on, texts copied in other apps reach the clipboard
// history while they have the keyboard: the ring gains its clipboard vanel,
// whose inner ring holds one vanel for each. A native Wayland client reads
// the clipboard through the remote desktop session where GNOME gives one
// (48); GNOME 43 hands it the clipboard only while it has the keyboard.
TEST_P(GnomeRoadTest, CopiesMadeInOtherAppsReachTheClipboardHistory)
{
    keepsCopies = true;
    const QString copies[] = {QStringLiteral("copied in Qt"), QStringLiteral("copied in GTK ✓")};
    for (const QString& platform : {QString(), QStringLiteral("wayland")}) {
        SCOPED_TRACE(platform.isEmpty() ? "the app's own road" : "a native Wayland client");
        const bool seesCopies = platform.isEmpty() || GetParam() == Kind::gnome48;
        // The history is read twice a second: each copy is seen on its own.
        // Where GNOME hides copies from the app, it is given the time it
        // would need to see one.
        const auto copySeen = [&](int entries) {
            if (!seesCopies) {
                waitUntil([] { return false; }, 1500ms);
                return true;
            }
            const QRegularExpression recorded(
                QStringLiteral(R"(clipboard\.recorded [^\n]*entries=%1\.0)").arg(entries));
            return waitUntil([&] { return recorded.match(log()).hasMatch(); });
        };
        environment = appEnvironment(platform);
        // A blank clipboard, which the history leaves out, so that it holds
        // nothing from before.
        ASSERT_TRUE(userCopies(QString()));
        ASSERT_TRUE(startApp(platform)) << qPrintable(log()) << qPrintable(shell().error());
        std::optional<DesktopWindow> button;
        ASSERT_TRUE(waitUntil([&] { return (button = flower()).has_value(); })) << qPrintable(log());
        {
            TextFieldWindow qt(TextFieldWindow::Toolkit::qt);
            ASSERT_TRUE(qt.isReady());
            ASSERT_TRUE(fieldHasTheKeyboard(qt));
            ASSERT_NO_FATAL_FAILURE(userCopiesIn(qt, copies[0]));
            ASSERT_TRUE(copySeen(1)) << qPrintable(log());
            TextFieldWindow gtk(TextFieldWindow::Toolkit::gtk);
            ASSERT_TRUE(gtk.isReady());
            ASSERT_TRUE(fieldHasTheKeyboard(gtk));
            ASSERT_NO_FATAL_FAILURE(userCopiesIn(gtk, copies[1]));
            ASSERT_TRUE(copySeen(2)) << qPrintable(log());
        }
        // With the fields gone nothing covers the flower; the ring's
        // clipboard vanel comes last and opens the copies' ring.
        QFile::remove(home.filePath(QStringLiteral("state/Orvalin/runtime.json")));
        ASSERT_TRUE(shell().click(button->frame.center()));
        std::optional<Ring> open;
        ASSERT_TRUE(waitUntil([&] { return (open = ring()) && open->petals.size() >= 5; })) << qPrintable(log());
        std::size_t kept = 0;
        if (open->petals.size() == 6 || seesCopies) {
            ASSERT_EQ(open->petals.size(), 6u) << "no clipboard vanel on the ring: " << qPrintable(log());
            // The ring shows a moment before GNOME hands it the keyboard.
            ASSERT_TRUE(waitUntil([&] {
                const std::optional<DesktopWindow> focused = desktop().focusedWindow();
                return focused && focused->pid == app.processId() && focused->frame != button->frame;
            })) << "the ring never took the keyboard: " << ::testing::PrintToString(desktop().windows());
            QFile::remove(home.filePath(QStringLiteral("state/Orvalin/runtime.json")));
            ASSERT_TRUE(shell().pressKeys({XK_6}));
            waitUntil([&] { return (open = ring()) && open->petals.size() == 2; }, 5s);
            kept = open ? open->petals.size() : 0;
        }
        // The inner ring's petals show what was kept, the log when.
        const auto shown = [&] { return historyShown(platform.isEmpty() ? "own-road" : "wayland") + log(); };
        if (seesCopies)
            EXPECT_EQ(kept, 2u) << qPrintable(shown());
        else
            // Given the keyboard, the ring may see the last copy; never the
            // one before it.
            EXPECT_LE(kept, 1u) << qPrintable(shown());
        TearDown();
        m_log.clear();
    }
}

// One suite per desktop, so that its tests share one start of it.
INSTANTIATE_TEST_SUITE_P(Debian12, GnomeRoadTest, ::testing::Values(Kind::gnome43),
                         [](const ::testing::TestParamInfo<Kind>& kind) { return RealDesktop::name(kind.param); });
INSTANTIATE_TEST_SUITE_P(Debian13, GnomeRoadTest, ::testing::Values(Kind::gnome48),
                         [](const ::testing::TestParamInfo<Kind>& kind) { return RealDesktop::name(kind.param); });

} // namespace
