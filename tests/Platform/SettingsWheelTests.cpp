#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "tests/OrvalinAppKit/Settings/MainWindowControllerTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/Xdotool.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

// Counts the wheel turns the window takes from the X server, before any of
// its widgets sees them.
struct WheelTurnsSeen : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

// The settings window on the test X server, its page turned by the mouse
// wheel through the server, over whatever is under the pointer.
struct SettingsWheelTest : MainWindowControllerTest {
    int relaunches = 0;
    WheelTurnsSeen turnsSeen;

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
        // Placed by the window manager once it has framed the window.
        EXPECT_TRUE(waitUntil([&] { return window.frameGeometry().height() > window.height(); }));
        window.windowHandle()->installEventFilter(&turnsSeen);
        window.view().rebuildNow();
        return window;
    }

    QScrollBar& pageScroll() { return *controller->window()->view().scrollArea()->verticalScrollBar(); }

    void TearDown() override
    {
        if (controller->window())
            controller->hide();
        MainWindowControllerTest::TearDown();
    }

    // The page is built again on changes of the model, its controls with it:
    // each is found by name when it is needed. A page built again leaves its
    // old controls until the next turn of the loop.
    template <class Control = QWidget>
    Control* shownControl(const char* name)
    {
        Control* shown = nullptr;
        waitUntil([&] {
            for (Control* each : controller->window()->findChildren<Control*>(QString::fromLatin1(name))) {
                if (each->isVisible())
                    shown = each;
            }
            return shown != nullptr;
        });
        return shown;
    }

    // Brings a control into the page's view and rests the pointer on it.
    bool restOn(const char* name)
    {
        SettingsWindow& window = *controller->window();
        // From outside the window, so that the control sees the pointer come.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        // The page may still be laying itself out: the pointer follows the
        // control until it rests on it. Elsewhere the turns would go to
        // another window, or switch desktops.
        const bool resting = waitUntil([&] {
            QWidget* control = shownControl(name);
            if (!control)
                return false;
            window.view().scrollArea()->ensureWidgetVisible(control, 0, 80);
            const QPoint middle = control->mapToGlobal(control->rect().center());
            if (QCursor::pos() != middle)
                xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
            // The control itself or a part of it, as a picker's segments.
            QWidget* under = window.childAt(window.mapFromGlobal(middle));
            return under && (under == control || control->isAncestorOf(under)) && under->underMouse();
        });
        if (!resting)
            ADD_FAILURE() << "the pointer never came to rest on " << name;
        return resting;
    }

    // Notches where the pointer rests, down the page unless it is at its
    // end; done once the window has taken every one of them.
    void turn(int notches)
    {
        const bool down = pageScroll().value() < pageScroll().maximum();
        for (int i = 0; i < notches; ++i) {
            const int seen = turnsSeen.count;
            xdotool({QStringLiteral("click"), down ? QStringLiteral("5") : QStringLiteral("4")});
            if (!waitUntil([&] { return turnsSeen.count > seen; })) {
                ADD_FAILURE() << "the window never took notch " << i + 1;
                return;
            }
        }
        // A change the turn asked for comes on a later turn of the loop.
        QCoreApplication::processEvents();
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
        {Tab::general, "appearancePicker", 2},
        {Tab::design, "buttonSize", 3},
    };
    for (const auto& c : cases) {
        shown(c.tab);
        ASSERT_TRUE(restOn(c.control));
        const QByteArray before = storedSettings();
        const int scrolled = pageScroll().value();
        const double diameter = model().buttonDiameter();
        const SummonShortcut shortcut = model().summonShortcut();

        turn(c.notches);
        EXPECT_NE(pageScroll().value(), scrolled) << c.control << ": the page scrolled";
        EXPECT_EQ(storedSettings(), before) << c.control;
        EXPECT_EQ(model().buttonDiameter(), diameter) << c.control;
        EXPECT_EQ(model().summonShortcut(), shortcut) << c.control;
        EXPECT_EQ(model().language(), std::nullopt) << c.control;
        EXPECT_EQ(relaunches, 0) << c.control;
        ASSERT_NE(shownControl(c.control), nullptr) << c.control;
        EXPECT_FALSE(shownControl(c.control)->hasFocus()) << c.control << ": the wheel gives no focus";
        pageScroll().setValue(0);
    }
}

// A control the user went to on purpose takes the wheel as it always did.
TEST_F(SettingsWheelTest, AFocusedControlTakesTheWheel)
{
    SettingsWindow& window = shown(Tab::design);
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return window.isActiveWindow(); }));
    ASSERT_TRUE(restOn("buttonSize"));
    auto* size = shownControl<QAbstractSlider>("buttonSize");
    ASSERT_NE(size, nullptr);
    size->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(size->hasFocus());
    const double before = model().buttonDiameter();
    turn(1);
    EXPECT_TRUE(waitUntil([&] { return model().buttonDiameter() != before; }));
    EXPECT_EQ(repository.settings().buttonDiameter, model().buttonDiameter());
}

} // namespace
