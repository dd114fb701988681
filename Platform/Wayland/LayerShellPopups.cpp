#include "Platform/Wayland/LayerShellPopups.h"

#include "OrvalinCore/Support/Log.h"
#include "Platform/Wayland/LayerShell.h"
#include "Platform/Wayland/WaylandSurfaceWatch.h"
#include "wlr-layer-shell-unstable-v1-client.h"
#include "xdg-shell-client.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <utility>

struct LayerShellPopups::Popup {
    QWindow* window = nullptr;
    QSize size;
    QWindow* parent = nullptr;
    QRect anchor;
    Placement placement = Placement::atPoint;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::function<void()> dismissed;
    // To be made a popup as soon as Qt gives the window its surface.
    bool wanted = false;
    xdg_surface* surface = nullptr;
    xdg_popup* popup = nullptr;
    // Where the compositor put it, in the parent's pixels.
    QPoint place;
    // It took the keyboard for the menu, and gives it back when it goes.
    bool tookKeyboard = false;
    std::unique_ptr<WaylandSurfaceWatch> watch;
    QMetaObject::Connection gone;
};

namespace {

QPlatformNativeInterface* native()
{
    return QGuiApplication::platformNativeInterface();
}

// The compositor pings to learn whether the program still answers.
const xdg_wm_base_listener baseListener = {
    [](void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

// A context menu hangs from the pressed point, a submenu from its item's
// far top corner; both grow down and away from their parent.
xdg_positioner_anchor anchorCorner(PopupHost::Placement placement, bool after)
{
    if (placement == PopupHost::Placement::besideItem)
        return after ? XDG_POSITIONER_ANCHOR_TOP_RIGHT : XDG_POSITIONER_ANCHOR_TOP_LEFT;
    return after ? XDG_POSITIONER_ANCHOR_BOTTOM_RIGHT : XDG_POSITIONER_ANCHOR_BOTTOM_LEFT;
}

xdg_positioner_gravity growth(bool after)
{
    return after ? XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT : XDG_POSITIONER_GRAVITY_BOTTOM_LEFT;
}

} // namespace

LayerShellPopups::LayerShellPopups(LayerShell& shell) : m_shell(shell)
{
    if (!shell.isAvailable() || !shell.display())
        return;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto* self = static_cast<LayerShellPopups*>(data);
            if (std::strcmp(interface, xdg_wm_base_interface.name) != 0 || self->m_base)
                return;
            self->m_base = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
            xdg_wm_base_add_listener(self->m_base, &baseListener, nullptr);
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    m_registry = wl_display_get_registry(shell.display());
    wl_registry_add_listener(m_registry, &listener, this);
    wl_display_roundtrip(shell.display());
}

LayerShellPopups::~LayerShellPopups()
{
    // Children first: a popup goes only once it is the topmost.
    for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it)
        dropRole(**it);
    for (const std::unique_ptr<Popup>& popup : m_popups)
        QObject::disconnect(popup->gone);
    if (m_base)
        xdg_wm_base_destroy(m_base);
    if (m_registry)
        wl_registry_destroy(m_registry);
}

bool LayerShellPopups::isShowing() const
{
    return std::any_of(m_popups.begin(), m_popups.end(), [](const std::unique_ptr<Popup>& p) { return p->popup; });
}

Qt::WindowFlags LayerShellPopups::windowFlags() const
{
    // The bypass flag keeps Qt from giving the window a role of its own.
    return Qt::Popup | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint;
}

bool LayerShellPopups::attach(QWindow& popup, const QSize& size, QWindow& parent, const QRect& anchor,
                              Placement placement, Qt::LayoutDirection direction, std::function<void()> dismissed)
{
    const Popup* parentPopup = find(&parent);
    if (!m_base || (!parentPopup && !m_shell.layerOf(parent)))
        return false;
    Popup& record = recordOf(popup);
    if (!record.watch)
        return false;
    record.size = size;
    record.parent = &parent;
    record.anchor = anchor;
    record.placement = placement;
    record.direction = direction;
    record.dismissed = std::move(dismissed);
    record.wanted = true;
    if (LayerShell::surfaceOf(popup))
        makeRole(record);
    return true;
}

LayerShellPopups::Popup* LayerShellPopups::find(const QWindow* window) const
{
    for (const std::unique_ptr<Popup>& popup : m_popups)
        if (popup->window == window)
            return popup.get();
    return nullptr;
}

LayerShellPopups::Popup& LayerShellPopups::recordOf(QWindow& window)
{
    if (Popup* known = find(&window))
        return *known;
    auto record = std::make_unique<Popup>();
    record->window = &window;
    auto watch = std::make_unique<WaylandSurfaceWatch>();
    if (watch->watch(window)) {
        Popup* self = record.get();
        watch->onCreated = [this, self] {
            if (self->wanted)
                makeRole(*self);
        };
        watch->onAboutToBeDestroyed = [this, self] { dropRole(*self); };
        record->watch = std::move(watch);
    }
    record->gone = QObject::connect(&window, &QObject::destroyed, [this, w = &window] { forget(w); });
    m_popups.push_back(std::move(record));
    return *m_popups.back();
}

void LayerShellPopups::makeRole(Popup& popup)
{
    popup.wanted = false;
    wl_surface* surface = LayerShell::surfaceOf(*popup.window);
    if (!popup.parent)
        return;
    Popup* parentPopup = find(popup.parent);
    zwlr_layer_surface_v1* layer = parentPopup ? nullptr : m_shell.layerOf(*popup.parent);
    if (!surface || popup.surface || (parentPopup ? !parentPopup->surface : !layer)) {
        Log::event(QStringLiteral("menu_popup_failed"), {});
        return;
    }
    // The menu's keys reach it only through the flower's layer, which must
    // have the keyboard before the popup takes the pointer: the compositor
    // keeps the keyboard where it was for as long as a popup is open.
    if (!parentPopup && !m_shell.keyboardWanted()) {
        m_shell.setKeyboardWanted(true);
        popup.tookKeyboard = true;
    }
    const QSize size = popup.size.expandedTo(QSize(1, 1));
    const QRect anchor(popup.anchor.topLeft(), popup.anchor.size().expandedTo(QSize(1, 1)));
    const bool after = popup.direction == Qt::LeftToRight;
    xdg_positioner* positioner = xdg_wm_base_create_positioner(m_base);
    xdg_positioner_set_size(positioner, size.width(), size.height());
    xdg_positioner_set_anchor_rect(positioner, anchor.x(), anchor.y(), anchor.width(), anchor.height());
    xdg_positioner_set_anchor(positioner, anchorCorner(popup.placement, after));
    xdg_positioner_set_gravity(positioner, growth(after));
    // Flipped to the other side first, slid along the edge where that is not enough.
    xdg_positioner_set_constraint_adjustment(
        positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y
                        | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);

    static const xdg_surface_listener surfaceListener = {
        [](void*, xdg_surface* configured, uint32_t serial) { xdg_surface_ack_configure(configured, serial); },
    };
    static const xdg_popup_listener popupListener = {
        [](void* data, xdg_popup*, int32_t x, int32_t y, int32_t, int32_t) {
            static_cast<Popup*>(data)->place = QPoint(x, y);
        },
        [](void* data, xdg_popup*) {
            // A press in another program's window: the menu closes, once
            // this event is over, for closing it destroys the popup.
            if (const std::function<void()> dismissed = static_cast<Popup*>(data)->dismissed)
                QMetaObject::invokeMethod(qApp, dismissed, Qt::QueuedConnection);
        },
    };
    popup.surface = xdg_wm_base_get_xdg_surface(m_base, surface);
    xdg_surface_add_listener(popup.surface, &surfaceListener, &popup);
    popup.popup = xdg_surface_get_popup(popup.surface, parentPopup ? parentPopup->surface : nullptr, positioner);
    xdg_popup_add_listener(popup.popup, &popupListener, &popup);
    xdg_positioner_destroy(positioner);
    if (layer)
        zwlr_layer_surface_v1_get_popup(layer, popup.popup);
    // The grab names the press that opened the menu, the seat's latest.
    auto* seat = static_cast<wl_seat*>(native()->nativeResourceForIntegration("wl_seat"));
    const auto serial = uint32_t(quintptr(native()->nativeResourceForIntegration("serial")));
    if (seat)
        xdg_popup_grab(popup.popup, seat, serial);
    // The first commit carries no buffer; the place comes with the answer.
    wl_surface_commit(surface);
    wl_display_roundtrip(m_shell.display());
    Log::event(QStringLiteral("menu_popup"), {{QStringLiteral("x"), double(popup.place.x())},
                                              {QStringLiteral("y"), double(popup.place.y())},
                                              {QStringLiteral("width"), double(size.width())},
                                              {QStringLiteral("height"), double(size.height())}});
    // Qt's own idea of where its windows are must agree with the
    // compositor's, or a press on one menu is taken as one on another. Qt
    // sets the place it computed once more while it shows the window.
    QMetaObject::invokeMethod(
        popup.window,
        [window = popup.window, parent = QPointer<QWindow>(popup.parent), place = popup.place] {
            if (parent)
                window->setPosition(parent->position() + place);
        },
        Qt::QueuedConnection);
}

void LayerShellPopups::dropRole(Popup& popup)
{
    popup.wanted = false;
    // Children first: a popup goes only once it is the topmost.
    for (const std::unique_ptr<Popup>& other : m_popups)
        if (other->parent == popup.window && other.get() != &popup)
            dropRole(*other);
    if (popup.popup)
        xdg_popup_destroy(popup.popup);
    if (popup.surface)
        xdg_surface_destroy(popup.surface);
    popup.popup = nullptr;
    popup.surface = nullptr;
    if (std::exchange(popup.tookKeyboard, false))
        m_shell.setKeyboardWanted(false);
}

void LayerShellPopups::forget(QWindow* window)
{
    const auto found = std::find_if(m_popups.begin(), m_popups.end(),
                                    [window](const std::unique_ptr<Popup>& popup) { return popup->window == window; });
    if (found == m_popups.end())
        return;
    dropRole(**found);
    for (const std::unique_ptr<Popup>& other : m_popups)
        if (other->parent == window)
            other->parent = nullptr;
    m_popups.erase(found);
}
