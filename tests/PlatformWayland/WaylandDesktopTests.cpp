#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/ClipboardKeeperProcess.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/PlatformWayland/LateSelectionReader.h"
#include "tests/Support/TemporaryFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Toolkit = TextFieldWindow::Toolkit;
using Which = DataControlSelections::Which;

ClipboardItem textItem(const QString& text)
{
    return {{QStringLiteral("text/plain;charset=utf-8"), text.toUtf8()}};
}

// A Wayland program may take the clipboard only in answer to the user's
// input: a key the user typed in it, seen there before the copy a test makes.
void touch(KeySender& keys, TextFieldWindow& field)
{
    keys.typeCharacter(QStringLiteral("x"));
    ASSERT_EQ(field.settledText(QStringLiteral("x")), QStringLiteral("x"));
}

void typeText(KeySender& keys, const QString& text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (graphemes.toNextBoundary() != -1) {
        keys.typeCharacter(text.mid(start, graphemes.position() - start));
        start = graphemes.position();
    }
}

// The desktop's pieces as the app makes them on a wlroots compositor, against
// headless sway and real Qt and GTK 3 programs running as Wayland clients.
class WaylandDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.connection.isConnected());
        ASSERT_TRUE(desktop.connection.missingProtocols() == QStringList{QStringLiteral("zwlr_layer_shell_v1")}
                    || desktop.connection.missingProtocols().isEmpty())
            << qPrintable(desktop.connection.missingProtocols().join(u' '));
    }

    // The active window's app id once it is `appID`.
    QString settledFront(const QString& appID)
    {
        QString seen;
        waitUntil([&] {
            const std::optional<RunningApp> front = desktop.frontApp.current();
            seen = front && front->windowClass ? *front->windowClass : QString();
            return seen == appID;
        });
        return seen;
    }

    WaylandDesktop desktop;
};

class WaylandFieldTest : public WaylandDesktopTest, public ::testing::WithParamInterface<Toolkit> {};

TEST_P(WaylandFieldTest, TypedAndPastedTextReachesTheFocusedField)
{
    TextFieldWindow field(GetParam());
    ASSERT_TRUE(field.isReady());
    // Characters no keyboard layout holds at once: each gets a key of its own.
    const QString typed = QStringLiteral("Grüße ✓ 日本 e\u0301");
    typeText(desktop.keys, typed);
    EXPECT_EQ(field.settledText(typed), typed);

    desktop.clipboard.replace({textItem(QStringLiteral(" pasted"))});
    desktop.keys.pressKey(XK_v, KeySender::Modifier::control);
    EXPECT_EQ(field.settledText(typed + QStringLiteral(" pasted")), typed + QStringLiteral(" pasted"));
    // The fetch counts once the field had time to finish reading it.
    EXPECT_TRUE(waitUntil([&] { return desktop.clipboard.writtenTextFetches() > 0; }));
}

TEST_P(WaylandFieldTest, TheClipboardComesBackTypeForType)
{
    TextFieldWindow field(GetParam());
    ASSERT_TRUE(field.isReady());
    ASSERT_NO_FATAL_FAILURE(touch(desktop.keys, field));
    const ClipboardItem copied = {{QStringLiteral("text/plain"), QByteArrayLiteral("copied")},
                                  {QStringLiteral("text/html"), QByteArrayLiteral("<b>copied</b>")},
                                  {QStringLiteral("application/x-orvalin-test"), QByteArray("\x00\x01\xff", 3)}};
    field.ownClipboard(copied);
    ASSERT_TRUE(waitUntil([&] { return desktop.clipboard.formats().contains(QStringLiteral("text/html")); }));
    const ClipboardItem before = field.clipboard();
    const std::optional<ExactContents> saved = desktop.clipboard.exactContents();
    ASSERT_TRUE(saved && saved->whole);
    // A second program reading the same clipboard gets the same.
    EXPECT_EQ(desktop.clipboard.exactContents(), saved);

    desktop.clipboard.replace({textItem(QStringLiteral("borrowed"))});
    EXPECT_TRUE(desktop.clipboard.lastReplaceTook());
    EXPECT_EQ(desktop.clipboard.plainText(), QStringLiteral("borrowed"));
    ClipboardItem borrowed;
    ASSERT_TRUE(waitUntil([&] {
        borrowed = field.clipboard();
        return borrowed == textItem(QStringLiteral("borrowed"));
    })) << borrowed.size();

    EXPECT_TRUE(desktop.clipboard.offerExactly(saved->targets));
    EXPECT_EQ(field.settledClipboard(before), before);
}

// A loaded reader may ask for the text just before the paste's bound and
// still be reading it after: the clipboard is not given back from under it.
TEST_F(WaylandDesktopTest, AFetchOfTheWrittenTextIsSeenFromItsAskingToItsEnd)
{
    const QString text = QStringLiteral("fetched slowly");
    desktop.clipboard.replace({textItem(text)});
    LateSelectionReader reader;
    ASSERT_TRUE(reader.seesClipboard());
    EXPECT_FALSE(desktop.clipboard.writtenTextIsBeingFetched());

    ASSERT_TRUE(reader.ask(QStringLiteral("text/plain;charset=utf-8")));
    EXPECT_TRUE(waitUntil([&] { return desktop.clipboard.writtenTextIsBeingFetched(); }));
    EXPECT_EQ(desktop.clipboard.writtenTextFetches(), 0);

    QByteArray taken;
    EXPECT_TRUE(waitUntil([&] {
        taken += reader.takeWritten();
        return taken.size() >= text.toUtf8().size();
    }));
    EXPECT_EQ(taken, text.toUtf8());
    EXPECT_TRUE(waitUntil([&] { return desktop.clipboard.writtenTextFetches() == 1; }));
    EXPECT_FALSE(desktop.clipboard.writtenTextIsBeingFetched());
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandFieldTest, ::testing::Values(Toolkit::qt, Toolkit::gtk),
                         TextFieldWindow::toolkitName);

TEST_F(WaylandDesktopTest, TheSelectionIsReadFromThePrimarySelectionOfTheAppInFront)
{
    TextFieldWindow field(Toolkit::gtk);
    ASSERT_TRUE(field.isReady());
    field.select(QStringLiteral("chosen words"));
    std::optional<QString> selected;
    waitUntil([&] { return (selected = desktop.primary.plainText()) == QStringLiteral("chosen words"); });
    EXPECT_EQ(selected, QStringLiteral("chosen words"));
    EXPECT_TRUE(desktop.primary.isOwnedByTheFrontApp());
    const quint64 selecting = desktop.frontApp.current()->window;
    const std::optional<qint64> selectingSince = desktop.toplevels.activeSince();
    ASSERT_TRUE(selectingSince);

    // Another window in front did not make that selection.
    TextFieldWindow other(Toolkit::qt);
    ASSERT_TRUE(other.isReady());
    ASSERT_EQ(settledFront(QStringLiteral("TextFieldClient")), QStringLiteral("TextFieldClient"));
    const quint64 otherWindow = desktop.frontApp.current()->window;
    EXPECT_FALSE(desktop.primary.isOwnedByTheFrontApp());

    // Back in front after a loan of the keyboard (the flower's), the window
    // still made that selection; back in front any other way, it is as new.
    desktop.toplevels.resumeActiveSince(selecting, *selectingSince);
    ASSERT_TRUE(desktop.toplevels.activate(selecting));
    ASSERT_EQ(settledFront(QStringLiteral("OrvalinGtkTextField")), QStringLiteral("OrvalinGtkTextField"));
    EXPECT_EQ(desktop.toplevels.activeSince(), selectingSince);
    EXPECT_TRUE(desktop.primary.isOwnedByTheFrontApp());
    ASSERT_TRUE(desktop.toplevels.activate(otherWindow));
    ASSERT_EQ(settledFront(QStringLiteral("TextFieldClient")), QStringLiteral("TextFieldClient"));
    ASSERT_TRUE(desktop.toplevels.activate(selecting));
    ASSERT_EQ(settledFront(QStringLiteral("OrvalinGtkTextField")), QStringLiteral("OrvalinGtkTextField"));
    EXPECT_FALSE(desktop.primary.isOwnedByTheFrontApp());
}

// A program behind on a loaded desktop handles Ctrl+C long after the key went
// out. The compositor answers for it at once, which tells nothing of the
// program: its copy is still waited for and read, and the user's clipboard
// comes back.
TEST_F(WaylandDesktopTest, ABusyAppsCopyIsWaitedForThoughTheCompositorAnswersForIt)
{
    TextFieldWindow field(Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_EQ(settledFront(QStringLiteral("TextFieldClient")), QStringLiteral("TextFieldClient"));
    const QString selected = QStringLiteral("the selected words ✓");
    field.select(selected);
    const ClipboardItem users = textItem(QStringLiteral("what the user copied"));
    desktop.clipboard.replace({users});
    const std::optional<RunningApp> front = desktop.frontApp.current();
    ASSERT_TRUE(front);

    TimerScheduler scheduler;
    PermissionsManager permissions{true, desktop.trust, desktop.secureInput};
    TemporaryFolder state;
    // No primary selection: the copy is the way under test.
    SelectionService selection(permissions, JSONFileStore(state.path()), true,
                               {desktop.accessibility, desktop.clipboard, desktop.keys, scheduler, Clock::system(),
                                nullptr, false, &desktop.ping});
    const auto behind = SelectionService::copyDeadline * 2;
    QElapsedTimer took;
    took.start();
    field.hang(behind);
    std::optional<SelectionResult> result;
    selection.capture(TargetApp{.bundleID = front->appID, .window = front->window},
                      [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 10s));

    EXPECT_EQ(result->text, selected);
    EXPECT_EQ(result->source, SelectionSource::clipboard);
    EXPECT_GE(took.elapsed(), behind.count());
    EXPECT_EQ(desktop.clipboard.plainText(), QStringLiteral("what the user copied"));
}

TEST_F(WaylandDesktopTest, TheFrontAppIsTheActiveWindowAndIsBroughtBack)
{
    TextFieldWindow qt(Toolkit::qt);
    ASSERT_TRUE(qt.isReady());
    ASSERT_EQ(settledFront(QStringLiteral("TextFieldClient")), QStringLiteral("TextFieldClient"));
    const quint64 qtWindow = desktop.frontApp.current()->window;

    TextFieldWindow gtk(Toolkit::gtk);
    ASSERT_TRUE(gtk.isReady());
    const QString gtkID = settledFront(QStringLiteral("OrvalinGtkTextField"));
    EXPECT_EQ(gtkID, QStringLiteral("OrvalinGtkTextField"));
    EXPECT_FALSE(desktop.screenWindows.placement(desktop.frontApp.current()->window)->fullScreenState);

    EXPECT_TRUE(desktop.activator.activate(0, qtWindow));
    EXPECT_EQ(settledFront(QStringLiteral("TextFieldClient")), QStringLiteral("TextFieldClient"));
    EXPECT_FALSE(desktop.activator.activate(0, 0));
}

// An owner on a busy desktop answers late but answers: its clipboard is read
// whole, so a paste may borrow it rather than type the text.
TEST_F(WaylandDesktopTest, AClipboardOwnerThatAnswersLateIsReadWhole)
{
    TextFieldWindow owner(Toolkit::qt);
    ASSERT_TRUE(owner.isReady());
    ASSERT_NO_FATAL_FAILURE(touch(desktop.keys, owner));
    const ClipboardItem slowType = {{QStringLiteral("application/x-orvalin-slow"), QByteArrayLiteral("kept all along")}};
    owner.ownClipboardStalling({{QStringLiteral("text/plain"), QByteArrayLiteral("what the user copied")}}, slowType,
                               std::chrono::milliseconds(1000));
    ASSERT_TRUE(waitUntil([&] { return desktop.clipboard.formats().contains(slowType.begin()->first); }));

    const std::optional<ExactContents> contents = desktop.clipboard.exactContents();
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->whole);
    const auto slow = std::find_if(contents->targets.begin(), contents->targets.end(),
                                   [&](const ClipboardTarget& target) { return target.name == slowType.begin()->first; });
    ASSERT_NE(slow, contents->targets.end());
    EXPECT_EQ(slow->data, slowType.begin()->second);
}

TEST_F(WaylandDesktopTest, ClipboardHistoryKeepsCopiesButNotWhatPasswordManagersMark)
{
    TimerScheduler scheduler;
    ClipboardWatcher watcher(desktop.clipboard, scheduler);
    watcher.start();
    TextFieldWindow field(Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_NO_FATAL_FAILURE(touch(desktop.keys, field));
    // What a password manager copies, with its hint.
    field.ownClipboard({{QStringLiteral("text/plain"), QByteArrayLiteral("hunter2")},
                        {QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret")}});
    ASSERT_TRUE(waitUntil(
        [&] { return desktop.clipboard.formats().contains(QStringLiteral("x-kde-passwordManagerHint")); }));
    field.ownClipboard({{QStringLiteral("text/plain"), QByteArrayLiteral("a plain copy")}});
    EXPECT_TRUE(waitUntil([&] { return !watcher.history().items().isEmpty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(watcher.history().items(), QStringList{QStringLiteral("a plain copy")});
}

} // namespace

namespace {

// Contents put back through the keeper are served by it, type for type, after
// the desktop that put them back is gone, until another program copies; then
// the keeper ends.
TEST(WaylandClipboardKeeperTest, TheKeeperServesWhatWasPutBackUntilAnotherProgramCopies)
{
    const ClipboardTargets given{{QStringLiteral("text/plain"), QStringLiteral("text/plain"), 8, QByteArrayLiteral("kept")},
                                 {QStringLiteral("text/html"), QStringLiteral("text/html"), 8, QByteArrayLiteral("<b>kept</b>")}};
    WaylandDesktop reader;
    {
        WaylandDesktop app;
        app.clipboard.setKeeper(std::make_unique<ClipboardKeeperProcess>(
            QStringLiteral(ORVALIN_CLIPBOARD_KEEPER), QStringList{QStringLiteral("--wayland"), QStringLiteral("CLIPBOARD")}));
        ASSERT_TRUE(app.clipboard.offerExactly(given));
        EXPECT_TRUE(app.clipboard.lastReplaceTook());
        EXPECT_FALSE(app.selections.ownOfferIsCurrent(Which::clipboard));
        // Our own keeper's offer is no selection of the app in front.
        app.clipboard.frontAppSince = [] { return std::optional<qint64>(0); };
        EXPECT_FALSE(app.clipboard.isOwnedByTheFrontApp());
    }
    // What the compositor told the reader before the keeper's offer is old.
    reader.selections.catchUp();
    std::optional<ExactContents> kept;
    ASSERT_TRUE(waitUntil([&] { return (kept = reader.clipboard.exactContents()) && kept->targets.size() == 2; }));
    EXPECT_TRUE(kept->whole);
    auto sorted = [](ClipboardTargets targets) {
        std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return targets;
    };
    EXPECT_EQ(sorted(kept->targets), sorted(given));

    QProcess keeperList;
    keeperList.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), QStringLiteral("-P"),
                                               QString::number(QCoreApplication::applicationPid()),
                                               QStringLiteral("orvalin-clipboard-keeper")});
    keeperList.waitForFinished(5000);
    const QString keepers = QString::fromUtf8(keeperList.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(keepers.isEmpty());
    reader.clipboard.replace({textItem(QStringLiteral("another program's"))});
    EXPECT_TRUE(reader.clipboard.lastReplaceTook());
    EXPECT_TRUE(waitUntil([&] {
        for (const QString& pid : keepers.split(u'\n')) {
            QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
            if (status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z "))
                return false;
        }
        return true;
    })) << "a keeper still runs after another program copied";
}

} // namespace
