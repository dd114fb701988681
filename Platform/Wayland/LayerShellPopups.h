#pragma once

#include "Platform/PopupHost.h"

#include <QPoint>

#include <memory>
#include <vector>

class LayerShell;
class QObject;
struct wl_registry;
struct xdg_popup;
struct xdg_surface;
struct xdg_wm_base;

// The flower's menus as the compositor's popups (xdg_popup) of its layer and
// of each other, on Qt's own connection. Qt gives a popup whose parent has no
// shell role of Qt's a window of its own, which a tiling compositor tiles; so
// a popup's window goes without Qt's role and gets this one. While a menu is
// open the flower's layer has the keyboard, so that its keys reach the menu.
class LayerShellPopups final : public PopupHost {
public:
    explicit LayerShellPopups(LayerShell& shell);
    ~LayerShellPopups() override;
    LayerShellPopups(const LayerShellPopups&) = delete;
    LayerShellPopups& operator=(const LayerShellPopups&) = delete;

    bool isAvailable() const { return m_base != nullptr; }
    // Whether one of its popups is on the screen.
    bool isShowing() const;

    Qt::WindowFlags windowFlags() const override;
    bool attach(QWindow& popup, const QSize& size, QWindow& parent, const QRect& anchor, Placement placement,
                Qt::LayoutDirection direction, std::function<void()> dismissed) override;

private:
    struct Popup;

    Popup* find(const QWindow* window) const;
    Popup& recordOf(QWindow& window);
    // Qt gives a shown window a new surface each time: the role goes on it
    // before Qt's first buffer, and off it before Qt destroys it.
    void makeRole(Popup& popup);
    void dropRole(Popup& popup);
    void forget(QWindow* window);

    LayerShell& m_shell;
    wl_registry* m_registry = nullptr;
    xdg_wm_base* m_base = nullptr;
    std::vector<std::unique_ptr<Popup>> m_popups;
};
