#include "OrvalinServices/Text/PasteboardGuard.h"
#include "Platform/SystemClipboard.h"
#include "Platform/ClipboardKeeperMessage.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11SelectionOwner.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/SettingsDaemonClipboardManager.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/XclipClipboard.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qsizetype keeperHeader = ClipboardKeeperMessage::headerSize;

TEST(ClipboardKeeperMessageTest, CarriesTheContentsTypeForTypeAndRefusesWhatDoesNotFit)
{
    const ClipboardTargets targets = {
        {QStringLiteral("UTF8_STRING"), QStringLiteral("UTF8_STRING"), 8, QByteArray("Grüße")},
        {QStringLiteral("image/png"), QStringLiteral("image/png"), 8, QByteArray("\x89PNG\0\xff", 6)},
        {QStringLiteral("application/x-counts"), QStringLiteral("INTEGER"), 32, QByteArray("\1\0\0\0", 4)},
    };
    for (const ClipboardTargets& sent : {targets, ClipboardTargets{}}) {
        const QByteArray message = ClipboardKeeperMessage::encode(sent);
        ASSERT_EQ(ClipboardKeeperMessage::contentsSize(message.left(keeperHeader)), message.size() - keeperHeader);
        EXPECT_EQ(ClipboardKeeperMessage::decode(message.mid(keeperHeader)), sent);
    }
    const QByteArray contents = ClipboardKeeperMessage::encode(targets).mid(keeperHeader);
    EXPECT_EQ(ClipboardKeeperMessage::decode(contents.chopped(1)), std::nullopt);
    EXPECT_EQ(ClipboardKeeperMessage::decode(contents + 'x'), std::nullopt);
    EXPECT_EQ(ClipboardKeeperMessage::contentsSize(QByteArray(keeperHeader, '\xff')), std::nullopt);
    EXPECT_EQ(ClipboardKeeperMessage::contentsSize(QByteArray(keeperHeader - 1, '\0')), std::nullopt);
}

const ClipboardItem keptClipboard = {
    {QStringLiteral("text/plain"), "what the user copied"},
    {QStringLiteral("text/html"), "<b>what the user copied</b>"},
    {QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
};

// The user's clipboard, put back after the app borrowed it, goes to a keeper
// process that offers it after the app is gone: here the app's clipboard
// ends with the test's block, as it ends when the app quits.
class ClipboardKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XclipClipboard::isInstalled())
            GTEST_SKIP() << "xclip is not installed";
        ASSERT_TRUE(window.isReady());
        window.ownClipboard(keptClipboard);
        ASSERT_TRUE(waitUntil([&] { return XclipClipboard::offered().count(QStringLiteral("text/html")) == 1; }));
        before = XclipClipboard::offered();
    }

    void TearDown() override
    {
        if (manager.state() != QProcess::NotRunning) {
            manager.terminate();
            manager.waitForFinished(5000);
        }
    }

    // Borrows the clipboard for a text and puts it back; the process that
    // holds the clipboard afterwards.
    static std::optional<qint64> borrowAndPutBack()
    {
        SystemClipboard clipboard(SystemClipboard::Selection::clipboard, QStringLiteral(ORVALIN_CLIPBOARD_KEEPER));
        PasteboardGuard guard(clipboard);
        const std::optional<PasteboardGuard::Snapshot> saved = guard.snapshot();
        EXPECT_TRUE(saved);
        guard.writeTransient(QStringLiteral("borrowed for a moment"));
        EXPECT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        guard.restore(saved.value_or(PasteboardGuard::Snapshot()));
        EXPECT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        return XclipClipboard::holderProcess();
    }

    // The keeper is this program's child: it ended, and ended well.
    static bool endedWell(qint64 keeper)
    {
        int status = -1;
        const bool ended = waitUntil([&] { return ::waitpid(pid_t(keeper), &status, WNOHANG) == pid_t(keeper); });
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TextFieldWindow window;
    std::map<QString, QByteArray> before;
    XclipClipboard xclip;
    QProcess manager;
};

TEST_F(ClipboardKeeperTest, WhatWasPutBackStaysOnOfferUntilAnotherProgramCopies)
{
    const std::optional<qint64> keeper = borrowAndPutBack();

    ASSERT_TRUE(keeper);
    EXPECT_NE(*keeper, qint64(::getpid()));
    EXPECT_NE(*keeper, qint64(window.pid()));
    EXPECT_EQ(XclipClipboard::offered(), before);
    ASSERT_TRUE(xclip.own(QStringLiteral("UTF8_STRING"), "copied later"));
    EXPECT_TRUE(endedWell(*keeper));
}

// The keeper stays in the app's session, whose scheduling group it shares
// (a session of its own was left unscheduled for seconds on a loaded
// desktop), but not in its process group: a Ctrl+C or a hang-up sent to the
// app's group does not reach it, and it takes a hang-up of its own in its stride.
TEST_F(ClipboardKeeperTest, TheKeeperSharesTheAppsSessionButNotItsGroupAndOutlivesAHangUp)
{
    const std::optional<qint64> keeper = borrowAndPutBack();
    ASSERT_TRUE(keeper);
    ASSERT_NE(*keeper, qint64(::getpid()));
    const auto pid = pid_t(*keeper);
    EXPECT_EQ(::getsid(pid), ::getsid(0));
    ASSERT_NE(::getpgid(pid), ::getpgrp());

    ::kill(pid, SIGHUP);
    EXPECT_FALSE(waitUntil([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::milliseconds(300)));
    EXPECT_EQ(XclipClipboard::holderProcess(), keeper);
    EXPECT_EQ(XclipClipboard::offered(), before);
    ASSERT_TRUE(xclip.own(QStringLiteral("UTF8_STRING"), "copied later"));
    EXPECT_TRUE(endedWell(*keeper));
}

// Xfce's clipboard manager holds the manager's selection but never answers a
// request to save the clipboard: the keeper asks, hears nothing, and serves on.
TEST_F(ClipboardKeeperTest, AClipboardManagerThatSavesNothingLeavesTheKeeperServing)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xfce4-clipman")).isEmpty())
        GTEST_SKIP() << "xfce4-clipman is not installed";
    manager.start(QStringLiteral("xfce4-clipman"), {});
    ASSERT_TRUE(manager.waitForStarted());
    ASSERT_TRUE(waitUntil([] { return X11Display::shared().selectionOwner("CLIPBOARD_MANAGER").has_value(); }));

    const std::optional<qint64> keeper = borrowAndPutBack();

    ASSERT_TRUE(keeper);
    EXPECT_NE(*keeper, qint64(::getpid()));
    // As long as the keeper waits for the manager's answer, and a moment more.
    waitUntil([] { return false; }, 2 * X11SelectionOwner::answerPatience + std::chrono::milliseconds(500));
    EXPECT_EQ(XclipClipboard::holderProcess(), keeper);
    EXPECT_EQ(XclipClipboard::offered(), before);
    ASSERT_TRUE(xclip.own(QStringLiteral("UTF8_STRING"), "copied later"));
    EXPECT_TRUE(endedWell(*keeper));
}

// Xfce's settings daemon runs a clipboard manager that answers the request to
// save the clipboard: once the app is gone the keeper hands the contents over
// and ends, and the manager offers them on, type for type.
TEST_F(ClipboardKeeperTest, ARunningClipboardManagerTakesTheClipboardOverOnceTheAppIsGone)
{
    if (!SettingsDaemonClipboardManager::isInstalled())
        GTEST_SKIP() << "xfsettingsd is not installed";
    SettingsDaemonClipboardManager settingsDaemon;
    ASSERT_TRUE(settingsDaemon.isReady()) << settingsDaemon.bus.failure().toStdString();

    const std::optional<qint64> keeper = borrowAndPutBack();

    ASSERT_TRUE(keeper);
    EXPECT_NE(*keeper, qint64(::getpid()));
    // Seen once in a loaded run and not since: what to look at when it is.
    EXPECT_TRUE(endedWell(*keeper)) << "the clipboard is held by process "
                                    << XclipClipboard::holderProcess().value_or(0) << " (the keeper is " << *keeper
                                    << "); the settings daemon wrote: "
                                    << settingsDaemon.daemon.readAllStandardError().toStdString();
    EXPECT_EQ(settingsDaemon.daemon.state(), QProcess::Running);
    EXPECT_EQ(XclipClipboard::offered(), before);
}

} // namespace

