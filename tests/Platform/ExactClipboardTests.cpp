#include "OrvalinServices/Text/PasteboardGuard.h"
#include "Platform/ClipboardFormats.h"
#include "Platform/SystemClipboard.h"
#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/WindowManagerReads.h"
#include "tests/Platform/XclipClipboard.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <map>

namespace {

// What another program (xclip) is given when it asks for the clipboard: each
// type on offer, less the selection protocol's own, with its bytes.
class ExactClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!XclipClipboard::isInstalled())
            GTEST_SKIP() << "xclip is not installed";
    }

    // Another program owns the clipboard and offers one type.
    void ownWithXclip(const QString& type, const QByteArray& bytes) { ASSERT_TRUE(xclip.own(type, bytes)); }

    static std::map<QString, QByteArray> offered() { return XclipClipboard::offered(); }
    static QByteArray xclipOut(const QString& target) { return XclipClipboard::read(target); }

    // The app borrows the clipboard for a text and puts back what was there;
    // another program then reads it while this one still owns it.
    static std::map<QString, QByteArray> borrowAndPutBack(std::optional<QString>* seenHere = nullptr)
    {
        SystemClipboard clipboard;
        PasteboardGuard guard(clipboard);
        const std::optional<PasteboardGuard::Snapshot> saved = guard.snapshot();
        EXPECT_TRUE(saved);
        guard.writeTransient(QStringLiteral("borrowed for a moment"));
        EXPECT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        EXPECT_EQ(xclipOut(QStringLiteral("UTF8_STRING")), QByteArray("borrowed for a moment"));
        guard.restore(saved.value_or(PasteboardGuard::Snapshot()));
        EXPECT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        if (seenHere)
            *seenHere = clipboard.plainText();
        return offered();
    }

    XclipClipboard xclip;
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

TEST_F(ExactClipboardTest, PutsBackExactlyTheTypesAndBytesAnotherProgramOffered)
{
    struct Case {
        const char* name;
        QString type;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"text alone, no legacy text types", QStringLiteral("UTF8_STRING"), QByteArray("Grüße, 世界 \xf0\x9f\x98\x80")},
        {"HTML alone, no plain text made up", QStringLiteral("text/html"), QByteArray("<b>bold</b> words")},
        {"a small picture, no other picture types", QStringLiteral("image/png"),
         QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
        // Larger than one property: handed over in chunks both ways.
        {"a large picture", QStringLiteral("image/png"), randomBytes(3 * 1024 * 1024 + 17)},
        {"a type of some program's own", QStringLiteral("application/x-orvalin-test"),
         QByteArray("\x00\x01\xfe\xff", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownWithXclip(c.type, c.bytes);
        const std::map<QString, QByteArray> before = offered();
        ASSERT_EQ(before.count(c.type), 1u);
        ASSERT_EQ(before.at(c.type), c.bytes);

        const std::map<QString, QByteArray> afterwards = borrowAndPutBack();

        EXPECT_EQ(afterwards.size(), before.size());
        for (const auto& [type, bytes] : before) {
            SCOPED_TRACE(type.toStdString());
            ASSERT_EQ(afterwards.count(type), 1u);
            EXPECT_TRUE(afterwards.at(type) == bytes);
        }
        xclip.stop();
    }
}

// Our own toolkit waits for the answer without serving its event loop, so the
// contents put back must be offered from elsewhere.
TEST_F(ExactClipboardTest, ThisProgramReadsWhatItPutBack)
{
    const QString text = QStringLiteral("Grüße, 世界");
    ownWithXclip(QStringLiteral("UTF8_STRING"), text.toUtf8());
    std::optional<QString> seenHere;

    borrowAndPutBack(&seenHere);

    EXPECT_EQ(seenHere, text);
}

TEST_F(ExactClipboardTest, PutsBackEveryTypeOfAToolkitsClipboard)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    window.ownClipboard({{QStringLiteral("text/plain"), "what the user copied"},
                         {QStringLiteral("text/html"), "<b>what the user copied</b>"},
                         {QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)}});
    ASSERT_TRUE(waitUntil([&] { return offered().count(QStringLiteral("text/html")) == 1; }));
    const std::map<QString, QByteArray> before = offered();

    EXPECT_EQ(borrowAndPutBack(), before);
}

// GNOME's window manager reads each new clipboard owner's text once to keep
// a copy: that read is no paste, though its later reads for a Wayland
// program's paste and another program's own are. Another window manager's
// read is a paste it hands on.
TEST(CopyKeepingWindowManagerTest, ItsCopyOfOurTextIsNoPasteButWhatFollowsIs)
{
    if (!XclipClipboard::isInstalled())
        GTEST_SKIP() << "xclip is not installed";
    const struct {
        const char* windowManager;
        bool pasteByAnotherProgram;
        int fetchesAfterItsFirstRead;
    } cases[] = {
        {"GNOME Shell", false, 0},
        {"GNOME Shell", true, 0},
        {"Mutter", false, 0},
        {"Openbox", false, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.windowManager);
        SCOPED_TRACE(row.pasteByAnotherProgram ? "pasted by another program" : "pasted through the window manager");
        WindowManagerReads windowManager(row.windowManager);
        SystemClipboard clipboard;
        clipboard.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
        ASSERT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));

        EXPECT_EQ(windowManager.readClipboard(), QByteArrayLiteral("the vanel's text"));
        EXPECT_EQ(clipboard.writtenTextFetches(), row.fetchesAfterItsFirstRead);
        const QByteArray pasted = row.pasteByAnotherProgram ? XclipClipboard::read(QStringLiteral("UTF8_STRING"))
                                                            : windowManager.readClipboard().value_or(QByteArray());
        EXPECT_EQ(pasted, QByteArrayLiteral("the vanel's text"));
        EXPECT_EQ(clipboard.writtenTextFetches(), row.fetchesAfterItsFirstRead + 1);

        // The next write is read again to be kept.
        clipboard.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("another vanel's text")}}});
        ASSERT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        EXPECT_EQ(windowManager.readClipboard(), QByteArrayLiteral("another vanel's text"));
        EXPECT_EQ(clipboard.writtenTextFetches(), row.fetchesAfterItsFirstRead);
    }
}

// GNOME's window manager reads its copy of a new owner's text only once it
// made that owner the clipboard its Wayland programs paste from: until then
// they would paste what they held before. Another window manager hands on
// nothing, and a claim that took has reached everyone.
TEST(CopyKeepingWindowManagerTest, OurTextReachesItsWaylandProgramsWhenItReadItsCopy)
{
    if (!XclipClipboard::isInstalled())
        GTEST_SKIP() << "xclip is not installed";
    const struct {
        const char* windowManager;
        bool reachedBeforeItsRead;
    } cases[] = {
        {"GNOME Shell", false},
        {"Mutter", false},
        {"Openbox", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.windowManager);
        WindowManagerReads windowManager(row.windowManager);
        SystemClipboard clipboard;
        clipboard.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("the vanel's text")}}});
        ASSERT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        EXPECT_EQ(clipboard.lastReplaceReachedEveryProgram(), row.reachedBeforeItsRead);

        EXPECT_EQ(windowManager.readClipboard(), QByteArrayLiteral("the vanel's text"));
        EXPECT_TRUE(clipboard.lastReplaceReachedEveryProgram());

        // The next write waits for its own copy again.
        clipboard.replace({{{QStringLiteral("text/plain"), QByteArrayLiteral("another vanel's text")}}});
        ASSERT_TRUE(waitUntil([&] { return clipboard.lastReplaceTook(); }));
        EXPECT_EQ(clipboard.lastReplaceReachedEveryProgram(), row.reachedBeforeItsRead);
        EXPECT_EQ(windowManager.readClipboard(), QByteArrayLiteral("another vanel's text"));
        EXPECT_TRUE(clipboard.lastReplaceReachedEveryProgram());
    }
}

} // namespace
