#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/SystemClipboard.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/XTestKeySender.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class SelectionRoadTest : public ::testing::TestWithParam<TextFieldWindow::Toolkit> {};

// The program that copies on the synthetic key owns the clipboard from its key
// event's time on, so giving the clipboard back must claim it afresh. The
// owner is a GTK program, which lists the clipboard's X targets as they are.
TEST_P(SelectionRoadTest, TheSyntheticCopyReadsTheSelectionAndGivesTheClipboardBackTypeForType)
{
    TextFieldWindow owner(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(owner.isReady());
    const ClipboardItem users = {
        {QStringLiteral("text/plain;charset=utf-8"), "what the user copied ✓"},
        {QStringLiteral("text/html"), "<b>what the user copied</b>"},
        {QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x00", 19)},
    };
    owner.ownClipboard(users);
    ASSERT_EQ(owner.settledClipboard(users), users);
    TextFieldWindow window(GetParam());
    ASSERT_TRUE(window.isReady());
    const QString selected = QStringLiteral("die Auswahl, 世界 ✓\nzweite Zeile");
    window.select(selected);
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front && front->appID);

    TemporaryFolder folder;
    X11AccessibilityTrust trust;
    X11SecureInput secureInput;
    PermissionsManager permissions(true, trust, secureInput);
    UnavailableAccessibility accessibility;
    SystemClipboard clipboard;
    XTestKeySender keys;
    TimerScheduler scheduler;
    SelectionService service(permissions, JSONFileStore(folder.path()), true,
                             {accessibility, clipboard, keys, scheduler, Clock::system()});
    // Losing the race for the clipboard was the rule, not the exception: a
    // few rounds show it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::optional<SelectionResult> result;
        service.capture(TargetApp{.bundleID = front->appID, .window = front->window}, [&](SelectionResult captured) { result = captured; });
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));

        EXPECT_EQ(*result, (SelectionResult{selected, SelectionSource::clipboard}));
        EXPECT_EQ(service.knownCapability(*front->appID), AppCapability::Path::clipboard);
        EXPECT_EQ(owner.settledClipboard(users), users);
    }
}

INSTANTIATE_TEST_SUITE_P(Toolkits, SelectionRoadTest,
                         ::testing::Values(TextFieldWindow::Toolkit::qt, TextFieldWindow::Toolkit::gtk),
                         TextFieldWindow::toolkitName);

// An app that copies on the synthetic key only after the deadline, as a
// browser on a busy desktop does, takes the clipboard already given back: the
// user's clipboard goes back over that late copy, type for type.
TEST(LateCopyRoadTest, TheUsersClipboardGoesBackOverACopyThatCameTooLate)
{
    TextFieldWindow owner(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(owner.isReady());
    const ClipboardItem users = {
        {QStringLiteral("text/plain;charset=utf-8"), "what the user copied ✓"},
        {QStringLiteral("text/html"), "<b>what the user copied</b>"},
    };
    owner.ownClipboard(users);
    ASSERT_EQ(owner.settledClipboard(users), users);
    TextFieldWindow window(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(window.isReady());
    window.select(QStringLiteral("the selection"));
    window.copyLate(SelectionService::copyDeadline * 2);
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front && front->pid == window.pid());

    X11TextDesk desk;
    std::optional<SelectionResult> result;
    desk.selection.capture(TargetApp{.bundleID = front->appID, .window = front->window},
                           [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, SelectionResult{});
    const quint64 changesWhenFinished = desk.clipboard.changeCount();

    // The late copy took the clipboard, and it was taken back.
    EXPECT_TRUE(waitUntil([&] { return desk.clipboard.changeCount() >= changesWhenFinished + 2; }));
    EXPECT_EQ(owner.settledClipboard(users), users);
}

// A program that runs behind, as on a loaded desktop, handles Ctrl+C long
// after the usual deadline: asked right after the key, it answers as late,
// and its copy is waited for and read. The user's clipboard comes back.
TEST(LateCopyRoadTest, ABusyAppsCopyIsWaitedForAsLongAsItTakesToAnswer)
{
    TextFieldWindow owner(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(owner.isReady());
    const ClipboardItem users = {
        {QStringLiteral("text/plain;charset=utf-8"), "what the user copied ✓"},
        {QStringLiteral("text/html"), "<b>what the user copied</b>"},
    };
    owner.ownClipboard(users);
    ASSERT_EQ(owner.settledClipboard(users), users);
    TextFieldWindow window(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(window.isReady());
    window.select(QStringLiteral("the selection"));
    const auto front = frontWhenItIs(window.pid());
    ASSERT_TRUE(front && front->pid == window.pid());

    X11TextDesk desk;
    std::optional<SelectionResult> result;
    QElapsedTimer took;
    took.start();
    window.hang(SelectionService::copyDeadline * 3);
    desk.selection.capture(TargetApp{.bundleID = front->appID, .window = front->window},
                           [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, (SelectionResult{QStringLiteral("the selection"), SelectionSource::clipboard}));
    EXPECT_GE(took.elapsed(), (SelectionService::copyDeadline * 3).count());
    EXPECT_EQ(owner.settledClipboard(users), users);
}

TEST(ClipboardWatcherRoadTest, TheWatcherRecordsAnotherProgramsCopyAndSkipsASecret)
{
    TextFieldWindow other;
    ASSERT_TRUE(other.isReady());
    other.clearClipboard();
    SystemClipboard clipboard;
    ManualScheduler scheduler;
    ClipboardWatcher watcher(clipboard, scheduler);
    watcher.start();

    // Each copy is polled once the clipboard reports it.
    const auto copyAndPoll = [&](const ClipboardItem& item) {
        const quint64 count = clipboard.changeCount();
        other.ownClipboard(item);
        EXPECT_TRUE(waitUntil([&] { return clipboard.changeCount() != count; }));
        scheduler.advance(ClipboardWatcher::interval);
    };
    copyAndPoll({{QStringLiteral("text/plain"), "copied elsewhere ✓"}});
    EXPECT_EQ(watcher.history().items(), QStringList{QStringLiteral("copied elsewhere ✓")});

    copyAndPoll({{QStringLiteral("text/plain"), "hunter2"},
                 {QStringLiteral("x-kde-passwordManagerHint"), "secret"}});
    EXPECT_EQ(clipboard.plainText(), QStringLiteral("hunter2"));
    EXPECT_EQ(watcher.history().items(), QStringList{QStringLiteral("copied elsewhere ✓")});
}

} // namespace
