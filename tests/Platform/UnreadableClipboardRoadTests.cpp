/*
 * Lets another program own the clipboard and stop answering for one type or for everything, then
 * runs an insertion and a selection capture against it. SetUp brings up the owner and the field
 * and proves that the clipboard can be read whole. Each test then calls fallSilent, runs its
 * service, and ends by checking that the same owner still offers the same types.
 */
#include "Platform/X11/X11Display.h"
#include "tests/Platform/ClipboardSilence.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Works on a copy, so silentOwnersCopy itself stays without the slow type.
ClipboardItem withSlowType(ClipboardItem item)
{
    item.insert(silentOwnersSlowType.begin(), silentOwnersSlowType.end());
    return item;
}

// A clipboard that could not be read whole is never borrowed: its owner keeps
// it, with every type, while the text is typed and no copy goes over it.
class UnreadableClipboardRoadTest : public ::testing::TestWithParam<ClipboardSilence> {
protected:
    // The owner comes first, so that the field opened after it is the one in front. With oneType
    // the stall is part of the offer from here on; otherwise the owner answers normally until
    // fallSilent.
    void SetUp() override
    {
        ASSERT_TRUE(owner.isReady());
        if (GetParam() == ClipboardSilence::oneType)
            owner.ownClipboardStalling(silentOwnersCopy, silentOwnersSlowType, silentOwnersStall);
        else
            owner.ownClipboard(withSlowType(silentOwnersCopy));
        ASSERT_TRUE(field.isReady());
        ASSERT_TRUE(waitUntil([&] {
            front = desk.activeApp.frontmost();
            return front && front->pid == field.pid();
        }));
        ASSERT_EQ(field.settledClipboard(withSlowType(silentOwnersCopy)), withSlowType(silentOwnersCopy));
        // Remembered because equal contents are not enough: a clipboard taken and then put back
        // would read the same but belong to another window.
        ownersWindow = X11Display::shared().selectionOwner("CLIPBOARD");
        ASSERT_TRUE(ownersWindow);
    }

    // Comes after SetUp, whose own read needs an answering owner. With oneType there is nothing
    // left to do.
    void fallSilent()
    {
        if (GetParam() == ClipboardSilence::everything)
            owner.hang(silentOwnersStall);
    }

    void expectTheOwnersClipboardWhole()
    {
        EXPECT_EQ(X11Display::shared().selectionOwner("CLIPBOARD"), ownersWindow);
        EXPECT_EQ(field.settledClipboard(withSlowType(silentOwnersCopy)), withSlowType(silentOwnersCopy));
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
    // The outer optional tells whether the completion ran, the inner one whether it brought an
    // error.
    std::optional<std::optional<InsertionError>> result;
    desk.insertion.insert(text, *front, [&](std::optional<InsertionError> error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(field.settledText(text), text);
    expectTheOwnersClipboardWhole();
}

TEST_P(UnreadableClipboardRoadTest, NoCopyGoesOverItAndTheRunIsToldSo)
{
    // Gives the capture words it could copy, so an empty result comes from the unread clipboard
    // and not from a lack of selection.
    field.select(QStringLiteral("the selected words"));
    fallSilent();
    std::optional<SelectionResult> result;
    desk.selection.capture(*front, [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    // Everything but the flag stays at its default, so the comparison also fails if any text was
    // captured.
    SelectionResult leftOut;
    leftOut.clipboardUnread = true;
    EXPECT_EQ(*result, leftOut);
    expectTheOwnersClipboardWhole();
}

INSTANTIATE_TEST_SUITE_P(Owners, UnreadableClipboardRoadTest,
                         ::testing::Values(ClipboardSilence::oneType, ClipboardSilence::everything), clipboardSilenceName);

} // namespace
