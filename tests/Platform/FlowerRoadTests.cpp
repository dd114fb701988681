/*
 * Drives a complete flower with synthetic keys and pointer moves sent through xdotool, then checks
 * the ring, the text window in front and the hot keys. The fixture wires real X11 pieces to a
 * temporary store and a few fakes, and gtest builds it afresh for each test. Input goes out
 * through the X server and its effects come back later, so the tests poll with waitUntil before
 * relying on a new state. The usual order is to bring a text window to the front, place the
 * pointer, summon, wait for the ring and only then act on it.
 */
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinUI/Ring/VanelPreviewView.h"
#include "Platform/DesktopSpace.h"
#include "Platform/Fakes/FakeMotionPreference.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/QtScreens.h"
#include "Platform/X11/X11ClickMonitor.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "Platform/X11/XcbHotKeys.h"
#include "tests/OrvalinServices/Execution/RunRoutesFake.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/X11TextDesk.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QSettings>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The flower as the app builds it, on the test X server: real hot keys,
// screens, panel window, front app, keys and clipboard. The window manager
// keeps Alt+Space for itself, so the flower is summoned with Ctrl+Alt+Space.
struct FlowerRoadTest : ::testing::Test {
    // Members are built from top to bottom and destroyed in reverse, so anything handed to a later
    // member has to be declared above it.
    TemporaryStore store;
    VanelRepository repository{store.store};
    XcbHotKeys hotKeys;
    HotkeyCoordinator hotkeys{hotKeys};
    X11TextDesk desk;
    RunRoutesFake routes;
    // Text is read from and written to the real desk, while AI keys, network and workspace come
    // from the routes fake, so a run here does not reach outside services.
    ExecutionCoordinator execution{{repository, desk.selection, desk.insertion, desk.activeApp, routes.aiKeys,
                                    routes.network, routes.workspace, desk.scheduler, Clock::system()}};
    FakeOwnerCheck ownerCheck;
    LockGate gate{repository, ownerCheck};
    TemporaryFolder folder;
    // The ini file lives in the temporary folder, so recents start out empty and the user's own
    // settings are not touched.
    QSettings appSettings{folder.path() + QStringLiteral("/app.ini"), QSettings::IniFormat};
    RecentStore recent{appSettings};
    QtScreens screens;
    X11ClickMonitor clicks;
    X11ScreenWindows screenWindows;
    FakeMotionPreference motion;
    // Declared last so that it is destroyed first, while the panel's collaborators above it still
    // exist.
    std::unique_ptr<FlowerAssembly> flower;

    FlowerRoadTest()
    {
        // Both callbacks capture the fixture. They tie the desk to the hot keys the flower uses,
        // so it can ask for grabs to be released and find out whether the keyboard is held.
        desk.releaseGrabs = [this] { hotkeys.releaseForSyntheticKeys(); };
        desk.holdsOwnKey = [this] { return hotKeys.holdsKeyboard(); };
        Settings s = repository.settings();
        // The shortcut is saved before the flower is built and started, so it starts with the
        // combination the tests press.
        s.summonShortcut = SummonShortcut::controlOptionSpace;
        repository.update(s);
        flower = std::make_unique<FlowerAssembly>(FlowerAssembly::Parts{
            repository, desk.permissions, gate, execution, desk.activeApp, recent, hotkeys, screens, clicks,
            desk.frontApp, screenWindows, desk.scheduler, motion});
        flower->start();
    }

    const RingModel& model() { return flower->view().model(); }
    // Returns a copy, so the result stays usable after the ring has closed. With no highlight the
    // empty optional equals no slot, and the result is empty too.
    std::optional<Vanel> highlighted()
    {
        for (const RingModel::Placed& p : model().placed())
            if (model().highlightedSlot() == p.slot)
                return p.vanel;
        return std::nullopt;
    }
    // The panel's frame as the X server has it, in screen points.
    QRectF panelOnScreen()
    {
        // A widget has no window handle until its native window exists, so call this only once the
        // ring has been shown. The result is compared directly with pointer positions such as 640,
        // 400.
        const QRect desktop = flower->panel().windowHandle()->geometry();
        return DesktopSpace::current().toScreen(QRectF(desktop));
    }
};

TEST_F(FlowerRoadTest, SummonArrowsAndReturnRunTheHighlightedStarterIntoTheWindowInFront)
{
    // Stops here with the reason if the shortcut could not be set up, instead of timing out later
    // while waiting for the ring.
    ASSERT_FALSE(hotkeys.summonProblem()) << hotkeys.summonProblem()->toStdString();
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    // Counting from zero, "teh" takes up positions 11 to 13, so the selection runs from 11 up to
    // but not including 14.
    window.select(QStringLiteral("Please fix teh spelling"), 11, 14);
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    // The pointer is placed before the summon because the ring opens around it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    ASSERT_TRUE(waitUntil([&] { return flower->controller().isRingShown(); }, 5s));
    // The ring stands on screen around the pointer, and the window keeps the focus.
    EXPECT_TRUE(waitUntil([&] { return panelOnScreen().contains(QPointF(640, 400)); }, 5s))
        << "the panel is at " << panelOnScreen().x() << ", " << panelOnScreen().y();
    EXPECT_TRUE(flower->panel().isOnScreen());
    EXPECT_EQ(desk.frontApp.current()->pid, window.pid());

    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    ASSERT_TRUE(waitUntil([&] { return model().highlightedSlot().has_value(); }, 5s));
    // Remembered so that Left can be seen as a change and the second Right as a return to the same
    // slot. It also serves below as an index into placed(), which needs slot numbers to match
    // positions there.
    const std::optional<int> right = model().highlightedSlot();
    xdotool({QStringLiteral("key"), QStringLiteral("Left")});
    ASSERT_TRUE(waitUntil([&] { return model().highlightedSlot() != right; }, 5s));
    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    ASSERT_TRUE(waitUntil([&] { return model().highlightedSlot() == right; }, 5s));
    // Taken before Return is pressed, since the template and id are still needed once the ring has
    // closed.
    const std::optional<Vanel> chosen = highlighted();
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(DefaultVanels::isUntouchedStarter(*chosen));
    // The rightmost vanel of the ring is the one highlighted.
    for (const RingModel::Placed& p : model().placed())
        EXPECT_LE(p.point.x(), model().placed().at(size_t(*right)).point.x() + 1e-6);

    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    // Only the selected word gives way to the filled template. A template of "Fix: {{selection}}"
    // would give "Please fix Fix: teh spelling". The template is copied first because replace
    // changes the string in place.
    const QString expected = QStringLiteral("Please fix ")
                             + QString(chosen->templateText).replace(QStringLiteral("{{selection}}"),
                                                                     QStringLiteral("teh"))
                             + QStringLiteral(" spelling");
    EXPECT_EQ(window.settledText(expected), expected);
    EXPECT_TRUE(waitUntil([&] { return !model().isOpen(); }, 5s));
    // Recents began empty, so one run must leave exactly this one id.
    EXPECT_EQ(recent.load(), std::vector<QUuid>{chosen->id});
    EXPECT_TRUE(hotkeys.navigationTokens().empty());
}

TEST_F(FlowerRoadTest, EscapeClosesTheRingAndAClickElsewhereToo)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    ASSERT_TRUE(waitUntil([&] { return flower->controller().isRingShown(); }, 5s));
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntil([&] { return !model().isOpen(); }, 5s));
    EXPECT_TRUE(waitUntil([&] { return hotkeys.navigationTokens().empty(); }, 5s));

    // Once closed, the next summon opens it again; a click far away closes it.
    EXPECT_TRUE(waitUntil([&] { return flower->controller().machine().state().value() == MenuState::Case::closed; },
                          5s));
    // The model and the state machine have each been waited for, so this press arrives when both
    // report closed.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    ASSERT_TRUE(waitUntil([&] { return flower->controller().isRingShown(); }, 5s));
    // The move and the click go in one xdotool call, so the click follows at 5, 5, far up and left
    // of the ring around 640, 400.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("click"),
             QStringLiteral("1")});
    EXPECT_TRUE(waitUntil([&] { return !model().isOpen(); }, 5s));
}

// The panel never becomes the active window, which is where Qt shows tool
// tips unless told otherwise.
TEST_F(FlowerRoadTest, APointerRestingOnAVanelOfTheLiveRingShowsItsPreview)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    // The preview depends on this setting, so a changed default fails here and not as a missing
    // tool tip.
    ASSERT_TRUE(repository.settings().showsPreviewOnHover);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    ASSERT_TRUE(waitUntil([&] { return flower->controller().isRingShown(); }, 5s));
    // The target below is worked out from the panel's corner, so the panel must have reached its
    // place first.
    ASSERT_TRUE(waitUntil([&] { return panelOnScreen().contains(QPointF(640, 400)); }, 5s));
    ASSERT_FALSE(model().placed().empty());
    // This refers to an entry inside the model, so it is read only while the ring is still open.
    const RingModel::Placed& first = model().placed().front();
    ASSERT_FALSE(first.vanel.isGroup());

    // Ring points count from the panel's top left corner. A panel at 500, 260 with a point at
    // 140.4, 60 gives 640.4, 320, which is rounded to 640, 320 for xdotool.
    const QPointF over = panelOnScreen().topLeft() + first.point;
    xdotool({QStringLiteral("mousemove"), QString::number(qRound(over.x())), QString::number(qRound(over.y()))});
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }, 5s)) << "no preview over " << first.vanel.name.toStdString();
    // The expected text goes through PlainToolTip as well, so both sides are compared in the form
    // handed to Qt.
    EXPECT_EQ(QToolTip::text(), PlainToolTip::of(VanelPreviewView::text(first.vanel)));
    EXPECT_EQ(desk.frontApp.current()->pid, window.pid()) << "the window in front keeps the focus";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntil([&] { return !model().isOpen(); }, 5s));
}

} // namespace
