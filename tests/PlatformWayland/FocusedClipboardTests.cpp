#include "Platform/SystemClipboard.h"
#include "tests/Platform/EventLoopWait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
    const std::optional<ExactContents> held = board.exactContents();
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->whole);
    EXPECT_EQ(held->targets.size(), 1u);

    board.replace({});
    ASSERT_TRUE(waitUntil([&] { return board.lastReplaceTook(); }));
    EXPECT_EQ(board.plainText(), std::nullopt);
}

// Off X11 Qt gives a type it could not read from another program (a slow or
// silent one) as empty, as it gives an empty type: such contents are not
// taken as whole, while our own empty marker types are.
TEST(FocusedClipboardTest, AnotherProgramsEmptyTypeLeavesTheContentsUnread)
{
    SystemClipboard board;
    auto* others = new QMimeData;
    others->setData(QStringLiteral("text/plain"), QByteArrayLiteral("words"));
    others->setData(QStringLiteral("application/x-orvalin-slow"), QByteArray());
    QGuiApplication::clipboard()->setMimeData(others);
    const std::optional<ExactContents> held = board.exactContents();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->whole);

    board.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("ours")},
                    {QStringLiteral("org.nspasteboard.TransientType"), QByteArray()}}});
    ASSERT_TRUE(waitUntil([&] { return board.lastReplaceTook(); }));
    const std::optional<ExactContents> own = board.exactContents();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->whole);
    EXPECT_EQ(own->targets.size(), 2u);
}

} // namespace
