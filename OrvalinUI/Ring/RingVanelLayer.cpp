#include "OrvalinUI/Ring/RingVanelLayer.h"

#include "OrvalinCore/Support/PoolThread.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>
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
    if (shown.size() >= paintedAsideFrom && paintAside(painter, region, shown))
        return;
    for (const RingVanelItem* item : shown)
        item->paint(painter);
}

// In bands across the area, each an image of its own (a device takes one
// painter at a time), painted by as many threads as the pool has free.
bool RingVanelLayer::paintAside(QPainter& painter, const QRegion& region,
                                const std::vector<const RingVanelItem*>& shown) const
{
    const QRect bounds = region.boundingRect();
    const int count = std::clamp(bounds.height() / shortestBand, 1, std::max(1, QThread::idealThreadCount()));
    const double ratio = devicePixelRatioF();
    std::vector<QRect> bands;
    std::vector<QImage> canvases;
    for (int i = 0; i < count; ++i) {
        const int top = bounds.top() + bounds.height() * i / count;
        const int bottom = bounds.top() + bounds.height() * (i + 1) / count;
        bands.emplace_back(bounds.left(), top, bounds.width(), bottom - top);
        const QRect drawn = bands.back().adjusted(0, -bandMargin, 0, bandMargin);
        QImage canvas(QSize(int(std::ceil(drawn.width() * ratio)), int(std::ceil(drawn.height() * ratio))),
                      QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        canvases.push_back(std::move(canvas));
    }
    const bool painted = PoolThread::runAndWait(count, [&](int i) {
        const QRect drawn = bands[size_t(i)].adjusted(0, -bandMargin, 0, bandMargin);
        QPainter aside(&canvases[size_t(i)]);
        aside.translate(-drawn.topLeft());
        aside.setClipRegion(region & drawn);
        for (const RingVanelItem* item : shown)
            if (item->geometry().intersects(drawn))
                item->paint(aside);
    });
    if (!painted)
        return false;
    for (int i = 0; i < count; ++i) {
        const QRect& band = bands[size_t(i)];
        painter.drawImage(QRectF(band), canvases[size_t(i)],
                          QRectF(0, bandMargin * ratio, band.width() * ratio, band.height() * ratio));
    }
    return true;
}
