#include "Platform/Wayland/LayerShellPanel.h"

#include "Platform/DesktopSpace.h"
#include "Platform/Wayland/LayerShell.h"
#include "wlr-layer-shell-unstable-v1-client.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr auto takenInWaitAtMost = 1000ms;

wl_output* outputOf(QScreen* screen)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native && screen ? static_cast<wl_output*>(native->nativeResourceForScreen("output", screen)) : nullptr;
}

} // namespace

LayerShellPanel::LayerShellPanel(QWindow& window, LayerShell& shell, PopupHost* popups)
    : m_window(window), m_shell(shell), m_popups(popups)
{
    m_window.setFlags(windowFlags());
    m_shell.add(this);
    m_takenInBound.setSingleShot(true);
    QObject::connect(&m_takenInBound, &QTimer::timeout, &m_window, [this] { runTakenIn(); });
}

Qt::WindowFlags LayerShellPanel::windowFlags()
{
    return Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus
           | Qt::NoDropShadowWindowHint;
}

LayerShellPanel::~LayerShellPanel()
{
    m_shell.remove(this);
    dropPresentedFrame();
    dropLayerSurface();
}

void LayerShellPanel::setFrame(const QRectF& frame)
{
    m_frame = frame;
    const QRect desktop = DesktopSpace::current().toDesktop(frame).toAlignedRect();
    m_window.setGeometry(desktop);
    applyPlace();
    if (m_layer)
        commit();
}

QRectF LayerShellPanel::frame() const
{
    return m_frame;
}

void LayerShellPanel::orderFront()
{
    if (m_window.isVisible() && m_layer)
        return;
    // Qt makes a fresh surface for every showing; the layer shell's role goes
    // on it before Qt's first buffer.
    if (m_window.handle() && !LayerShell::surfaceOf(m_window))
        m_window.destroy();
    m_window.create();
    if (!makeLayerSurface()) {
        m_window.show();
        return;
    }
    m_window.show();
}

void LayerShellPanel::orderOut()
{
    dropLayerSurface();
    m_window.hide();
}

bool LayerShellPanel::isOnScreen() const
{
    return m_window.isVisible();
}

void LayerShellPanel::setAlpha(double alpha)
{
    m_window.setOpacity(alpha);
}

quint64 LayerShellPanel::windowID() const
{
    return m_window.handle() ? m_window.winId() : 0;
}

bool LayerShellPanel::makeLayerSurface()
{
    wl_surface* surface = LayerShell::surfaceOf(m_window);
    if (!m_shell.isAvailable() || !surface)
        return false;
    static const zwlr_layer_surface_v1_listener listener = {&LayerShellPanel::configure, &LayerShellPanel::closed};
    m_layer = zwlr_layer_shell_v1_get_layer_surface(m_shell.shell(), surface, outputOf(screenForFrame()),
                                                    ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "orvalin-flower");
    zwlr_layer_surface_v1_add_listener(m_layer, &listener, this);
    zwlr_layer_surface_v1_set_anchor(m_layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // Other layers' exclusive zones (a bar) never push the flower aside.
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, -1);
    m_keyboardTaken = false;
    applyPlace();
    applyKeyboard();
    // The first commit carries no buffer; Qt's first one may follow only
    // once the compositor has configured the surface.
    commitAndWait();
    return true;
}

void LayerShellPanel::dropLayerSurface()
{
    if (!m_layer)
        return;
    zwlr_layer_surface_v1_destroy(m_layer);
    m_layer = nullptr;
    m_keyboardTaken = false;
    // Off the screen there is nothing left to take in.
    if (!m_whenTakenIn.empty()) {
        dropPresentedFrame();
        m_takenInBound.start(0);
    }
}

QScreen* LayerShellPanel::screenForFrame() const
{
    const QRect desktop = DesktopSpace::current().toDesktop(m_frame).toAlignedRect();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(desktop.center()))
            return screen;
    return QGuiApplication::primaryScreen();
}

// The layer sits at a margin from its output's top-left corner: a position
// on the desktop is only ever given that way.
void LayerShellPanel::applyPlace()
{
    if (!m_layer)
        return;
    const QRect desktop = DesktopSpace::current().toDesktop(m_frame).toAlignedRect();
    const QScreen* screen = screenForFrame();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    zwlr_layer_surface_v1_set_size(m_layer, uint32_t(std::max(1, desktop.width())),
                                   uint32_t(std::max(1, desktop.height())));
    zwlr_layer_surface_v1_set_margin(m_layer, desktop.y() - origin.y(), 0, 0, desktop.x() - origin.x());
}

void LayerShellPanel::applyKeyboard()
{
    if (!m_layer || m_keyboardTaken == m_shell.keyboardWanted())
        return;
    m_keyboardTaken = m_shell.keyboardWanted();
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        m_layer, m_keyboardTaken ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
                                 : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    // Keys sent to the app in front right after the keyboard was given back
    // must find the focus back there: wait until the compositor moved it.
    commitAndWait();
}

void LayerShellPanel::commitAndWait()
{
    commit();
    wl_display_roundtrip(m_shell.display());
}

void LayerShellPanel::commit()
{
    wl_surface* surface = LayerShell::surfaceOf(m_window);
    if (!surface)
        return;
    wl_surface_commit(surface);
    if (m_presented)
        askForPresentedFrame();
}

void LayerShellPanel::whenTakenIn(std::function<void()> then)
{
    m_whenTakenIn.push_back(std::move(then));
    if (!m_layer || !m_window.isVisible()) {
        m_takenInBound.start(0);
        return;
    }
    askForPresentedFrame();
    m_takenInBound.start(takenInWaitAtMost);
}

// A frame request goes out with the surface's next commit, whoever makes it;
// asked after our last one, that is Qt's next frame, drawn at the window's
// present size.
void LayerShellPanel::askForPresentedFrame()
{
    dropPresentedFrame();
    wl_surface* surface = LayerShell::surfaceOf(m_window);
    if (!surface)
        return;
    static const wl_callback_listener listener = {&LayerShellPanel::framePresented};
    m_presented = wl_surface_frame(surface);
    wl_callback_add_listener(m_presented, &listener, this);
    // Draws the whole window again, so that the frame comes even when
    // nothing in it changed.
    m_window.requestUpdate();
}

void LayerShellPanel::dropPresentedFrame()
{
    if (m_presented)
        wl_callback_destroy(std::exchange(m_presented, nullptr));
}

void LayerShellPanel::framePresented(void* data, wl_callback* callback, uint32_t)
{
    auto* self = static_cast<LayerShellPanel*>(data);
    if (callback != self->m_presented)
        return;
    self->runTakenIn();
}

void LayerShellPanel::runTakenIn()
{
    m_takenInBound.stop();
    dropPresentedFrame();
    for (const std::function<void()>& then : std::exchange(m_whenTakenIn, {}))
        then();
}

void LayerShellPanel::configure(void* data, zwlr_layer_surface_v1* surface, uint32_t serial, uint32_t, uint32_t)
{
    (void)data;
    zwlr_layer_surface_v1_ack_configure(surface, serial);
}

void LayerShellPanel::closed(void* data, zwlr_layer_surface_v1*)
{
    // The compositor took the layer away (its output went); the next showing
    // makes a new one.
    auto* self = static_cast<LayerShellPanel*>(data);
    self->dropLayerSurface();
    self->m_window.hide();
}
