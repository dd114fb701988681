/*
 * Presents the flower to assistive technology as one flat list of children: first what the view
 * draws as separate parts, bottom up, then the vanels merged into its band. Counting, fetching and
 * finding a child share that numbering and have to change together. Looking up a point asks the
 * view's own hit test first, then searches by what is visible where a press would reach only the
 * catcher.
 */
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

RadialMenuView* RadialMenuAccessible::view() const
{
    return static_cast<RadialMenuView*>(widget());
}

int RadialMenuAccessible::childCount() const
{
    // The vanels drawn in the band come after what is drawn on its own.
    return int(parts().size() + view()->band().indices().size());
}

QAccessibleInterface* RadialMenuAccessible::child(int index) const
{
    const QObjectList shown = parts();
    // With 5 parts and 3 banded vanels, index 6 is position 1 in the band. An index past the end
    // makes bandVanel return null, so it needs no check here.
    if (index < 0)
        return nullptr;
    if (index < shown.size())
        return QAccessible::queryAccessibleInterface(shown[index]);
    RingVanelItem* banded = view()->bandVanel(std::size_t(index - shown.size()));
    return banded ? QAccessible::queryAccessibleInterface(banded) : nullptr;
}

int RadialMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QObjectList shown = parts();
    if (const qsizetype index = shown.indexOf(child->object()); index >= 0)
        return int(index);
    // The inverse of child(). Only a banded vanel that bandVanel has already made has a position
    // to find; an unknown object gives -1.
    const std::optional<std::size_t> banded = view()->bandPosition(child->object());
    return banded ? int(shown.size() + qsizetype(*banded)) : -1;
}

QAccessibleInterface* RadialMenuAccessible::childAt(int x, int y) const
{
    // What a press there would land on.
    RadialMenuView* view = this->view();
    const QPointF point = view->mapFromGlobal(QPointF(x, y));
    const std::optional<RadialMenuView::Hit> hit = view->hitAt(point);
    if (!hit || hit->layer == RadialMenuView::Layer::catcher) {
        // The outer rings lie under the catcher, yet they are what is seen there.
        RingVanelItem* seen = topVanelAt(point);
        // Drawn items win over the band, which lies beneath them and is searched only when no item
        // was found.
        if (const std::optional<std::size_t> banded = seen ? std::nullopt : view->band().at(point))
            seen = view->accessibleVanel(view->band().ring()[*banded].id);
        return seen ? QAccessible::queryAccessibleInterface(seen) : nullptr;
    }
    QObject* part = nullptr;
    switch (hit->layer) {
    case RadialMenuView::Layer::vanel: part = view->accessibleVanel(hit->id); break;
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
    // The parts run bottom up, so the walk goes backwards and the first match is the uppermost.
    // Vanels on their way out are passed over.
    for (auto part = shown.rbegin(); part != shown.rend(); ++part) {
        auto* item = qobject_cast<RingVanelItem*>(*part);
        if (item && !item->isLeaving() && item->outline().contains(point))
            return item;
    }
    return nullptr;
}
