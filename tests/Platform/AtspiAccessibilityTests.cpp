#include "Platform/X11/AtspiAccessibility.h"
#include "Platform/X11/X11FrontApp.h"
#include "tests/Platform/AccessibilityBus.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"

#include <gtest/gtest.h>

namespace {

// The text field program, with accessibility on, on a private AT-SPI bus.
class AtspiAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.failure().isEmpty())
            GTEST_SKIP() << "No AT-SPI bus could be started here: " << bus.failure().toStdString();
        accessibility = AtspiAccessibility::connect(frontApp, std::chrono::seconds(2));
        ASSERT_TRUE(accessibility) << "The AT-SPI bus runs but the registry does not answer";
        window.emplace();
        ASSERT_TRUE(window->isReady());
        // The field's application registers on the bus a moment after it shows.
        ASSERT_TRUE(waitUntil([&] { return accessibility->hasFocusedElement(); }));
    }

    QString settledText(const QString& expected)
    {
        QString text;
        waitUntil([&] { return (text = window->text()) == expected; });
        return text;
    }

    AccessibilityBus bus;
    X11FrontApp frontApp;
    std::unique_ptr<AtspiAccessibility> accessibility;
    std::optional<TextFieldWindow> window;
};

TEST_F(AtspiAccessibilityTest, ReadsTheSelectionOfTheFocusedField)
{
    EXPECT_FALSE(accessibility->focusedElementIsSecure());
    const QString shown = QStringLiteral("Grüße, 世界 \U0001F600 und mehr");
    window->select(shown, 7, 12); // code points: "世界 \U0001F600 "
    EXPECT_EQ(accessibility->focusedSelectedText(), QStringLiteral("世界 \U0001F600 "));

    window->select(shown, 12, 7);
    EXPECT_EQ(accessibility->focusedSelectedText(), QStringLiteral("世界 \U0001F600 "));

    window->select(shown, 3, 3);
    EXPECT_EQ(accessibility->focusedSelectedText(), QString());
}

TEST_F(AtspiAccessibilityTest, ReplacesTheSelectionOrInsertsAtTheCaret)
{
    struct Case {
        const char* name;
        QString shown;
        int from;
        int to;
        QString written;
        QString expected;
    };
    const Case cases[] = {
        {"a selection", QStringLiteral("Hello old world"), 6, 9, QStringLiteral("new"), QStringLiteral("Hello new world")},
        {"a backwards selection", QStringLiteral("abcdef"), 4, 1, QStringLiteral("X"), QStringLiteral("aXef")},
        {"the caret", QStringLiteral("ab"), 1, 1, QStringLiteral("✓\U0001F600\nzwei"),
         QStringLiteral("a✓\U0001F600\nzweib")},
        {"an empty field", QString(), 0, 0, QStringLiteral("Grüße"), QStringLiteral("Grüße")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->select(c.shown, c.from, c.to);
        EXPECT_TRUE(accessibility->setFocusedSelectedText(c.written));
        EXPECT_EQ(settledText(c.expected), c.expected);
    }
}

TEST(AtspiAccessibilityConnectTest, FindsNoBusWhereTheDesktopRunsNone)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    X11FrontApp frontApp;
    EXPECT_EQ(AtspiAccessibility::connect(frontApp), nullptr);
}

} // namespace
