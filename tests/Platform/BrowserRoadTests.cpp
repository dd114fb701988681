#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "tests/OrvalinServices/Execution/RunRoutesFake.h"
#include "tests/Platform/AccessibilityBus.h"
#include "tests/Platform/BrowserWindow.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

using Route = X11TextDesk::Route;
using Field = BrowserWindow::Field;

const ClipboardItem browserUsersClipboard = {
    {QStringLiteral("text/plain;charset=utf-8"), "what the user copied ✓"},
    {QStringLiteral("text/html"), "<b>what the user copied</b>"},
};

const QString shownText = QStringLiteral("Please fix teh spelling");
constexpr int selectedFrom = 11;
constexpr int selectedTo = 14;

// A vanel run into a field of a web page in Firefox, with the app's own
// services on the test X server. The browser's start takes seconds, so one
// serves the whole suite, and each test goes through both kinds of field. With
// the accessibility route the browser joins a private AT-SPI bus and the app
// asks it there first; without, the selection is read by a synthetic copy.
template <Route route>
class BrowserRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!BrowserWindow::absentBecause().isEmpty())
            return;
        if (route == Route::desktopAccessibility) {
            bus = std::make_unique<AccessibilityBus>();
            if (!bus->absentBecause().isEmpty() || !bus->failure().isEmpty())
                return;
        }
        browser = std::make_unique<BrowserWindow>(route == Route::desktopAccessibility);
    }

    static void TearDownTestSuite()
    {
        browser.reset();
        bus.reset();
    }

    void SetUp() override
    {
        if (!BrowserWindow::absentBecause().isEmpty())
            GTEST_SKIP() << BrowserWindow::absentBecause().toStdString();
        if (bus && !bus->absentBecause().isEmpty())
            GTEST_SKIP() << "No AT-SPI bus here: " << bus->absentBecause().toStdString();
        ASSERT_TRUE(!bus || bus->failure().isEmpty()) << bus->failure().toStdString();
        ASSERT_TRUE(browser && browser->isReady());
        ASSERT_TRUE(owner.isReady());
        desk = std::make_unique<X11TextDesk>(route);
        coordinator = std::make_unique<ExecutionCoordinator>(ExecutionCoordinator::Services{
            repository, desk->selection, desk->insertion, desk->activeApp, routes.aiKeys, routes.network,
            routes.workspace, desk->scheduler, Clock::system()});
    }

    // Another program owns the user's clipboard; the field holds the text
    // with a word selected, and the browser is in front.
    void prepare(Field field)
    {
        owner.ownClipboard(browserUsersClipboard);
        ASSERT_EQ(owner.settledClipboard(browserUsersClipboard), browserUsersClipboard);
        ASSERT_TRUE(browser->select(field, shownText, selectedFrom, selectedTo));
        const auto front = frontWhenItIs(browser->pid());
        ASSERT_TRUE(front && front->pid == browser->pid());
        target = desk->activeApp.frontmost();
        ASSERT_TRUE(target && target->pid == browser->pid());
        // The browser tells the bus of a new selection a moment after the
        // page made it, as it would after a person's drag.
        if (route == Route::desktopAccessibility) {
            ASSERT_TRUE(waitUntil([&] {
                return desk->accessibility->focusedSelectedText() == shownText.mid(selectedFrom, selectedTo - selectedFrom);
            })) << "the browser's selection never showed on the accessibility bus";
        }
    }

    SelectionResult capture()
    {
        std::optional<SelectionResult> captured;
        desk->selection.capture(*target, [&](SelectionResult result) { captured = result; });
        EXPECT_TRUE(waitUntil([&] { return captured.has_value(); }));
        return captured.value_or(SelectionResult{});
    }

    std::optional<QString> run(const Vanel& vanel)
    {
        coordinator->snapshotContext();
        std::optional<std::optional<QString>> message;
        coordinator->execute(vanel, [&message](std::optional<QString> answer) { message = answer; });
        EXPECT_TRUE(waitUntil([&] { return message.has_value(); }, std::chrono::seconds(30)));
        return message.value_or(QStringLiteral("no answer"));
    }

    static Vanel vanel(bool typed)
    {
        Vanel made = DefaultVanels::make(DefaultVanels::boardID).front();
        made.id = QUuid::createUuid();
        made.name = QStringLiteral("Road");
        made.actionType = ActionType::replaceSelection;
        // Characters the keyboard map lacks, so typing them takes remapped keys.
        made.templateText = QStringLiteral("„{{selection}}“ → ✓");
        made.typesInsteadOfPaste = typed;
        return made;
    }

    // The selection read, then a vanel's text put in its place pasted or
    // typed, the clipboard given back each time; `source` is how the
    // selection is read.
    void runsAVanelInPlaceOfTheSelection(SelectionSource source)
    {
        const QString replaced = QStringLiteral("Please fix „teh“ → ✓ spelling");
        for (const Field field : {Field::textArea, Field::editable}) {
            SCOPED_TRACE(BrowserWindow::fieldName(field));
            prepare(field);
            const quint64 clipboardChanges = desk->clipboard.changeCount();
            EXPECT_EQ(capture(), (SelectionResult{QStringLiteral("teh"), source}));
            if (source == SelectionSource::accessibility) {
                EXPECT_EQ(desk->clipboard.changeCount(), clipboardChanges);
            }
            EXPECT_EQ(owner.settledClipboard(browserUsersClipboard), browserUsersClipboard);
            EXPECT_EQ(browser->text(), shownText);

            for (const bool typed : {false, true}) {
                SCOPED_TRACE(typed ? "typed" : "inserted");
                prepare(field);

                EXPECT_EQ(run(vanel(typed)), std::nullopt);

                EXPECT_EQ(browser->settledText(replaced), replaced);
                EXPECT_EQ(owner.settledClipboard(browserUsersClipboard), browserUsersClipboard);
            }
        }
    }

    static inline std::unique_ptr<AccessibilityBus> bus;
    static inline std::unique_ptr<BrowserWindow> browser;
    TextFieldWindow owner{TextFieldWindow::Toolkit::gtk};
    TemporaryStore temporary;
    VanelRepository repository{temporary.store};
    RunRoutesFake routes;
    std::unique_ptr<X11TextDesk> desk;
    std::unique_ptr<ExecutionCoordinator> coordinator;
    std::optional<TargetApp> target;
};

class BrowserCopyRoadTest : public BrowserRunTest<Route::clipboard> {};

TEST_F(BrowserCopyRoadTest, ACopyReadsTheSelectionAndAVanelsTextTakesItsPlace)
{
    runsAVanelInPlaceOfTheSelection(SelectionSource::clipboard);
}

// Every question on the bus is bounded, and one left unanswered would send
// the capture to the clipboard; so the accessibility source shows that the
// browser, its large tree included, answered in time and the app never hung
// on it. The browser reports writes through the bus done that its page never
// shows, so the text still arrives by the paste.
class BrowserAccessibilityRoadTest : public BrowserRunTest<Route::desktopAccessibility> {};

TEST_F(BrowserAccessibilityRoadTest, TheBusReadsTheSelectionAndAVanelsTextTakesItsPlace)
{
    runsAVanelInPlaceOfTheSelection(SelectionSource::accessibility);
}

} // namespace
