/*
 * Runs the accessibility layer against real text field programs on an AT-SPI bus, reading
 * selections, writing text and judging each write by what the field then holds. The parameterised
 * fixture shares one bus per suite, while each test gets its own connection and its own Qt or GTK
 * window, which must be in front and focused before any question is asked. From there the tests go
 * from single calls through password fields, refused writes and hanging programs to the selection
 * and insertion services on top. The last test needs no bus: it points the environment at nothing
 * and expects empty answers.
 */
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/SystemClipboard.h"
#include "Platform/X11/AtspiAccessibility.h"
#include "Platform/X11/AtspiBus.h"
#include "Platform/X11/X11Accessibility.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/XTestKeySender.h"
#include "tests/Platform/AccessibilityBus.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// A text field program of each toolkit, with accessibility on, on a private
// AT-SPI bus that the tests of this suite share.
class AtspiAccessibilityTest : public ::testing::TestWithParam<TextFieldWindow::Toolkit> {
protected:
    static void SetUpTestSuite() { bus = std::make_unique<AccessibilityBus>(); }
    static void TearDownTestSuite() { bus.reset(); }

    // The order matters: the bus is checked first, then the connection is made, and only then is
    // the window started and awaited. A skip or a failed assertion in here keeps the test body
    // from running, so the bodies use accessibility and window without checking them again.
    void SetUp() override
    {
        // A bus that is absent here skips the test; one that is present but reports a failure
        // fails it in the next check, with the reason printed as the unequal string.
        if (!bus->absentBecause().isEmpty())
            GTEST_SKIP() << "No AT-SPI bus here: " << bus->absentBecause().toStdString();
        ASSERT_EQ(bus->failure(), QString());
        accessibility = AtspiAccessibility::connect(frontApp, callBound);
        ASSERT_TRUE(accessibility) << "the accessibility bus did not start or its registry does not answer";
        window.emplace(GetParam());
        ASSERT_TRUE(window->isReady());
        ASSERT_TRUE(frontWhenItIs(window->pid()));
        // The field's program joins the bus a moment after its window shows.
        ASSERT_TRUE(waitUntil([&] { return accessibility->hasFocusedElement(); }));
    }

    // Roomy for a machine under load; a program that hangs hangs far longer.
    static constexpr std::chrono::milliseconds callBound{500};
    static inline std::unique_ptr<AccessibilityBus> bus;
    // Members are destroyed in reverse order: the window goes first, then the connection, and last
    // the front app that the connection was made with.
    X11FrontApp frontApp;
    std::unique_ptr<AtspiAccessibility> accessibility;
    std::optional<TextFieldWindow> window;
};

// The offsets in two tests count into this text in UTF-16 units: 世 is at 7, the emoji fills 10 and
// 11, the space after it is 12 and "und" covers 13 to 15. A change before "mehr" shifts them.
const QString shown = QStringLiteral("Grüße, 世界 \U0001F600 und mehr");

TEST_P(AtspiAccessibilityTest, ReadsTheSelectionOfTheFocusedField)
{
    struct Case {
        const char* name;
        // The cursor may lie before the anchor, as in a selection dragged backwards; 13 to 7 must
        // read the same text as 7 to 13.
        int anchor;
        int cursor;
        QString expected;
    };
    // Anchor and cursor count UTF-16 units: the emoji takes two.
    const Case cases[] = {
        {"a selection with a character outside the BMP", 7, 13, QStringLiteral("世界 \U0001F600 ")},
        {"a selection made backwards", 13, 7, QStringLiteral("世界 \U0001F600 ")},
        {"a selection after the emoji", 13, 16, QStringLiteral("und")},
        {"nothing selected", 3, 3, QString()},
    };
    EXPECT_FALSE(accessibility->focusedElementIsSecure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->select(shown, c.anchor, c.cursor);
        // The result is an optional, so the case with nothing selected demands an empty string
        // that is present. A nullopt, which stands for no answer, would not equal it.
        EXPECT_EQ(accessibility->focusedSelectedText(), c.expected);
    }
}

// The application's own search finds the focused field in one call where its
// toolkit has one (GTK's bridge does); Qt's bridge has none and says so at once.
TEST_P(AtspiAccessibilityTest, TheApplicationsOwnSearchFindsTheFocusedField)
{
    const auto atspi = AtspiBus::connect(callBound);
    ASSERT_TRUE(atspi);
    std::optional<AtspiBus::Object> application;
    // An unanswered list becomes an empty one, so the loop runs zero times and the assertion after
    // it reports the missing application. value_or also hands the loop a vector of its own, not a
    // reference into the temporary optional.
    for (const AtspiBus::Object& candidate : atspi->children(AtspiBus::desktop()).value_or(std::vector<AtspiBus::Object>{})) {
        if (atspi->processOf(candidate.service) == static_cast<quint32>(window->pid()))
            application = candidate;
    }
    ASSERT_TRUE(application);
    const AtspiBus::Matches matches =
        atspi->descendantsWithStates(*application, AtspiBus::setOf({AtspiBus::focused, AtspiBus::showing}), 2);
    // Holds for both toolkits: having no search is still an answer, told by an empty found, and
    // must not be mistaken for a program that stayed silent.
    EXPECT_FALSE(matches.unanswered);
    if (GetParam() == TextFieldWindow::Toolkit::qt) {
        EXPECT_EQ(matches.found, std::nullopt);
        return;
    }
    ASSERT_TRUE(matches.found);
    ASSERT_FALSE(matches.found->empty());
    const auto states = atspi->states(matches.found->front());
    ASSERT_TRUE(states);
    EXPECT_TRUE(AtspiBus::has(*states, AtspiBus::focused));
    EXPECT_TRUE(AtspiBus::has(*states, AtspiBus::editable));
}

// Each case sets the field's text and selection anew, so one window serves them all. With "abcdef"
// and 4 to 1, the units 1 to 3 ("bcd") give way to "X", leaving "aXef"; where anchor and cursor
// are equal nothing is removed.
TEST_P(AtspiAccessibilityTest, ReplacesTheSelectionOrInsertsAtTheCaret)
{
    struct Case {
        const char* name;
        // Inside the struct this name hides the constant of the same name; the initialisers below
        // stand outside it, so the emoji case fills this field from the constant.
        QString shown;
        int anchor;
        int cursor;
        QString written;
        QString expected;
    };
    const Case cases[] = {
        {"a selection", QStringLiteral("Hello old world"), 6, 9, QStringLiteral("new"),
         QStringLiteral("Hello new world")},
        {"a backwards selection", QStringLiteral("abcdef"), 4, 1, QStringLiteral("X"), QStringLiteral("aXef")},
        {"a selection after an emoji", shown, 13, 16, QStringLiteral("and"),
         QStringLiteral("Grüße, 世界 \U0001F600 and mehr")},
        {"the caret, with line breaks and an emoji", QStringLiteral("ab"), 1, 1,
         QStringLiteral("✓\U0001F600\nzwei"), QStringLiteral("a✓\U0001F600\nzweib")},
        {"an empty field", QString(), 0, 0, QStringLiteral("Grüße"), QStringLiteral("Grüße")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->select(c.shown, c.anchor, c.cursor);
        EXPECT_TRUE(accessibility->setFocusedSelectedText(c.written));
        EXPECT_EQ(window->settledText(c.expected), c.expected);
    }
}

// The fixture's ordinary field stays open behind this one, so the password window has to be in
// front before the focus is asked for; otherwise the answers could concern the wrong field.
TEST_P(AtspiAccessibilityTest, WritesNothingIntoAPasswordField)
{
    TextFieldWindow passwordWindow(TextFieldWindow::Field::password, GetParam());
    ASSERT_TRUE(passwordWindow.isReady());
    ASSERT_TRUE(frontWhenItIs(passwordWindow.pid()));
    ASSERT_TRUE(waitUntil([&] { return accessibility->hasFocusedElement(); }));

    EXPECT_TRUE(accessibility->focusedElementIsSecure());
    // The refusal has to be reported as well as kept: the false tells the caller that nothing was
    // written, and the empty text below proves it.
    EXPECT_FALSE(accessibility->setFocusedSelectedText(QStringLiteral("hunter2")));
    EXPECT_EQ(passwordWindow.text(), QString());
}

// A toolkit may report a write as done that the field never took; only the
// field's text counts, so the caller pastes instead.
TEST(AtspiAccessibilityReadBackTest, AWriteTheFieldDoesNotShowIsNotBelieved)
{
    // This test stands outside the fixture and brings its own bus, declared first so that it
    // outlives the connection and the window.
    AccessibilityBus bus;
    if (!bus.absentBecause().isEmpty())
        GTEST_SKIP() << "No AT-SPI bus here: " << bus.absentBecause().toStdString();
    X11FrontApp frontApp;
    const auto accessibility = AtspiAccessibility::connect(frontApp, std::chrono::milliseconds(500));
    ASSERT_TRUE(accessibility);
    TextFieldWindow window(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(window.isReady());
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    ASSERT_TRUE(waitUntil([&] { return accessibility->hasFocusedElement(); }));
    // The caret stands at the end of the four letters, so a write that got through would show as
    // "kept lost".
    window.select(QStringLiteral("kept"), 4, 4);
    window.refuseInsertions();

    EXPECT_FALSE(accessibility->setFocusedSelectedText(QStringLiteral(" lost")));
    EXPECT_EQ(window.text(), QStringLiteral("kept"));
}

// Three questions that each spend one bound of 500 ms take 1.5 s, well within the 4 s of the hang.
// Raising the bound or adding questions means lengthening the hang too, or the later ones may meet
// a program that answers again.
TEST_P(AtspiAccessibilityTest, GivesUpOnAProgramThatDoesNotAnswer)
{
    window->select(QStringLiteral("kept"), 0, 4);
    // Far longer than the bound of a call: a question that waited for the
    // answer would find the field again, and the text written.
    window->hang(std::chrono::seconds(4));
    EXPECT_FALSE(accessibility->hasFocusedElement());
    EXPECT_EQ(accessibility->focusedSelectedText(), std::nullopt);
    EXPECT_FALSE(accessibility->setFocusedSelectedText(QStringLiteral("lost")));

    // The same connection must recover once the program wakes. The text is read only after that,
    // so a write left waiting during the hang and carried out late would show here.
    EXPECT_TRUE(waitUntil([&] { return accessibility->hasFocusedElement(); }));
    EXPECT_EQ(window->text(), QStringLiteral("kept"));
}

// The services on the real desktop: the selection is read and the text is
// written through the bus, and the clipboard is never touched.
TEST_P(AtspiAccessibilityTest, CarriesTheTextRoadWithoutTheClipboard)
{
    X11AppActivator activator;
    X11AccessibilityTrust trust;
    X11SecureInput secureInput;
    SystemClipboard clipboard;
    XTestKeySender keys;
    TimerScheduler scheduler;
    TemporaryFolder folder;
    // The services are declared after the parts they are given, and so are destroyed before them.
    // The store folder is new, so no path recorded earlier for this application can decide how the
    // text is captured.
    ActiveApplicationService activeApp(frontApp, activator);
    PermissionsManager permissions(true, trust, secureInput);
    SelectionService selection(permissions, JSONFileStore(folder.path()), true,
                               {*accessibility, clipboard, keys, scheduler, Clock::system()});
    InsertionService insertion(permissions, activeApp, true, {*accessibility, clipboard, keys, scheduler});
    const auto target = activeApp.frontmost();
    ASSERT_TRUE(target && target->pid == window->pid());
    // Taken before the capture and compared after the insertion, so one count covers both halves
    // of the road.
    const quint64 clipboardChanges = clipboard.changeCount();

    // "guten Morgen" starts at unit 17 and ends before 29. It stays selected after the capture,
    // which is why the insertion below replaces it and leaves the words before it alone.
    window->select(QStringLiteral("Bitte übersetze: guten Morgen"), 17, 29);
    std::optional<SelectionResult> captured;
    selection.capture(*target, [&](SelectionResult result) { captured = result; });
    ASSERT_TRUE(waitUntil([&] { return captured.has_value(); }));
    EXPECT_EQ(*captured, (SelectionResult{QStringLiteral("guten Morgen"), SelectionSource::accessibility}));
    EXPECT_EQ(selection.knownCapability(*target->bundleID), AppCapability::Path::accessibility);

    // The outer optional says whether the callback came, the inner one whether it brought an
    // error. Assigning an empty error still fills the outer one, so success is a present value
    // that holds nullopt.
    std::optional<std::optional<InsertionError>> inserted;
    insertion.insert(QStringLiteral("good morning"), *target,
                     [&](std::optional<InsertionError> error) { inserted = error; });
    ASSERT_TRUE(waitUntil([&] { return inserted.has_value(); }));
    EXPECT_EQ(*inserted, std::nullopt);
    const QString expected = QStringLiteral("Bitte übersetze: good morning");
    EXPECT_EQ(window->settledText(expected), expected);
    EXPECT_EQ(clipboard.changeCount(), clipboardChanges);
}

// Runs each parameterised test once per toolkit. The search test treats whatever is not Qt as
// having a search of its own, so a toolkit added here would be held to that as well.
INSTANTIATE_TEST_SUITE_P(Toolkits, AtspiAccessibilityTest,
                         ::testing::Values(TextFieldWindow::Toolkit::qt, TextFieldWindow::Toolkit::gtk),
                         TextFieldWindow::toolkitName);

// Where no accessibility bus can be reached, the desktop's accessibility is
// the unavailable one: no focused element, and nothing started to find one.
TEST(AtspiAccessibilityConnectTest, FindsNoBusWhereTheDesktopRunsNone)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> sessionAddress;
    };
    const Case cases[] = {
        {"no session bus", std::nullopt},
        {"a session bus that is gone", "unix:path=/nonexistent/orvalin-test-bus"},
    };
    // An empty folder stands in for the runtime folder, because a bus socket may be found there
    // even when no address is set.
    TemporaryFolder runtime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvironmentOverride environment;
        // This variable names the accessibility bus directly; left in place, it could lead to a
        // running bus without the session bus being asked.
        environment.set("AT_SPI_BUS_ADDRESS", std::nullopt);
        environment.set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        environment.set("DBUS_SESSION_BUS_ADDRESS", c.sessionAddress);
        X11FrontApp frontApp;
        EXPECT_EQ(AtspiAccessibility::connect(frontApp), nullptr);
        // Unlike connect, which returns null here, make still returns an object, so its callers
        // need no null check and get the empty answers below.
        const std::unique_ptr<Accessibility> accessibility = X11Accessibility::make(frontApp);
        EXPECT_FALSE(accessibility->hasFocusedElement());
        EXPECT_EQ(accessibility->focusedSelectedText(), std::nullopt);
        EXPECT_FALSE(accessibility->setFocusedSelectedText(QStringLiteral("nowhere")));
    }
}

} // namespace
