/*
 * Draws many vanels from one shared table of places, with a list of indices choosing them and a
 * callback giving each look. A frame calls prepare in runs, each going on from where `next` was
 * left, and hands the results to paint, which reads nothing of the object and can so work on one
 * band at a time. After clear, prepare yields nothing until show sets table, indices and callback
 * again.
 */
#include "OrvalinUI/Ring/RingSlivers.h"

#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

void RingSlivers::show(std::shared_ptr<const std::vector<RingModel::Placed>> ring, std::vector<std::size_t> indices,
                       LookOf lookOf)
{
    m_ring = std::move(ring);
    m_indices = std::move(indices);
    m_lookOf = std::move(lookOf);
}

void RingSlivers::clear()
{
    m_ring.reset();
    m_indices.clear();
    m_lookOf = nullptr;
}

const std::vector<RingModel::Placed>& RingSlivers::ring() const
{
    // Static, so that a reference can be returned even while no table is held.
    static const std::vector<RingModel::Placed> none;
    return m_ring ? *m_ring : none;
}

VanelView::Look RingSlivers::lookAt(std::size_t index) const
{
    // `index` counts into the ring's table, not into m_indices, and a ring must be shown: neither
    // the table nor the callback is checked here.
    return m_lookOf((*m_ring)[index]);
}

std::vector<RingSlivers::Prepared> RingSlivers::prepare(const QRegion& region, double devicePixelRatio,
                                                       std::size_t& next, std::size_t limit,
                                                       qsizetype& room) const
{
    std::vector<Prepared> prepared;
    if (!m_ring)
        return prepared;
    prepared.reserve(std::min(limit, m_indices.size()));
    // Slivers outside the region are passed without counting towards the limit. With five indices,
    // a limit of 2 and only the second, fourth and fifth meeting the region, the first call
    // returns two and leaves `next` at 4.
    for (; next < m_indices.size() && prepared.size() < limit; ++next) {
        const RingModel::Placed& record = (*m_ring)[m_indices[next]];
        VanelView::Look look = m_lookOf(record);
        const QRect geometry = RingVanelItem::geometryOf(look, record.point);
        if (!region.intersects(geometry))
            continue;
        const double d = look.diameter;
        VanelView::Drawing drawing = VanelView::drawing(look, QRectF(-d / 2, -d / 2, d, d));
        QImage icon = VanelView::icon(look, devicePixelRatio);
        // Four bytes a pixel, sides rounded up: 100 by 40 at a ratio of 1.5 is 150 by 60 pixels,
        // or 36,000 bytes. One too large leaves the room as it was, so a smaller one after it may
        // still fit.
        const qsizetype bytes = qsizetype(std::ceil(geometry.width() * devicePixelRatio))
                                * qsizetype(std::ceil(geometry.height() * devicePixelRatio)) * 4;
        const bool alone = bytes <= room;
        if (alone)
            room -= bytes;
        prepared.push_back({std::move(look), std::move(drawing), std::move(icon), record.point, geometry, alone});
    }
    return prepared;
}

void RingSlivers::paint(QPainter& painter, const QRect& band, const std::vector<Prepared>& prepared)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // Each is painted on its own and then laid over those beneath, as an
    // item's image is: the glass lightens its own pixels only, not those of
    // a vanel it overlaps. One image serves every sliver of the band.
    QImage alone;
    for (const Prepared& sliver : prepared) {
        if (!band.intersects(sliver.geometry))
            continue;
        if (!sliver.alone) {
            RingVanelItem::paintAtRest(painter, sliver.look, sliver.centre, sliver.geometry, sliver.drawing,
                                       sliver.icon);
            continue;
        }
        const QSize pixels(int(std::ceil(sliver.geometry.width() * ratio)),
                           int(std::ceil(sliver.geometry.height() * ratio)));
        // The image grows in either direction and never shrinks within a band: 80 by 20 followed
        // by 30 by 60 makes it 80 by 60.
        if (alone.width() < pixels.width() || alone.height() < pixels.height()) {
            alone = QImage(pixels.expandedTo(alone.size()), QImage::Format_ARGB32_Premultiplied);
            alone.setDevicePixelRatio(ratio);
        }
        // Only the rows and columns this one takes are cleared: a wide
        // image left by a turned sliver would cost its whole area each time.
        for (int y = 0; y < pixels.height(); ++y)
            std::memset(alone.scanLine(y), 0, std::size_t(pixels.width()) * 4);
        {
            // This painter must end before the image is drawn below, hence the block.
            QPainter own(&alone);
            own.translate(-QPointF(sliver.geometry.topLeft()));
            RingVanelItem::paintAtRest(own, sliver.look, sliver.centre, sliver.geometry, sliver.drawing, sliver.icon);
        }
        // Only the corner just painted is taken, at its size in pixels over the ratio, so that
        // pixels are not stretched: a width of 33 at 1.5 takes 50 pixels and is drawn 33.33 wide.
        painter.drawImage(QRectF(sliver.geometry.topLeft(), QSizeF(pixels) / ratio), alone,
                          QRectF(QPointF(), QSizeF(pixels)));
    }
}
