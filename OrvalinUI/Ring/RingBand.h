#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinGlance/Style/ColorScheme.h"
#include "OrvalinUI/Ring/RingModel.h"

#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRect>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The vanels of rings so crowded that each is a sliver narrower than a pixel,
// drawn as one band of their colour straight from the ring's table: no item,
// look, outline or name is made per vanel, and a frame fills one sector per
// run of neighbours, as densely at each distance from the centre as their
// outlines cover it. Their rims, shadows and names, which at this size only
// smeared a haze over the ring, are left out. A point is mapped back to the
// vanel whose wedge holds it.
class RingBand {
public:
    // From this many vanels on a ring, each is a sliver a fraction of a
    // pixel wide, with no room for a name or an icon: its name is never
    // placed, and the view draws it in a band rather than as an item.
    static constexpr int sliversFrom = 2000;

    struct Look {
        Bloom bloom;
        RingStyle::Fill fill = RingStyle::Fill::glass;
        ColorScheme scheme = ColorScheme::light;

        bool operator==(const Look&) const = default;
    };

    // The records at `indices` of the ring (in its order) around `centre`.
    void show(std::shared_ptr<const std::vector<RingModel::Placed>> ring, std::vector<std::size_t> indices,
              const QPointF& centre, const Look& look);
    void clear();
    bool isEmpty() const { return m_indices.empty(); }
    const std::vector<RingModel::Placed>& ring() const;
    const std::vector<std::size_t>& indices() const { return m_indices; }
    const Look& look() const { return m_look; }

    // The ring's index of the vanel whose wedge holds a point, between its
    // base and its tip.
    std::optional<std::size_t> at(const QPointF& point) const;
    // The ring number a record of the band stands on, for a hit's layer.
    int ringOf(std::size_t index) const { return ring()[index].ring; }
    // The ring's index of a record the band shows, by its id.
    std::optional<std::size_t> indexOf(const QUuid& id) const;

    // What it covers once fully in.
    QPainterPath outline() const;
    QRect bounds() const;

    // 0 gone, 1 fully in: faded and grown from RingVanelItem's entry scale
    // about the middle of its vanels, as each of them would come in.
    void setAppearance(double appearance) { m_appearance = appearance; }
    double appearance() const { return m_appearance; }
    void paint(QPainter& painter) const;

private:
    // Neighbours on one ring, evenly spaced, of one length and distance.
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        // Of the first vanel, and from one to the next (clockwise, radians).
        double angle = 0;
        double step = 0;
        double middle = 0;
        double length = 0;
        int siblings = 0;
        int ring = 0;
    };
    static std::vector<Run> runsOf(const std::vector<RingModel::Placed>& ring, const std::vector<std::size_t>& indices,
                                   const QPointF& centre);
    // The sector a run covers, its radial extent scaled about its middle.
    QPainterPath sector(const Run& run, double scale) const;
    void paint(QPainter& painter, const Run& run, double scale) const;

    std::shared_ptr<const std::vector<RingModel::Placed>> m_ring;
    std::vector<std::size_t> m_indices;
    std::vector<Run> m_runs;
    QPointF m_centre;
    Look m_look;
    double m_appearance = 1;
    mutable std::optional<QHash<QUuid, std::size_t>> m_indexOf;
};
