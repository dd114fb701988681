#include "Platform/SystemClipboard.h"
#include "tests/Platform/EventLoopWait.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Off X11 (GNOME's clipboard as a Wayland client sees it; the tests' own
// platform here) the clipboard is Qt's alone: a write has taken once Qt
// holds it, and no X server is asked.
TEST(FocusedClipboardTest, OffX11AWriteTakesOnceQtHoldsIt)
{
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    SystemClipboard board;
    const quint64 before = board.changeCount();
    board.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("for the paste")}}});
    ASSERT_TRUE(waitUntil([&] { return board.lastReplaceTook(); }));
    EXPECT_EQ(board.plainText(), QStringLiteral("for the paste"));
    EXPECT_GT(board.changeCount(), before);
    EXPECT_EQ(board.writeCount(), 1u);
    // No program in front can be asked for.
    EXPECT_FALSE(board.isOwnedByTheFrontApp());
    EXPECT_FALSE(board.exactContents());

    board.replace({});
    ASSERT_TRUE(waitUntil([&] { return board.lastReplaceTook(); }));
    EXPECT_EQ(board.plainText(), std::nullopt);
}

} // namespace
