#pragma once

#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The vanels of a large ring that nothing reaches, drawn straight from the
// ring's table of places: no item, look or copy of a record is kept per
// vanel. A ring of tens of thousands is one ring of thin slivers, and an item
// each made its opening wait for as many objects. They are drawn at rest as
// an item at rest is, and show and go at once.
class RingSlivers {
public:
    // A vanel's look as its item would take it.
    using LookOf = std::function<VanelView::Look(const RingModel::Placed&)>;

    // What a frame draws of one sliver, made on the GUI thread.
    struct Prepared {
        VanelView::Look look;
        VanelView::Drawing drawing;
        QImage icon;
        QPointF centre;
        QRect geometry;
        // Painted on its own and laid over those beneath, as an item from
        // its image; otherwise straight onto them, as an item beyond the
        // images' room.
        bool alone = false;
    };

    // The records at `indices` of the ring (in its order, bottom up).
    void show(std::shared_ptr<const std::vector<RingModel::Placed>> ring, std::vector<std::size_t> indices,
              LookOf lookOf);
    void clear();
    bool isEmpty() const { return m_indices.empty(); }
    const std::vector<std::size_t>& indices() const { return m_indices; }
    const std::vector<RingModel::Placed>& ring() const;
    VanelView::Look lookAt(std::size_t index) const;

    // The next slivers from `next` on that meet the region, at most
    // `limit`, made for a frame; `next` moves past those looked at. Made in
    // runs rather than all at once: a frame of a large ring holds only a
    // run's drawings at a time. Those whose whole areas fit in `room`
    // (bytes, lessened by each) are painted alone, as items within the
    // room of their kept images are.
    std::vector<Prepared> prepare(const QRegion& region, double devicePixelRatio, std::size_t& next,
                                  std::size_t limit, qsizetype& room) const;
    // Paints prepared slivers that meet a band of rows, bottom up; on any
    // thread.
    static void paint(QPainter& painter, const QRect& band, const std::vector<Prepared>& prepared);

private:
    std::shared_ptr<const std::vector<RingModel::Placed>> m_ring;
    std::vector<std::size_t> m_indices;
    LookOf m_lookOf;
};
