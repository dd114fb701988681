#include "OrvalinUI/Ring/RingVanelLayer.h"

#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

RingVanelLayer::RingVanelLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RingVanelLayer::setItems(const std::vector<RingVanelItem*>& items)
{
    std::vector<QPointer<RingVanelItem>> next(items.begin(), items.end());
    if (next == m_items)
        return;
    m_items = std::move(next);
    for (const QPointer<RingVanelItem>& item : m_items)
        item->setSurface(this);
    update();
}

std::vector<RingVanelItem*> RingVanelLayer::items() const
{
    std::vector<RingVanelItem*> items;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item)
            items.push_back(item);
    return items;
}

void RingVanelLayer::repaintArea(const QRect& area)
{
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &RingVanelLayer::repaintPending, Qt::QueuedConnection);
    m_pending |= area;
}

void RingVanelLayer::repaintPending()
{
    update(std::exchange(m_pending, QRect()));
}

void RingVanelLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && event->region().intersects(item->geometry()))
            item->paint(painter);
}
