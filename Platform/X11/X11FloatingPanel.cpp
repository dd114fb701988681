#include "Platform/X11/X11FloatingPanel.h"

#include "OrvalinCore/Support/KeptHeap.h"
#include "Platform/DesktopSpace.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11Compositing.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11FrameReadying.h"
#include "Platform/X11/X11PanelKeyboard.h"
#include "Platform/X11/X11WindowArrival.h"
#include "Platform/X11/X11WindowShape.h"

#include <QGuiApplication>
#include <QTransform>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <xcb/xcb.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long allDesktops = 0xFFFFFFFF;
constexpr auto takenInCheckEvery = 10ms;
constexpr auto takenInWaitAtMost = 1000ms;
constexpr auto letGoCheckEvery = 10ms;
constexpr auto letGoWaitAtMost = 500ms;
// A panel taken off the screen to be reshaped is what the user waits for.
constexpr auto reshapeLetGoCheckEvery = 1ms;

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

X11FloatingPanel::X11FloatingPanel(QWindow& window, X11PanelKeyboard* keyboard)
    : m_window(window)
    , m_keyboard(keyboard)
{
    if (m_keyboard)
        m_keyboard->add(this);
    m_window.setFlags(windowFlags());
    m_takenInCheck.setSingleShot(true);
    m_takenInCheck.setInterval(takenInCheckEvery);
    QObject::connect(&m_takenInCheck, &QTimer::timeout, &m_window, [this] { checkTakenIn(); });
    m_letGoCheck.setSingleShot(true);
    m_letGoCheck.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_letGoCheck, &QTimer::timeout, &m_window, [this] { showOnceLetGo(); });
    if (onX11())
        m_compositingChanges = QObject::connect(&X11Compositing::shared(), &X11Compositing::changed, &m_window,
                                                [this] {
                                                    // The area is found afresh before it is applied.
                                                    if (m_cutWatch)
                                                        m_cutWatch(desktopCuts());
                                                    applyCut();
                                                });
}

X11FloatingPanel::~X11FloatingPanel()
{
    if (m_keyboard)
        m_keyboard->remove(this);
    QObject::disconnect(m_compositingChanges);
}

void X11FloatingPanel::setDrawnArea(const QRegion& area)
{
    m_drawnArea = area;
    applyCut();
    // No window manager to let go of it: back as soon as it is cut anew.
    if (m_reshaping && bypassesWindowManager())
        showOnceLetGo();
}

void X11FloatingPanel::watchCut(std::function<void(bool)> cuts)
{
    m_cutWatch = std::move(cuts);
    m_cutWatch(desktopCuts());
}

bool X11FloatingPanel::desktopCuts()
{
    return onX11() && !X11Compositing::isActive();
}

// Not through the window's mask: Qt sends a shape in one request, which the
// server refuses for a large ring's. A window not made yet is cut once it is.
void X11FloatingPanel::applyCut()
{
    m_cut = m_drawnArea && !m_drawnArea->isEmpty() && desktopCuts();
    if (!m_window.handle() || (!m_cut && !m_shaped))
        return;
    X11WindowShape::set(X11Display::qtConnection(), m_window.winId(), m_cut ? nativeCut() : QRegion());
    m_shaped = m_cut;
}

// Qt sends its requests for the window when its event loop turns; the window
// manager resizes the window and copies its shape onto its frame in its own
// time after that. The first look is not taken here: asking the server waits
// until it has worked through the new size and shape, and the frame that
// shows them, not yet painted, waited with it (half the time the ring took
// to show).
void X11FloatingPanel::whenTakenIn(std::function<void()> then)
{
    m_whenTakenIn.push_back(std::move(then));
    m_takenInWait.start();
    if (xcb_connection_t* connection = X11Display::qtConnection())
        xcb_flush(connection);
    if (!mustAskServer())
        checkTakenIn();
    else if (!m_takenInCheck.isActive())
        m_takenInCheck.start();
}

bool X11FloatingPanel::mustAskServer() const
{
    return onX11() && isOnScreen() && m_window.handle();
}

void X11FloatingPanel::checkTakenIn()
{
    if (m_whenTakenIn.empty())
        return;
    const bool arrived = !mustAskServer()
                         || X11WindowArrival::hasArrived(m_window.winId(), m_window.handle()->geometry().size(),
                                                         m_cut ? std::optional(nativeCut()) : std::nullopt);
    if (!arrived && !m_takenInWait.hasExpired(takenInWaitAtMost.count())) {
        m_takenInCheck.start();
        return;
    }
    m_takenInCheck.stop();
    for (const std::function<void()>& then : std::exchange(m_whenTakenIn, {}))
        then();
}

QRegion X11FloatingPanel::nativeCut() const
{
    const double ratio = m_window.devicePixelRatio();
    if (ratio == 1)
        return *m_drawnArea;
    return QTransform::fromScale(ratio, ratio).map(*m_drawnArea);
}

bool X11FloatingPanel::takesPressAt(const QPointF& screenPoint) const
{
    if (!m_cut)
        return true;
    const QPointF local = DesktopSpace::current().toDesktop(screenPoint) - QPointF(m_window.geometry().topLeft());
    return m_drawnArea->contains(QPoint(int(std::floor(local.x())), int(std::floor(local.y()))));
}

// Asked for as a pager asks, on the user's behalf: the window manager
// grants it without weighing it against the user's last key elsewhere.
void X11FloatingPanel::lendKeyboard(bool lent)
{
    Qt::WindowFlags flags = m_window.flags();
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !lent);
    m_window.setFlags(flags);
    if (!m_window.isVisible() || !m_window.handle())
        return;
    // The window manager must see the window accept the keyboard before it
    // is asked to hand it over, and Qt's requests go out on its own
    // connection: a round trip there puts them first.
    if (xcb_connection_t* connection = X11Display::qtConnection())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (lent) {
        X11AppActivator().activate(0, m_window.winId());
        return;
    }
    if (QGuiApplication::focusWindow() != &m_window)
        return;
    // Shown again before the window manager let go of the window, it would
    // come back without its place above the others.
    m_window.hide();
    m_letGoWait.start();
    m_letGoCheck.start(letGoCheckEvery);
}

void X11FloatingPanel::showOnceLetGo()
{
    const X11Display& x = X11Display::shared();
    const auto managed = bypassesWindowManager()
                             ? std::vector<unsigned long>{}
                             : x.windowListProperty(x.root(), "_NET_CLIENT_LIST_STACKING");
    const bool letGo = std::find(managed.begin(), managed.end(), m_window.winId()) == managed.end();
    if (!letGo && !m_letGoWait.hasExpired(letGoWaitAtMost.count())) {
        m_letGoCheck.start();
        return;
    }
    m_reshaping = false;
    orderFront();
}

// The window manager copies the window's shape onto its frame whenever the
// size or the shape of a shown window changes, and the X server works each
// copy of a large ring's tens of thousands of rectangles through every window
// it covers. Unmapped, the window takes its new size and shape at no such
// cost, and the window manager copies the shape once, onto a frame not yet
// shown. Not while the panel holds the keyboard, which leaving the screen
// would hand back.
bool X11FloatingPanel::reshapesOffScreen(const QSize& size) const
{
    return m_cut && m_window.isVisible() && size != m_window.geometry().size()
           && m_window.flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

void X11FloatingPanel::takeOffToReshape()
{
    m_reshaping = true;
    m_window.hide();
    m_letGoWait.start();
    m_letGoCheck.start(reshapeLetGoCheckEvery);
}

Qt::WindowFlags X11FloatingPanel::windowFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
           | Qt::NoDropShadowWindowHint;
}

void X11FloatingPanel::setFrame(const QRectF& frame)
{
    const QRect geometry = DesktopSpace::current().toDesktop(frame).toAlignedRect();
    if (reshapesOffScreen(geometry.size()))
        takeOffToReshape();
    m_window.setGeometry(geometry);
}

QRectF X11FloatingPanel::frame() const
{
    return DesktopSpace::current().toScreen(QRectF(m_window.geometry()));
}

void X11FloatingPanel::orderFront()
{
    // Shown again once the window manager has let go of it.
    if (m_reshaping)
        return;
    m_letGoCheck.stop();
    if (!m_window.isVisible()) {
        chooseWindowManaged();
        // Made now, so that it is cut before it first shows.
        m_window.create();
        // A window past the window manager shows on every desktop as it is.
        if (!bypassesWindowManager())
            askForEveryDesktop();
    }
    if (m_cut && !m_shaped)
        applyCut();
    m_window.show();
    m_window.raise();
}

void X11FloatingPanel::orderOut()
{
    m_reshaping = false;
    m_letGoCheck.stop();
    m_window.hide();
}

bool X11FloatingPanel::isOnScreen() const
{
    return m_window.isVisible() || m_reshaping;
}

void X11FloatingPanel::setAlpha(double alpha)
{
    m_window.setOpacity(alpha);
}

quint64 X11FloatingPanel::windowID() const
{
    return m_window.handle() ? m_window.winId() : 0;
}

// Through Qt's own connection, whose buffer on the server side takes the
// frames in; the heap last, so that nothing made meanwhile sits on its block.
void X11FloatingPanel::readyForFrame(const QSizeF& size)
{
    xcb_connection_t* connection = X11Display::qtConnection();
    if (!onX11() || !connection || !m_window.handle())
        return;
    const double ratio = m_window.devicePixelRatio();
    const QSize pixels(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)));
    if (pixels.isEmpty())
        return;
    X11FrameReadying::readyServer(connection, std::uint32_t(m_window.winId()), pixels);
    // A cut window's first frame waits mostly on the X server's work with its
    // shape: there the held pages saved no time that showed, for megabytes
    // held while idle.
    if (desktopCuts())
        KeptHeap::giveBackFreedMemory();
    else
        X11FrameReadying::readyHeap(std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4);
}

bool X11FloatingPanel::bypassesWindowManager() const
{
    return m_window.flags().testFlag(Qt::X11BypassWindowManagerHint);
}

// Without a compositing manager most of a large ring's opening is the X
// server's work with its shape, and the window manager's frame doubles it:
// the frame is cut alike, copied anew at each change, and mapped with the
// window. Past the window manager, the panel has no frame, and keeps what
// the manager gave it: the server keeps it above the managed windows, whose
// frames the manager stacks only among its own windows, full-screen ones
// too; it shows on every desktop; and it never takes the keyboard, whose
// ring keys are grabbed on the root. Where the panel must hold the keyboard,
// only the window manager can hand it over. Only an unmapped window can
// change sides.
void X11FloatingPanel::chooseWindowManaged()
{
    const bool bypass = !m_keyboard && desktopCuts();
    if (bypass == bypassesWindowManager())
        return;
    Qt::WindowFlags flags = m_window.flags();
    flags.setFlag(Qt::X11BypassWindowManagerHint, bypass);
    m_window.setFlags(flags);
}

// Qt has no flag for "on every desktop" nor for staying out of the task bar
// and pager. The window manager reads both as it takes the window on; Qt adds
// its own states to what it finds there when it maps the window.
void X11FloatingPanel::askForEveryDesktop() const
{
    const X11Display& x = X11Display::shared();
    if (!onX11() || !x.display())
        return;
    m_window.create();
    const unsigned long window = m_window.winId();
    const unsigned long desktop = allDesktops;
    XChangeProperty(x.display(), window, x.atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&desktop), 1);
    const unsigned long states[] = {x.atom("_NET_WM_STATE_STICKY"), x.atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                    x.atom("_NET_WM_STATE_SKIP_PAGER")};
    XChangeProperty(x.display(), window, x.atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states), 3);
    // Before Qt, on its own connection, reads the states back and maps.
    XSync(x.display(), False);
}
