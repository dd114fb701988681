#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Platform/ClipboardSilence.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Toolkit = TextFieldWindow::Toolkit;
using Which = DataControlSelections::Which;

// Under headless sway, through data-control: a clipboard that could not be
// read whole is never written, so its owner keeps it with every type.
class UnreadableClipboardWaylandTest : public ::testing::TestWithParam<ClipboardSilence> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.selections.isAvailable());
        ASSERT_TRUE(owner.isReady());
        // A Wayland program takes the clipboard only in answer to the user's input.
        desktop.keys.typeCharacter(QStringLiteral("x"));
        ASSERT_EQ(owner.settledText(QStringLiteral("x")), QStringLiteral("x"));
        if (GetParam() == ClipboardSilence::oneType)
            owner.ownClipboardStalling(silentOwnersCopy, silentOwnersSlowType, silentOwnersStall);
        else
            owner.ownClipboard(silentOwnersCopy);
        ASSERT_TRUE(waitUntil([&] {
            return desktop.clipboard.formats().contains(GetParam() == ClipboardSilence::oneType
                                                            ? QStringLiteral("application/x-orvalin-slow")
                                                            : QStringLiteral("text/html"));
        }));
        ownersTypes = desktop.clipboard.formats();
        changesBefore = desktop.clipboard.changeCount();
    }

    // The field once it is in front, as the target of a run.
    std::optional<TargetApp> targetInFront(const TextFieldWindow& field, const QString& appID)
    {
        if (!field.isReady())
            return std::nullopt;
        std::optional<TargetApp> front;
        waitUntil([&] {
            front = activeApp.frontmost();
            return front && front->windowClass == appID && front->window != ownersWindow;
        });
        return front && front->windowClass == appID ? front : std::nullopt;
    }

    void fallSilent()
    {
        if (GetParam() == ClipboardSilence::everything)
            owner.hang(silentOwnersStall);
    }

    void expectTheOwnersClipboardUntouched()
    {
        EXPECT_EQ(desktop.clipboard.writeCount(), 0u);
        EXPECT_EQ(desktop.clipboard.changeCount(), changesBefore);
        EXPECT_FALSE(desktop.selections.ownOfferIsCurrent(Which::clipboard));
        EXPECT_EQ(desktop.clipboard.formats(), ownersTypes);
    }

    WaylandDesktop desktop;
    TextFieldWindow owner;
    // Both fields may be Qt's: the target is told from the owner by its window.
    quint64 ownersWindow = [this] {
        std::optional<RunningApp> front;
        waitUntil([&] { return (front = desktop.frontApp.current()) && front->windowClass == u"TextFieldClient"; });
        return front ? front->window : 0;
    }();
    QStringList ownersTypes;
    quint64 changesBefore = 0;
    TimerScheduler scheduler;
    ActiveApplicationService activeApp{desktop.frontApp, desktop.activator};
    PermissionsManager permissions{true, desktop.trust, desktop.secureInput};
};

TEST_P(UnreadableClipboardWaylandTest, ThePasteIsTypedInstead)
{
    TextFieldWindow field(Toolkit::gtk);
    const std::optional<TargetApp> target = targetInFront(field, QStringLiteral("OrvalinGtkTextField"));
    ASSERT_TRUE(target);
    InsertionService insertion(permissions, activeApp, true,
                               {desktop.accessibility, desktop.clipboard, desktop.keys, scheduler, &desktop.primary});
    const QString text = QStringLiteral("typed, not pasted: Grüße ✓");
    fallSilent();
    std::optional<std::optional<InsertionError>> result;
    insertion.insert(text, *target, [&](std::optional<InsertionError> error) { result = error; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(field.settledText(text), text);
    expectTheOwnersClipboardUntouched();
}

// A Qt field's selection made by the program is in no primary selection, so
// the copy is the one way to it, and it is not taken.
TEST_P(UnreadableClipboardWaylandTest, NoCopyGoesOverItAndTheRunIsToldSo)
{
    TextFieldWindow field(Toolkit::qt);
    const std::optional<TargetApp> target = targetInFront(field, QStringLiteral("TextFieldClient"));
    ASSERT_TRUE(target);
    const QString selected = QStringLiteral("the selected words");
    field.select(selected);
    TemporaryFolder state;
    SelectionService selection(permissions, JSONFileStore(state.path()), true,
                               {desktop.accessibility, desktop.clipboard, desktop.keys, scheduler, Clock::system(),
                                &desktop.primary, true, &desktop.ping});
    fallSilent();
    std::optional<SelectionResult> result;
    selection.capture(*target, [&](SelectionResult captured) { result = captured; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 30s));

    // The field's own primary selection, where the toolkit made one, is the
    // other way to the selection.
    if (result->hasText())
        EXPECT_EQ(result->text, selected);
    else
        EXPECT_TRUE(result->clipboardUnread);
    expectTheOwnersClipboardUntouched();
}

INSTANTIATE_TEST_SUITE_P(Owners, UnreadableClipboardWaylandTest,
                         ::testing::Values(ClipboardSilence::oneType, ClipboardSilence::everything), clipboardSilenceName);

} // namespace
