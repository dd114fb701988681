#include "OrvalinUI/Ring/RingVanelLayer.h"

#include "OrvalinCore/Support/PoolThread.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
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
    const QRegion& region = event->region();
    std::vector<const RingVanelItem*> shown;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->appearance() > 0 && region.intersects(item->geometry()))
            shown.push_back(item);
    if (shown.empty())
        return;
    const double ratio = devicePixelRatioF();
    for (const RingVanelItem* item : shown)
        item->prepareToPaint(ratio);

    QPainter painter(this);
    if (shown.size() >= paintedAsideFrom) {
        const QRect bounds = region.boundingRect();
        QImage canvas(QSize(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        const bool painted = PoolThread::runAndWait([&] {
            QPainter aside(&canvas);
            aside.translate(-bounds.topLeft());
            aside.setClipRegion(region);
            for (const RingVanelItem* item : shown)
                item->paint(aside);
        });
        if (painted) {
            painter.drawImage(bounds.topLeft(), canvas);
            return;
        }
    }
    for (const RingVanelItem* item : shown)
        item->paint(painter);
}
