#include "Platform/DeferredAccessibility.h"
#include "Platform/Fakes/FakeAccessibility.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace {

// The connection waits for the test's word: a constructor that waited for it
// would never return. It is under way on another thread before the first
// question (asked earlier, Qt may run a task the pool has not begun on the
// asking thread, which waits either way).
TEST(DeferredAccessibilityTest, ConstructionDoesNotWaitAndTheFirstQuestionDoes)
{
    std::latch connecting(1);
    std::latch mayConnect(1);
    std::atomic<int> connects = 0;
    std::atomic<FakeAccessibility*> made = nullptr;
    std::thread::id connectingThread;
    DeferredAccessibility accessibility([&]() -> std::unique_ptr<Accessibility> {
        connectingThread = std::this_thread::get_id();
        connecting.count_down();
        mayConnect.wait();
        ++connects;
        auto fake = std::make_unique<FakeAccessibility>();
        fake->selection = QStringLiteral("chosen words");
        made = fake.get();
        return fake;
    });
    connecting.wait();
    EXPECT_NE(connectingThread, std::this_thread::get_id());
    mayConnect.count_down();
    EXPECT_EQ(accessibility.focusedSelectedText(), QStringLiteral("chosen words"));
    EXPECT_TRUE(accessibility.setFocusedSelectedText(QStringLiteral("new words")));
    EXPECT_TRUE(accessibility.hasFocusedElement());
    EXPECT_FALSE(accessibility.focusedElementIsSecure());
    EXPECT_EQ(connects, 1);
    ASSERT_NE(made.load(), nullptr);
    EXPECT_EQ(made.load()->written, QStringList{QStringLiteral("new words")});
    EXPECT_EQ(made.load()->selectionReads, 1);
}

TEST(DeferredAccessibilityTest, AConnectionThatGivesNothingAnswersAsUnavailable)
{
    DeferredAccessibility accessibility([]() -> std::unique_ptr<Accessibility> { return nullptr; });
    EXPECT_FALSE(accessibility.hasFocusedElement());
    EXPECT_EQ(accessibility.focusedSelectedText(), std::nullopt);
    EXPECT_FALSE(accessibility.setFocusedSelectedText(QStringLiteral("nowhere")));
}

// Dropped before anyone asked, it waits for the worker instead of leaving it
// running with nothing to hand its result to.
TEST(DeferredAccessibilityTest, DestroyedUnaskedItWaitsForTheConnectionAndFreesIt)
{
    std::latch mayConnect(1);
    std::atomic<bool> freed = false;
    struct Tracked final : Accessibility {
        std::atomic<bool>& freed;
        explicit Tracked(std::atomic<bool>& f) : freed(f) {}
        ~Tracked() override { freed = true; }
        bool hasFocusedElement() override { return false; }
        bool focusedElementIsSecure() override { return false; }
        bool setFocusedSelectedText(const QString&) override { return false; }
        std::optional<QString> focusedSelectedText() override { return std::nullopt; }
    };
    {
        DeferredAccessibility accessibility([&]() -> std::unique_ptr<Accessibility> {
            mayConnect.wait();
            return std::make_unique<Tracked>(freed);
        });
        mayConnect.count_down();
    }
    EXPECT_TRUE(freed);
}

} // namespace
