#pragma once

#include "Platform/FloatingPanel.h"

#include <QTimer>

#include <functional>
#include <vector>

class LayerShell;
class QScreen;
class QWindow;
struct wl_callback;
struct zwlr_layer_surface_v1;

// Makes a Qt window the floating panel on a wlroots desktop: a surface of the
// layer shell's overlay layer, above every window and on every workspace,
// which takes the keyboard only while the layer shell asks for it.
class LayerShellPanel final : public FloatingPanel {
public:
    // The window must outlive this; its flags are set here, before it is shown.
    // `popups`: what shows the panel's menus as its popups, where there is.
    LayerShellPanel(QWindow& window, LayerShell& shell, PopupHost* popups = nullptr);
    // With QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT set at start, the bypass
    // flag leaves the window's surface without a role, for the layer shell to
    // give. A widget's window must carry them from its making.
    static Qt::WindowFlags windowFlags();
    ~LayerShellPanel() override;
    LayerShellPanel(const LayerShellPanel&) = delete;
    LayerShellPanel& operator=(const LayerShellPanel&) = delete;

    void setFrame(const QRectF& frame) override;
    QRectF frame() const override;
    void orderFront() override;
    void orderOut() override;
    bool isOnScreen() const override;
    void setAlpha(double alpha) override;
    quint64 windowID() const override;
    // The compositor takes a new size, and with it where presses land, only
    // with the first frame drawn at it: this waits for the compositor to
    // present a frame Qt drew after everything asked so far, for a second at
    // most, so that a compositor that never answers leaves nothing waiting.
    void whenTakenIn(std::function<void()> then) override;

    // Takes or gives back the keyboard as the layer shell now wants.
    void applyKeyboard();

    const QWindow& window() const { return m_window; }
    zwlr_layer_surface_v1* layerSurface() const { return m_layer; }
    PopupHost* popupHost() override { return m_popups; }

private:
    static void configure(void* data, zwlr_layer_surface_v1* surface, uint32_t serial, uint32_t width,
                          uint32_t height);
    static void closed(void* data, zwlr_layer_surface_v1* surface);
    bool makeLayerSurface();
    void dropLayerSurface();
    void applyPlace();
    QScreen* screenForFrame() const;
    void commitAndWait();
    // Every commit of ours goes through here: a frame asked for before it
    // could be presented with it, before Qt drew what it asked.
    void commit();
    void askForPresentedFrame();
    void dropPresentedFrame();
    static void framePresented(void* data, wl_callback* callback, uint32_t time);
    void runTakenIn();

    QWindow& m_window;
    LayerShell& m_shell;
    PopupHost* m_popups = nullptr;
    zwlr_layer_surface_v1* m_layer = nullptr;
    QRectF m_frame;
    bool m_keyboardTaken = false;
    wl_callback* m_presented = nullptr;
    std::vector<std::function<void()>> m_whenTakenIn;
    QTimer m_takenInBound;
};
