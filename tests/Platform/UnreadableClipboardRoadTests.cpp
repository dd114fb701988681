#include "Platform/X11/X11Display.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// How the program that holds the user's clipboard fails to give it: one type
// comes only after the reader's patience, or the program answers nothing.
enum class Silence { oneType, everything };

std::string silenceName(const ::testing::TestParamInfo<Silence>& silence)
{
    return silence.param == Silence::oneType ? "OneTypeTooLate" : "NothingAnswered";
}

const ClipboardItem usersCopy = {{QStringLiteral("text/plain"), "what the user copied"},
                                 {QStringLiteral("text/html"), "<b>what the user copied</b>"}};
const ClipboardItem slowType = {{QStringLiteral("application/x-orvalin-slow"), "kept all along"}};
// Longer than a reader waits for one type, shorter than Qt's own wait, so
// that the field can still read the whole clipboard in the end.
constexpr std::chrono::milliseconds ownersStall = 2500ms;

ClipboardItem withSlowType(ClipboardItem item)
{
    item.insert(slowType.begin(), slowType.end());
    return item;
}

// A clipboard that could not be read whole is never borrowed: its owner keeps
// it, with every type, while the text is typed and no copy goes over it.
class UnreadableClipboardRoadTest : public ::testing::TestWithParam<Silence> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.isReady());
        if (GetParam() == Silence::oneType)
            owner.ownClipboardStalling(usersCopy, slowType, ownersStall);
        else
            owner.ownClipboard(withSlowType(usersCopy));
        ASSERT_TRUE(field.isReady());
        ASSERT_TRUE(waitUntil([&] {
            front = desk.activeApp.frontmost();
            return front && front->pid == field.pid();
        }));
        ASSERT_EQ(field.settledClipboard(withSlowType(usersCopy)), withSlowType(usersCopy));
        ownersWindow = X11Display::shared().selectionOwner("CLIPBOARD");
        ASSERT_TRUE(ownersWindow);
    }

    void fallSilent()
    {
        if (GetParam() == Silence::everything)
            owner.hang(ownersStall);
    }

    void expectTheOwnersClipboardWhole()
    {
        EXPECT_EQ(X11Display::shared().selectionOwner("CLIPBOARD"), ownersWindow);
        EXPECT_EQ(field.settledClipboard(withSlowType(usersCopy)), withSlowType(usersCopy));
    }

    TextFieldWindow owner;
    TextFieldWindow field;
    std::optional<TargetApp> front;
    std::optional<unsigned long> ownersWindow;
    X11TextDesk desk;
};

TEST_P(UnreadableClipboardRoadTest, ThePasteIsTypedInstead)
{
    const QString text = QStringLiteral("typed, not pasted: Grüße ✓");
    fallSilent();
    std::optional<std::optional<InsertionError>> result;
    desk.insertion.insert(text, *front, [&](std::optional<InsertionError> error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(field.settledText(text), text);
    expectTheOwnersClipboardWhole();
}

TEST_P(UnreadableClipboardRoadTest, NoCopyGoesOverItAndTheRunIsToldSo)
{
    field.select(QStringLiteral("the selected words"));
    fallSilent();
    std::optional<SelectionResult> result;
    desk.selection.capture(*front, [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    SelectionResult leftOut;
    leftOut.clipboardUnread = true;
    EXPECT_EQ(*result, leftOut);
    expectTheOwnersClipboardWhole();
}

INSTANTIATE_TEST_SUITE_P(Owners, UnreadableClipboardRoadTest,
                         ::testing::Values(Silence::oneType, Silence::everything), silenceName);

} // namespace
