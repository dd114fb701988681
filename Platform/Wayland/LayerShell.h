#pragma once

#include "Platform/PanelKeyboard.h"

#include <functional>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_surface;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
class LayerShellPanel;
class QWindow;

// The layer shell on Qt's own Wayland connection, where Qt's windows live:
// it makes a window a layer of the desktop, above every window and on every
// workspace. Also the one place that hands the keyboard to the panels while
// the ring is navigated.
class LayerShell final : public PanelKeyboard {
public:
    // Binds the layer shell when the app runs as a native Wayland client.
    LayerShell();
    ~LayerShell() override;
    LayerShell(const LayerShell&) = delete;
    LayerShell& operator=(const LayerShell&) = delete;

    bool isAvailable() const { return m_shell != nullptr; }
    zwlr_layer_shell_v1* shell() const { return m_shell; }
    wl_display* display() const { return m_display; }
    // Whether the shell can hand the keyboard over only on demand (version 4).
    unsigned version() const { return m_version; }

    // The panels take the keyboard while it is wanted, and give it back to
    // the window that had it once it is not.
    void setKeyboardWanted(bool wanted) override;
    bool keyboardWanted() const override { return m_keyboardWanted; }

    // Told just before the panels take the keyboard, and once they gave it
    // back: the compositor takes the active state from the window that had
    // the keyboard and need not give it back, so the desktop does.
    std::function<void()> onKeyboardTaking;
    std::function<void()> onKeyboardGivenBack;

    void add(LayerShellPanel* panel);
    void remove(LayerShellPanel* panel);
    // Qt's surface of a shown window, none while it is hidden.
    static wl_surface* surfaceOf(QWindow& window);
    // The layer that `window` is shown as, none while it is not shown.
    zwlr_layer_surface_v1* layerOf(const QWindow& window) const;

private:
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    zwlr_layer_shell_v1* m_shell = nullptr;
    unsigned m_version = 0;
    bool m_keyboardWanted = false;
    std::vector<LayerShellPanel*> m_panels;
};
