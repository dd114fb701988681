/*
 * Describes one vanel item to assistive technology, reading the item and the layer that paints it
 * at each call and keeping no copy. The item gives the name, description and outline; the layer
 * gives the parent, the window and the place on screen. Without an item or a layer the answers are
 * empty and the state is invisible.
 */
#include "OrvalinUI/Ring/RingVanelAccessible.h"

#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"

#include <QWidget>
#include <QWindow>

RingVanelAccessible::RingVanelAccessible(RingVanelItem* item) : QAccessibleObject(item) {}

RingVanelItem* RingVanelAccessible::item() const
{
    // Null once the item is destroyed, as QAccessibleObject follows its object weakly; callers
    // must check. The cast holds because the constructor takes nothing but a RingVanelItem.
    return static_cast<RingVanelItem*>(object());
}

QWidget* RingVanelAccessible::surface() const
{
    return item() ? item()->surface() : nullptr;
}

void* RingVanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the action interface is a second base, at another address than the
    // object's own, and the caller gets a bare pointer.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QAccessibleInterface* RingVanelAccessible::parent() const
{
    // The layer that paints it is the view's own; the view is the parent.
    QWidget* layer = surface();
    return layer ? QAccessible::queryAccessibleInterface(layer->parentWidget()) : nullptr;
}

QAccessibleInterface* RingVanelAccessible::child(int) const
{
    return nullptr;
}

int RingVanelAccessible::childCount() const
{
    return 0;
}

int RingVanelAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString RingVanelAccessible::text(QAccessible::Text type) const
{
    if (!item())
        return {};
    switch (type) {
    case QAccessible::Name:
        return item()->accessibleName();
    case QAccessible::Description:
        return item()->accessibleDescription();
    default:
        return {};
    }
}

QAccessible::Role RingVanelAccessible::role() const
{
    return QAccessible::Button;
}

QAccessible::State RingVanelAccessible::state() const
{
    QAccessible::State state;
    const QWidget* layer = surface();
    // A leaving vanel counts as invisible while its fade still runs. item() needs no check here,
    // since a layer is only found through an item.
    state.invisible = !layer || !layer->isVisible() || item()->isLeaving();
    state.offscreen = state.invisible;
    return state;
}

QRect RingVanelAccessible::rect() const
{
    const QWidget* layer = surface();
    if (!layer)
        return {};
    // The outline is in the layer's coordinates; it is rounded outwards to whole pixels before its
    // corner is mapped to the screen.
    const QRect area = item()->outline().boundingRect().toAlignedRect();
    return {layer->mapToGlobal(area.topLeft()), area.size()};
}

QWindow* RingVanelAccessible::window() const
{
    const QWidget* layer = surface();
    return layer && layer->window() ? layer->window()->windowHandle() : nullptr;
}

QStringList RingVanelAccessible::actionNames() const
{
    return {pressAction()};
}

void RingVanelAccessible::doAction(const QString& actionName)
{
    // Other action names are ignored, and press() itself does nothing for a leaving vanel.
    if (actionName == pressAction() && item())
        item()->press();
}

QStringList RingVanelAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}
