#include "OrvalinUI/Ring/RadialMenuAccessible.h"

#include "OrvalinUI/Ring/CenterButton.h"
#include "OrvalinUI/Ring/MessagePill.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

RadialMenuAccessible::RadialMenuAccessible(RadialMenuView* view) : QAccessibleWidget(view, QAccessible::Client) {}

QObjectList RadialMenuAccessible::parts() const
{
    return static_cast<const RadialMenuView*>(widget())->drawingOrder();
}

int RadialMenuAccessible::childCount() const
{
    return int(parts().size());
}

QAccessibleInterface* RadialMenuAccessible::child(int index) const
{
    const QObjectList shown = parts();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
}

int RadialMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(parts().indexOf(child->object())) : -1;
}

QAccessibleInterface* RadialMenuAccessible::childAt(int x, int y) const
{
    // What a press there would land on.
    auto* view = static_cast<RadialMenuView*>(widget());
    const QPointF point = view->mapFromGlobal(QPointF(x, y));
    const std::optional<RadialMenuView::Hit> hit = view->hitAt(point);
    if (!hit || hit->layer == RadialMenuView::Layer::catcher) {
        // The outer rings lie under the catcher, yet they are what is seen there.
        RingVanelItem* seen = topVanelAt(point);
        if (const std::optional<QUuid> sliver = seen ? std::nullopt : view->sliverAt(point))
            seen = view->reachItem(*sliver);
        return seen ? QAccessible::queryAccessibleInterface(seen) : nullptr;
    }
    QObject* part = nullptr;
    switch (hit->layer) {
    // A vanel drawn as a sliver is given an item to be asked about.
    case RadialMenuView::Layer::vanel: part = view->reachItem(hit->id); break;
    case RadialMenuView::Layer::centreButton: part = view->centreButton(); break;
    case RadialMenuView::Layer::peekCard: part = view->peekCard(); break;
    case RadialMenuView::Layer::blockedPill: part = view->blockedPill(); break;
    case RadialMenuView::Layer::errorPill: part = view->errorPill(); break;
    case RadialMenuView::Layer::catcher: break;
    }
    return part ? QAccessible::queryAccessibleInterface(part) : nullptr;
}

RingVanelItem* RadialMenuAccessible::topVanelAt(const QPointF& point) const
{
    const QObjectList shown = parts();
    for (auto part = shown.rbegin(); part != shown.rend(); ++part) {
        auto* item = qobject_cast<RingVanelItem*>(*part);
        if (item && !item->isLeaving() && item->outline().contains(point))
            return item;
    }
    return nullptr;
}
