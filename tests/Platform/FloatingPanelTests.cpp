#include "OrvalinAppKit/Flower/FlowerPlacement.h"
#include "OrvalinCore/Support/KeptHeap.h"
#include "Platform/DesktopSpace.h"
#include "Platform/QtScreens.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11ClickMonitor.h"
#include "Platform/X11/X11Compositing.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11FloatingPanel.h"
#include "Platform/X11/X11PanelKeyboard.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/X11WindowArrival.h"
#include "Platform/X11/X11WindowShape.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/AddressSanitized.h"
#include "tests/Support/PeakMemory.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QRasterWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double buttonDiameter = 46;

// A stand-in for the flower's view that counts the presses it receives.
class PressCountingWindow final : public QRasterWindow {
public:
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(194, 97, 26)); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

std::vector<unsigned long> atomsOf(unsigned long window, const char* property)
{
    const X11Display& x = X11Display::shared();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> atoms;
    if (XGetWindowProperty(x.display(), window, x.atom(property), 0, 64, False, XA_ATOM, &type, &format, &count,
                           &after, &data)
            == Success
        && data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        atoms.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return atoms;
}

bool hasState(unsigned long window, const char* state)
{
    const auto states = atomsOf(window, "_NET_WM_STATE");
    return std::count(states.begin(), states.end(), X11Display::shared().atom(state)) == 1;
}

// Lower in the X server's stack of the root's children means further back:
// what the user sees, with or without the window manager's frame.
std::optional<size_t> stackingIndex(unsigned long window)
{
    const X11Display& x = X11Display::shared();
    const std::optional<unsigned long> top = X11WindowArrival::topLevelOf(window);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!top || !XQueryTree(x.display(), x.root(), &root, &parent, &children, &count))
        return std::nullopt;
    const std::vector<Window> stack(children, children + count);
    if (children)
        XFree(children);
    const auto it = std::find(stack.begin(), stack.end(), *top);
    if (it == stack.end())
        return std::nullopt;
    return static_cast<size_t>(it - stack.begin());
}

// The child of the root window a press at a desktop point goes to, as the
// X server routes it now (window shapes included).
std::optional<unsigned long> topLevelAt(const QPointF& desktop)
{
    const X11Display& x = X11Display::shared();
    int atX = 0;
    int atY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(x.display(), x.root(), x.root(), qRound(desktop.x()), qRound(desktop.y()), &atX,
                               &atY, &child)
        || !child)
        return std::nullopt;
    return child;
}

bool isManaged(unsigned long window)
{
    const X11Display& x = X11Display::shared();
    const auto managed = x.windowListProperty(x.root(), "_NET_CLIENT_LIST_STACKING");
    return std::find(managed.begin(), managed.end(), window) != managed.end();
}

bool isViewable(unsigned long window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(X11Display::shared().display(), window, &attributes)
           && attributes.map_state == IsViewable;
}

void switchToDesktop(unsigned long desktop)
{
    const X11Display& x = X11Display::shared();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x.root();
    event.xclient.message_type = x.atom("_NET_CURRENT_DESKTOP");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(desktop);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x.display());
}

// Still shown once the user went to another desktop, and back.
bool showsOnAnotherDesktop(unsigned long window)
{
    const X11Display& x = X11Display::shared();
    const auto current = [&] { return x.cardinalProperty(x.root(), "_NET_CURRENT_DESKTOP").value_or(0); };
    const unsigned long before = current();
    const unsigned long other = before == 0 ? 1 : 0;
    switchToDesktop(other);
    const bool switched = waitUntil([&] { return current() == other; });
    // The window manager hides the windows of the desktop left as it switches.
    waitUntil([] { return false; }, 200ms);
    const bool shown = isViewable(window);
    switchToDesktop(before);
    waitUntil([&] { return current() == before; });
    // Openbox names the desktop in the screen's middle for most of a second,
    // over the windows a test presses next.
    waitUntil([] { return false; }, 1200ms);
    return switched && shown;
}

void clickAt(const QPointF& desktop, int button = 1)
{
    xdotool({QStringLiteral("mousemove"), QString::number(qRound(desktop.x())), QString::number(qRound(desktop.y())),
             QStringLiteral("click"), QString::number(button)});
}

// Owns the selection a compositing manager of the default screen holds, on a
// connection of its own, as one does from its start to its end.
class StandInCompositingManager {
public:
    StandInCompositingManager() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(m_display));
        const Window owner = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_display, XInternAtom(m_display, name.constData(), False), owner, CurrentTime);
        XSync(m_display, False);
    }
    ~StandInCompositingManager()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    StandInCompositingManager(const StandInCompositingManager&) = delete;
    StandInCompositingManager& operator=(const StandInCompositingManager&) = delete;

private:
    Display* m_display;
};

struct FloatingPanelX11Test : ::testing::Test {
    TextFieldWindow app;
    std::optional<RunningApp> front;
    X11ScreenWindows windows;

    void SetUp() override
    {
        ASSERT_TRUE(app.isReady());
        front = frontWhenItIs(app.pid());
        ASSERT_TRUE(front && front->pid == app.pid());
    }
    QRectF appBounds() { return windows.placement(front->window).value_or(ScreenWindows::Placement{}).bounds; }
};

// With a compositing manager the window manager keeps the panel above the
// others and on every desktop; without one, where the panel is cut, the X
// server does, as the panel goes past the window manager.
TEST_F(FloatingPanelX11Test, ThePanelStandsAtItsAnchorAboveTheAppAndAClickLeavesTheAppActive)
{
    QtScreens screens;
    const FlowerPlacement placement(screens);
    const DesktopSpace space = DesktopSpace::current();
    // The button goes on the middle of the app's window.
    const QPointF target = space.toScreen(appBounds().center());
    const ButtonAnchor anchor = placement.anchorFor(target);
    const QPointF button = placement.resolveAnchor(anchor, buttonDiameter, {});
    EXPECT_NEAR(button.x(), target.x(), 1e-6);
    EXPECT_NEAR(button.y(), target.y(), 1e-6);

    for (const bool compositing : {false, true}) {
        SCOPED_TRACE(compositing ? "compositing manager" : "none");
        std::optional<StandInCompositingManager> manager;
        if (compositing)
            manager.emplace();
        ASSERT_TRUE(waitUntil([&] { return X11Compositing::isActive() == compositing; }));
        PressCountingWindow window;
        X11FloatingPanel panel(window);
        const QRectF frame = FlowerPlacement::closedFrame(button, buttonDiameter);
        panel.setFrame(frame);
        panel.orderFront();
        const unsigned long id = panel.windowID();
        ASSERT_NE(id, 0u);
        const QRectF expected = space.toDesktop(frame);
        EXPECT_TRUE(waitUntil([&] {
            const auto shown = windows.placement(id);
            return shown && shown->bounds == expected;
        })) << "the panel is not at its anchor";
        const std::optional<unsigned long> top = X11WindowArrival::topLevelOf(id);
        ASSERT_TRUE(top);
        EXPECT_EQ(*top == id, !compositing) << "framed by the window manager: " << (*top != id);
        if (compositing) {
            // On every desktop: openbox says so by the desktop number alone.
            EXPECT_TRUE(waitUntil([&] {
                const auto desktop = X11Display::shared().cardinalProperty(id, "_NET_WM_DESKTOP");
                return desktop && static_cast<quint32>(*desktop) == 0xFFFFFFFFu;
            }));
            EXPECT_TRUE(hasState(id, "_NET_WM_STATE_ABOVE"));
            EXPECT_TRUE(hasState(id, "_NET_WM_STATE_SKIP_TASKBAR"));
            EXPECT_TRUE(hasState(id, "_NET_WM_STATE_SKIP_PAGER"));
        }

        // Raising the app keeps it under the panel.
        X11AppActivator activator;
        ASSERT_TRUE(activator.activate(app.pid(), front->window));
        waitUntil([] { return false; }, 300ms);
        const auto panelLevel = stackingIndex(id);
        const auto appLevel = stackingIndex(front->window);
        ASSERT_TRUE(panelLevel && appLevel);
        EXPECT_GT(*panelLevel, *appLevel);

        clickAt(space.toDesktop(button));
        ASSERT_TRUE(waitUntil([&] { return window.presses == 1; })) << "the click never reached the panel";
        waitUntil([] { return false; }, 300ms);
        const X11Display& x = X11Display::shared();
        EXPECT_EQ(x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW"), front->window);
        EXPECT_EQ(panel.frame(), frame);
        EXPECT_TRUE(showsOnAnotherDesktop(id));

        panel.orderOut();
        EXPECT_TRUE(waitUntil([&] { return !windows.placement(id); }));
    }
}

// Where the ring's keys can reach it only through the keyboard (GNOME's X11
// server), the panel takes it while they are wanted and gives it back to the
// app that had it once they are not; a click leaves it with the app before
// and after.
TEST_F(FloatingPanelX11Test, ThePanelHoldsTheKeyboardOnlyWhileItIsWantedAndGivesItBackToTheApp)
{
    X11PanelKeyboard keyboard;
    PressCountingWindow window;
    const std::unique_ptr<FloatingPanel> panel = keyboard.maker()(window);
    const DesktopSpace space = DesktopSpace::current();
    const QRectF frame = FlowerPlacement::closedFrame(space.toScreen(appBounds().center()), buttonDiameter);
    panel->setFrame(frame);
    panel->orderFront();
    const unsigned long id = panel->windowID();
    // Only the window manager can hand the keyboard over: the panel stays
    // its window where no compositing manager runs too.
    ASSERT_TRUE(waitUntil([&] { return isManaged(id); }));
    const X11Display& x = X11Display::shared();
    const auto active = [&] { return x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW"); };

    clickAt(space.toDesktop(frame.center()));
    ASSERT_TRUE(waitUntil([&] { return window.presses == 1; }));
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(active(), front->window) << "a click took the keyboard while it was not wanted";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        keyboard.setKeyboardWanted(true);
        EXPECT_TRUE(waitUntil([&] { return active() == id && QGuiApplication::focusWindow() == &window; }))
            << "the panel never got the keyboard";
        keyboard.setKeyboardWanted(false);
        EXPECT_TRUE(waitUntil([&] { return active() == front->window; })) << "the app never got it back";
        EXPECT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() == nullptr; }));
        EXPECT_TRUE(waitUntil([&] { return isManaged(id) && isViewable(id); })) << "the panel left the screen";
        EXPECT_TRUE(hasState(id, "_NET_WM_STATE_ABOVE"));
        const auto shown = windows.placement(id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->bounds, space.toDesktop(frame)) << "the panel moved";
    }
    panel->orderOut();
}

TEST_F(FloatingPanelX11Test, TheClickMonitorSeesLeftAndRightPressesInAnotherAppUntilRemoved)
{
    X11ClickMonitor monitor;
    std::vector<QPointF> seen;
    const auto handle = monitor.install([&](QPointF where) { seen.push_back(where); });
    ASSERT_TRUE(handle);
    const QPointF inApp = appBounds().center();
    const QPointF expected = DesktopSpace::current().toScreen(inApp);

    clickAt(inApp, 1);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    clickAt(inApp, 3);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // A turn of the wheel is no press.
    clickAt(inApp, 4);
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(seen, (std::vector<QPointF>{expected, expected}));

    monitor.remove(*handle);
    clickAt(inApp, 1);
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(seen.size(), 2u);
    // The app kept its clicks and the keyboard.
    const X11Display& x = X11Display::shared();
    EXPECT_EQ(x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW"), front->window);
}

// Shows the panel as a small disc cut about `centre`, and waits until the
// window system shows it so.
void showSmallDisc(X11FloatingPanel& panel, const QPointF& centre)
{
    panel.setFrame(QRectF(centre - QPointF(40, 40), QSizeF(80, 80)));
    panel.setDrawnArea(QRegion(20, 20, 40, 40, QRegion::Ellipse));
    panel.orderFront();
    ASSERT_TRUE(panel.isCut()) << "a compositing manager runs";
    bool shown = false;
    panel.whenTakenIn([&] { shown = true; });
    ASSERT_TRUE(waitUntil([&] { return shown; }));
}

// The test server runs no compositing manager, so the panel is cut to what it
// draws. Grown, it shows at its new size and cut only when the window manager
// gets to it: once told it shows, a press on its new part reaches it.
TEST_F(FloatingPanelX11Test, OnceAGrownCutPanelShowsAPressOnItsNewPartReachesIt)
{
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    PressCountingWindow window;
    X11FloatingPanel panel(window);
    ASSERT_NO_FATAL_FAILURE(showSmallDisc(panel, centre));

    const QRectF grown(centre - QPointF(200, 200), QSizeF(400, 400));
    panel.setFrame(grown);
    panel.setDrawnArea(QRegion(180, 180, 40, 40, QRegion::Ellipse) + QRegion(20, 20, 60, 60));
    // In the new part's middle, far from where the small panel stood.
    const QPointF newPart = space.toDesktop(grown).topLeft() + QPointF(50, 50);
    // Beside what it draws, inside its frame.
    const QPointF beside = space.toDesktop(grown).topLeft() + QPointF(300, 100);
    std::optional<unsigned long> atNewPart;
    std::optional<unsigned long> besideIt;
    bool shown = false;
    panel.whenTakenIn([&] {
        atNewPart = topLevelAt(newPart);
        besideIt = topLevelAt(beside);
        shown = true;
    });
    ASSERT_TRUE(waitUntil([&] { return shown; }, 3s));
    const std::optional<unsigned long> frame = X11WindowArrival::topLevelOf(panel.windowID());
    ASSERT_TRUE(frame);
    EXPECT_EQ(atNewPart, frame);
    EXPECT_NE(besideIt, frame);

    clickAt(newPart);
    EXPECT_TRUE(waitUntil([&] { return window.presses == 1; })) << "the press went past the panel";
}

// Asked to tell once the window system shows a grown panel, it does not ask
// the server in the call: the server answers only once it has worked through
// the new size and shape, and the frame painted after the call would wait
// with it. The server is held by another connection meanwhile, as a busy one
// would be, and let go once the call has returned or after three seconds.
TEST_F(FloatingPanelX11Test, AskingToBeToldOnceShownDoesNotWaitOnTheServer)
{
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    PressCountingWindow window;
    X11FloatingPanel panel(window);
    ASSERT_NO_FATAL_FAILURE(showSmallDisc(panel, centre));
    panel.setFrame(QRectF(centre - QPointF(150, 150), QSizeF(300, 300)));
    panel.setDrawnArea(QRegion(20, 20, 260, 260, QRegion::Ellipse));
    QCoreApplication::processEvents();

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<bool> held;
    bool returned = false;
    bool ranOut = false;
    std::thread holder([&] {
        Display* display = XOpenDisplay(nullptr);
        if (display) {
            XGrabServer(display);
            XSync(display, False);
        }
        std::unique_lock lock(mutex);
        held = display != nullptr;
        changed.notify_all();
        ranOut = !changed.wait_for(lock, 3s, [&] { return returned; });
        if (display) {
            XUngrabServer(display);
            XCloseDisplay(display);
        }
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held.has_value(); });
    }
    bool shown = false;
    panel.whenTakenIn([&] { shown = true; });
    const bool toldInTheCall = shown;
    {
        std::lock_guard lock(mutex);
        returned = true;
    }
    changed.notify_all();
    holder.join();
    ASSERT_TRUE(*held) << "no second connection to the X server";
    EXPECT_FALSE(ranOut) << "the call waited on the held server";
    EXPECT_FALSE(toldInTheCall);
    EXPECT_TRUE(waitUntil([&] { return shown; }, 3s));
}

// Thin columns, shifted from row to row so that no two rows join, away from
// the window's top left corner: each rectangle a pixel high.
QRegion columnsOf(int side, int rows)
{
    std::vector<QRect> columns;
    for (int y = 5; y < 5 + rows; ++y)
        for (int x = 3 + y % 2 * 2; x + 2 <= side; x += 4)
            columns.emplace_back(x, y, 2, 1);
    QRegion area;
    area.setRects(columns.data(), int(columns.size()));
    return area;
}

// What the X server told another client of a window's map state, size and
// shape, in the order it happened.
class WindowChangeLog {
public:
    explicit WindowChangeLog(unsigned long window) : m_display(XOpenDisplay(nullptr)), m_window(window)
    {
        int error = 0;
        if (!m_display || !XShapeQueryExtension(m_display, &m_shapeEvent, &error))
            return;
        XWindowAttributes attributes;
        XGetWindowAttributes(m_display, window, &attributes);
        m_mapped = attributes.map_state != IsUnmapped;
        m_size = QSize(attributes.width, attributes.height);
        XSelectInput(m_display, window, StructureNotifyMask);
        XShapeSelectInput(m_display, window, ShapeNotifyMask);
        XSync(m_display, False);
    }
    ~WindowChangeLog()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    WindowChangeLog(const WindowChangeLog&) = delete;
    WindowChangeLog& operator=(const WindowChangeLog&) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // Reads what came so far; each change of size or bounding shape made
    // while the window was mapped is named.
    std::vector<std::string> changesWhileMapped()
    {
        XSync(m_display, False);
        std::vector<std::string> found;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && event.xmap.window == m_window)
                m_mapped = true;
            else if (event.type == UnmapNotify && event.xunmap.window == m_window)
                m_mapped = false;
            else if (event.type == ConfigureNotify && event.xconfigure.window == m_window) {
                const QSize size(event.xconfigure.width, event.xconfigure.height);
                if (size != std::exchange(m_size, size) && m_mapped)
                    found.push_back("resized to " + std::to_string(size.width()) + "x"
                                    + std::to_string(size.height()));
            } else if (event.type == m_shapeEvent) {
                const auto& shape = reinterpret_cast<const XShapeEvent&>(event);
                if (shape.kind == ShapeBounding && m_mapped)
                    found.push_back("shape set");
            }
        }
        return found;
    }

private:
    Display* m_display;
    unsigned long m_window;
    int m_shapeEvent = 0;
    bool m_mapped = false;
    QSize m_size;
};

// The X server works each change of a shown window's size or shape, and the
// window manager's copy of its shape onto a frame, through every window it
// covers. A shown cut panel grown to a ring and back has no frame, takes each
// new size and shape off the screen, and shows again, cut exactly.
TEST_F(FloatingPanelX11Test, AShownCutPanelTakesANewSizeAndShapeOnlyOffTheScreen)
{
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    PressCountingWindow window;
    X11FloatingPanel panel(window);
    ASSERT_NO_FATAL_FAILURE(showSmallDisc(panel, centre));
    WindowChangeLog log(panel.windowID());
    ASSERT_TRUE(log.isOpen());

    struct Step {
        QSizeF size;
        QRegion cut;
    };
    const Step steps[] = {
        {{400, 400}, QRegion(180, 180, 40, 40, QRegion::Ellipse) + columnsOf(400, 300)},
        {{80, 80}, QRegion(20, 20, 40, 40, QRegion::Ellipse)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.size.width());
        const QRectF frame(centre - QPointF(step.size.width() / 2, step.size.height() / 2), step.size);
        panel.setFrame(frame);
        panel.setDrawnArea(step.cut);
        EXPECT_TRUE(panel.isOnScreen()) << "the panel left the screen to its users";
        panel.orderFront();
        bool shown = false;
        panel.whenTakenIn([&] { shown = true; });
        ASSERT_TRUE(waitUntil([&] { return shown; }, 3s));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(X11WindowShape::of(X11Display::shared().display(), panel.windowID()) == step.cut);
        EXPECT_TRUE(X11WindowArrival::hasArrived(panel.windowID(), step.size.toSize(), step.cut));
        EXPECT_EQ(log.changesWhileMapped(), std::vector<std::string>{});
        // No frame of the window manager's to be cut alike.
        EXPECT_EQ(X11WindowArrival::topLevelOf(panel.windowID()), panel.windowID());
        // Where it was asked to be, the app still active, on every desktop,
        // and above the app once that is raised.
        const auto placed = windows.placement(panel.windowID());
        EXPECT_TRUE(placed && placed->bounds == space.toDesktop(frame));
        const X11Display& x = X11Display::shared();
        EXPECT_EQ(x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW"), front->window);
        EXPECT_TRUE(showsOnAnotherDesktop(panel.windowID()));
        ASSERT_TRUE(X11AppActivator().activate(app.pid(), front->window));
        waitUntil([] { return false; }, 300ms);
        const auto panelLevel = stackingIndex(panel.windowID());
        const auto appLevel = stackingIndex(front->window);
        ASSERT_TRUE(panelLevel && appLevel);
        EXPECT_GT(*panelLevel, *appLevel);
    }
}

// Past the window manager, the cut panel keeps its place above the others
// without it: above a window mapped after it, one that goes full screen as
// well, and under a menu of the app's own made before it showed.
TEST_F(FloatingPanelX11Test, ACutPanelStaysAboveALaterWindowEvenFullScreenAndUnderTheAppsOwnMenu)
{
    const DesktopSpace space = DesktopSpace::current();
    const QRectF screen = QRectF(QGuiApplication::primaryScreen()->geometry());
    const QPointF centre = space.toScreen(screen.center());
    QMenu menu;
    menu.addAction(QStringLiteral("Edit"));
    menu.addAction(QStringLiteral("Hide"));
    menu.winId();
    PressCountingWindow window;
    X11FloatingPanel panel(window);
    panel.setFrame(QRectF(centre - QPointF(100, 100), QSizeF(200, 200)));
    panel.setDrawnArea(QRegion(0, 0, 200, 200, QRegion::Ellipse));
    panel.orderFront();
    ASSERT_TRUE(panel.isCut()) << "a compositing manager runs";
    bool shown = false;
    panel.whenTakenIn([&] { shown = true; });
    ASSERT_TRUE(waitUntil([&] { return shown; }));
    const std::optional<unsigned long> top = X11WindowArrival::topLevelOf(panel.windowID());
    ASSERT_TRUE(top);
    const QPointF middle = space.toDesktop(centre);

    TextFieldWindow later;
    ASSERT_TRUE(later.isReady());
    const std::optional<RunningApp> laterFront = frontWhenItIs(later.pid());
    ASSERT_TRUE(laterFront);
    EXPECT_EQ(topLevelAt(middle), top) << "a window mapped later covers the panel";
    later.showFullScreen(true);
    ASSERT_TRUE(waitUntil([&] {
        const auto placed = windows.placement(laterFront->window);
        return placed && placed->bounds == screen;
    })) << "the window never filled the screen";
    waitUntil([] { return false; }, 300ms);
    EXPECT_EQ(topLevelAt(middle), top) << "a full-screen window covers the panel";

    menu.popup(middle.toPoint());
    ASSERT_TRUE(waitUntil([&] { return isViewable(menu.winId()); }));
    const std::optional<unsigned long> menuTop = X11WindowArrival::topLevelOf(menu.winId());
    ASSERT_TRUE(menuTop);
    EXPECT_EQ(topLevelAt(middle + QPointF(10, 10)), menuTop) << "the menu opened under the panel";
    menu.hide();
    later.showFullScreen(false);
    panel.orderOut();
}

// A large ring cuts the window to more rectangles than one request holds;
// sent in one, the server refused the shape and the ring never showed. Each
// bit of the cut counts: a row or a column off shows.
TEST_F(FloatingPanelX11Test, ACutOfFewOrManyRectanglesIsTheWindowsShape)
{
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    const int side = 400;
    const std::size_t perRequest = X11WindowShape::rectanglesPerRequest(X11Display::qtConnection());
    for (const QRegion& area : {columnsOf(side, 20), columnsOf(side, side - 5)}) {
        SCOPED_TRACE(area.rectCount());
        PressCountingWindow window;
        X11FloatingPanel panel(window);
        panel.setFrame(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)));
        panel.setDrawnArea(area);
        panel.orderFront();
        ASSERT_TRUE(panel.isCut()) << "a compositing manager runs";
        bool shown = false;
        panel.whenTakenIn([&] { shown = true; });
        ASSERT_TRUE(waitUntil([&] { return shown; }, 3s));
        const QRegion shape = X11WindowShape::of(X11Display::shared().display(), panel.windowID());
        EXPECT_TRUE(shape == area) << "the server holds " << shape.rectCount() << " rectangles of "
                                   << area.rectCount();
        EXPECT_TRUE(X11WindowArrival::hasArrived(panel.windowID(), QSize(side, side), area));
    }
    EXPECT_LT(std::size_t(columnsOf(side, 20).rectCount()), perRequest);
    EXPECT_GT(std::size_t(columnsOf(side, side - 5).rectCount()), perRequest);
}

// Only a desktop without a compositing manager needs the drawn area: the
// panel says so at once and whenever a manager starts or stops, and takes its
// cut off while one runs.
TEST_F(FloatingPanelX11Test, TheDrawnAreaIsAskedForOnlyWhileNoCompositingManagerRuns)
{
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    PressCountingWindow window;
    X11FloatingPanel panel(window);
    std::vector<bool> told;
    panel.watchCut([&](bool cuts) { told.push_back(cuts); });
    EXPECT_EQ(told, std::vector<bool>{true});
    panel.setFrame(QRectF(centre - QPointF(40, 40), QSizeF(80, 80)));
    panel.setDrawnArea(QRegion(20, 20, 40, 40, QRegion::Ellipse));
    panel.orderFront();
    ASSERT_TRUE(panel.isCut());
    {
        StandInCompositingManager manager;
        ASSERT_TRUE(waitUntil([&] { return told.size() == 2; })) << "the manager's start went unheard";
        EXPECT_FALSE(told.back());
        EXPECT_FALSE(panel.isCut());
        EXPECT_TRUE(waitUntil([&] {
            const QRegion whole(0, 0, 80, 80);
            return whole.subtracted(X11WindowShape::of(X11Display::shared().display(), panel.windowID())).isEmpty();
        })) << "the window is still cut";
    }
    ASSERT_TRUE(waitUntil([&] { return told.size() == 3; })) << "the manager's end went unheard";
    EXPECT_TRUE(told.back());
    EXPECT_TRUE(panel.isCut());
}

// Readied for a large frame, the panel keeps that frame's pages on the heap
// only where the desktop shows it whole; where the window is cut, the first
// frame waits on the X server instead, and the idle app holds none of them.
// Either way, what the heap held freed before goes back.
TEST_F(FloatingPanelX11Test, ReadiedForAFrameItKeepsItsPagesOnlyWhereTheWindowIsNotCut)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
    KeptHeap::keepFreedMemory();
    const DesktopSpace space = DesktopSpace::current();
    const QPointF centre = space.toScreen(QRectF(QGuiApplication::primaryScreen()->geometry()).center());
    constexpr qint64 droppedBytes = 16 * 1024 * 1024;
    for (const bool compositing : {false, true}) {
        PressCountingWindow window;
        X11FloatingPanel panel(window);
        panel.setFrame(QRectF(centre - QPointF(40, 40), QSizeF(80, 80)));
        panel.setDrawnArea(QRegion(20, 20, 40, 40, QRegion::Ellipse));
        panel.orderFront();
        std::optional<StandInCompositingManager> manager;
        if (compositing) {
            manager.emplace();
            ASSERT_TRUE(waitUntil([&] { return !panel.isCut(); })) << "the manager's start went unheard";
        }
        const QSizeF frame(1500, 1500);
        const qint64 frameBytes = qint64(frame.width() * window.devicePixelRatio())
                                  * qint64(frame.height() * window.devicePixelRatio()) * 4;
        auto* dropped = static_cast<char*>(std::malloc(std::size_t(droppedBytes)));
        ASSERT_NE(dropped, nullptr);
        // Holds the dropped block off the heap's top.
        void* after = std::malloc(64);
        std::memset(dropped, 1, std::size_t(droppedBytes));
        std::free(dropped);
        const qint64 before = PeakMemory::resident();

        panel.readyForFrame(frame);
        const qint64 kept = PeakMemory::resident() - (before - droppedBytes);
        std::free(after);
        if (compositing)
            EXPECT_GT(kept, frameBytes / 2) << "of a frame of " << frameBytes << " bytes";
        else
            EXPECT_LT(kept, frameBytes / 4) << "of a frame of " << frameBytes << " bytes";
    }
}

TEST(X11SecureInputOwnGrabTest, OurOwnPopupsKeyboardGrabIsNotSecureInput)
{
    QRasterWindow popup;
    popup.setFlags(Qt::Popup);
    popup.setGeometry(100, 100, 120, 80);
    popup.show();
    ASSERT_TRUE(waitUntil([&] { return popup.isExposed(); }));
    ASSERT_TRUE(popup.setKeyboardGrabEnabled(true));

    X11SecureInput probe;
    X11SecureInput blind([] { return false; });
    EXPECT_TRUE(waitUntil([&] { return blind.isActive(); })) << "the popup holds no grab";
    EXPECT_FALSE(probe.isActive());

    popup.setKeyboardGrabEnabled(false);
    popup.hide();
    EXPECT_TRUE(waitUntil([&] { return !blind.isActive(); }));
}

} // namespace
