#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "tests/OrvalinAppKit/Settings/MainWindowControllerTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/Xdotool.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

// The settings window on the test X server, its page turned by the mouse
// wheel through the server, over whatever is under the pointer.
struct SettingsWheelTest : MainWindowControllerTest {
    int relaunches = 0;

    void SetUp() override
    {
        MainWindowControllerTest::SetUp();
        controller->relaunchQuietly = [this] { ++relaunches; };
    }

    SettingsWindow& shown(Tab tab)
    {
        model().setTab(tab);
        // A window shorter than its pages, which stays so.
        detachThePage();
        controller->present();
        SettingsWindow& window = *controller->window();
        window.resize(600, 480);
        EXPECT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        window.view().rebuildNow();
        settle();
        return window;
    }

    QScrollBar& pageScroll() { return *controller->window()->view().scrollArea()->verticalScrollBar(); }

    void TearDown() override
    {
        if (controller->window())
            controller->hide();
        MainWindowControllerTest::TearDown();
    }

    static void settle() { waitUntil([] { return false; }, std::chrono::milliseconds(200)); }

    // Brings the control into the page's view and answers its middle, in the
    // window's coordinates.
    QPoint middleOf(QWidget& control)
    {
        controller->window()->view().scrollArea()->ensureWidgetVisible(&control, 0, 80);
        settle();
        return control.mapTo(controller->window(), control.rect().center());
    }

    // Notches towards the user, the pointer resting at a point of the window.
    void turn(const QPoint& at, int notches)
    {
        const QPoint screen = controller->window()->mapToGlobal(at);
        xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
        settle();
        for (int i = 0; i < notches; ++i) {
            xdotool({QStringLiteral("click"), QStringLiteral("5")});
            settle();
        }
    }

    // A page built again leaves its old controls until the next turn.
    template <class Control>
    static Control* shownChild(QWidget& window, const char* name)
    {
        for (Control* each : window.findChildren<Control*>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    QByteArray storedSettings() { return t.folder.read(QStringLiteral("settings.json")); }
};

TEST_F(SettingsWheelTest, TurningTheWheelOverAControlScrollsThePageAndChangesNothing)
{
    const struct {
        Tab tab;
        const char* control;
        int notches;
    } cases[] = {
        {Tab::general, "summonShortcut", 15},
        {Tab::general, "languagePicker", 1},
        {Tab::design, "buttonSize", 3},
    };
    for (const auto& c : cases) {
        SettingsWindow& window = shown(c.tab);
        auto* control = shownChild<QWidget>(window, c.control);
        ASSERT_NE(control, nullptr) << c.control;
        const QPoint at = middleOf(*control);
        ASSERT_EQ(window.childAt(at), control) << c.control << " is under the pointer";
        const QByteArray before = storedSettings();
        const int scrolled = pageScroll().value();
        const double diameter = model().buttonDiameter();
        const SummonShortcut shortcut = model().summonShortcut();

        turn(at, c.notches);
        EXPECT_GT(pageScroll().value(), scrolled) << c.control << ": the page scrolled";
        EXPECT_EQ(storedSettings(), before) << c.control;
        EXPECT_EQ(model().buttonDiameter(), diameter) << c.control;
        EXPECT_EQ(model().summonShortcut(), shortcut) << c.control;
        EXPECT_EQ(model().language(), std::nullopt) << c.control;
        EXPECT_EQ(relaunches, 0) << c.control;
        EXPECT_FALSE(control->hasFocus()) << c.control << ": the wheel gives no focus";
        pageScroll().setValue(0);
    }
}

// A control the user went to on purpose takes the wheel as it always did.
TEST_F(SettingsWheelTest, AFocusedControlTakesTheWheel)
{
    SettingsWindow& window = shown(Tab::design);
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
    settle();
    auto* size = shownChild<QAbstractSlider>(window, "buttonSize");
    ASSERT_NE(size, nullptr);
    const QPoint at = middleOf(*size);
    ASSERT_EQ(window.childAt(at), size);
    size->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(size->hasFocus());
    const double before = model().buttonDiameter();
    turn(at, 1);
    EXPECT_NE(model().buttonDiameter(), before);
    EXPECT_EQ(repository.settings().buttonDiameter, model().buttonDiameter());
}

} // namespace
