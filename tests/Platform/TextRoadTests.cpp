/*
 * Puts text into a field of another program on the X server, by paste or by typing, and checks the
 * field's text and, after the table's runs, the clipboard too. A test opens a window, takes its
 * TargetApp while it is in front, and hands that target to run, which starts the service and waits
 * for its completion. The results are read back through the window, so they show what the other
 * program got. The target has to be taken before another window comes to the front, since
 * frontmost only tells of the present moment.
 */
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"

#include <gtest/gtest.h>

namespace {

// The whole road on the X server: the real front app, keys and clipboard.
class TextRoadTest : public ::testing::Test {
protected:
    // Asks again until the front app's pid is the window's, as a new window takes a moment to
    // become active. The value returned is the last one read.
    std::optional<TargetApp> targetWhenInFront(const TextFieldWindow& window)
    {
        std::optional<TargetApp> target;
        waitUntil([&] {
            target = activeApp.frontmost();
            return target && target->pid == window.pid();
        });
        return target;
    }

    // Takes the operation as a member pointer, so insert and type go through the same wait. An
    // empty result means success.
    std::optional<InsertionError> run(void (InsertionService::*operation)(const QString&, const TargetApp&,
                                                                          InsertionService::Completion),
                                      const QString& text, const TargetApp& target)
    {
        // Kept apart from the error: an empty error is also what success reports, so it cannot
        // tell whether the completion has run.
        bool finished = false;
        std::optional<InsertionError> error;
        (service.*operation)(text, target, [&](std::optional<InsertionError> result) {
            finished = true;
            error = result;
        });
        EXPECT_TRUE(waitUntil([&] { return finished; }, std::chrono::seconds(30)));
        return error;
    }

    // Declared ahead of the references below, which bind to its members while the fixture is
    // built.
    X11TextDesk desk;
    ActiveApplicationService& activeApp = desk.activeApp;
    SystemClipboard& clipboard = desk.clipboard;
    InsertionService& service = desk.insertion;
};

// Covers accents, Chinese, a character that takes two UTF-16 units (U+1F600), line breaks and a
// tab.
const QString multilingual = QStringLiteral("Grüße, 世界 ✓ \U0001F600\nzweite Zeile\n\tçà");

TEST_F(TextRoadTest, PutsTextIntoTheFocusedFieldAndLeavesTheClipboardAsItWas)
{
    using Operation = void (InsertionService::*)(const QString&, const TargetApp&, InsertionService::Completion);
    struct Case {
        const char* name;
        Operation operation;
        QString text;
        // Differs from the text where a line break is typed as "\r\n": the field is to hold one
        // "\n" for it, not two breaks.
        QString shown;
        std::optional<ClipboardItem> clipboard; // absent: an empty clipboard
        TextFieldWindow::Toolkit toolkit = TextFieldWindow::Toolkit::qt;
    };
    // Binary values are given with their length, because they contain zero bytes: without the 4,
    // the first one would end before its first byte.
    const Case cases[] = {
        {"paste", &InsertionService::insert, multilingual, multilingual,
         ClipboardItem{
             {QStringLiteral("text/plain"), "what the user copied"},
             {QStringLiteral("text/html"), "<b>what the user copied</b>"},
             {QStringLiteral("application/x-orvalin-test"), QByteArray("\x00\x01\xfe\xff", 4)},
         }},
        {"paste with an empty clipboard", &InsertionService::insert, QStringLiteral("line one\nline two"),
         QStringLiteral("line one\nline two"), std::nullopt},
        {"typing, with keys the keyboard lacks", &InsertionService::type,
         QStringLiteral("Hello, World!\r\n") + multilingual, QStringLiteral("Hello, World!\n") + multilingual,
         ClipboardItem{{QStringLiteral("text/plain"), "kept"}}},
        {"paste into GTK", &InsertionService::insert, multilingual, multilingual,
         ClipboardItem{{QStringLiteral("text/html"), "<b>what the user copied</b>"},
                       {QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)}},
         TextFieldWindow::Toolkit::gtk},
        {"typing into GTK", &InsertionService::type, QStringLiteral("Hello\r\n") + multilingual,
         QStringLiteral("Hello\n") + multilingual, std::nullopt, TextFieldWindow::Toolkit::gtk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the case before left, so that a case without a clipboard starts from an empty
        // one.
        clipboard.replace({});
        // Another program owns the clipboard, and the field reads it across
        // the server both before and after, as any program would.
        std::optional<TextFieldWindow> owner;
        // Opened before the field, so that the field is the last window to come up and takes the
        // focus. The owner lives until the end of the case, as it must still answer for the
        // clipboard at the last check.
        if (c.clipboard) {
            owner.emplace();
            ASSERT_TRUE(owner->isReady());
            owner->ownClipboard(*c.clipboard);
        }
        TextFieldWindow window(c.toolkit);
        ASSERT_TRUE(window.isReady());
        const auto target = targetWhenInFront(window);
        ASSERT_TRUE(target);
        const ClipboardItem before = window.clipboard();
        // Without this, a field that could read nothing would compare empty with empty below and
        // pass.
        ASSERT_EQ(before.size(), c.clipboard ? c.clipboard->size() : 0u);

        EXPECT_EQ(run(c.operation, c.text, *target), std::nullopt);

        EXPECT_EQ(window.settledText(c.shown), c.shown);
        EXPECT_EQ(window.settledClipboard(before), before);
    }
}

TEST_F(TextRoadTest, BringsTheTargetBackBeforeInserting)
{
    TextFieldWindow targetWindow;
    ASSERT_TRUE(targetWindow.isReady());
    const auto target = targetWhenInFront(targetWindow);
    ASSERT_TRUE(target);
    TextFieldWindow otherWindow;
    ASSERT_TRUE(otherWindow.isReady());
    // The target must have lost the front before the insertion starts, or the test would pass
    // without anything being brought back.
    ASSERT_TRUE(targetWhenInFront(otherWindow));

    EXPECT_EQ(run(&InsertionService::insert, QStringLiteral("back again"), *target), std::nullopt);

    EXPECT_EQ(targetWindow.settledText(QStringLiteral("back again")), QStringLiteral("back again"));
    // The text must not reach the window that was in front when the insertion began.
    EXPECT_EQ(otherWindow.text(), QString());
}

} // namespace
