/*
 * Builds a ring model that is already open, marked as a picture and free of animation, so that a
 * view can draw the given vanels at once. The ring geometry comes first and is grown where names
 * need room; RingArrangement then turns it into placements. These decide the panel's size, each
 * vanel's point and, last, the rings handed to the model.
 */
#include "OrvalinUI/Ring/RingModel.h"

#include "OrvalinCore/Geometry/RingArrangement.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinUI/Ring/VanelLabel.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<RingModel> RingModel::preview(const std::vector<Vanel>& vanels, const Bloom& bloom,
                                              VanelLabels labels, const RingStyle& style, double textScale)
{
    constexpr double button = 46;
    auto model = std::make_unique<RingModel>();
    model->setButtonDiameter(button);
    model->setVanelLabels(labels);
    model->setBloom(bloom);
    model->setStyle(style);
    model->setTextScale(textScale);
    model->setAnimationDuration(0);
    model->setIsOpen(true);
    model->setIsPicture(true);

    const double base = labels == VanelLabels::iconOnly ? 58 : 96;
    RadialGeometry geometry{base, 12, 92, 190};
    const int count = int(vanels.size());
    const std::vector<RadialGeometry::Ring> firstRings = geometry.rings(count);
    // When the geometry gives no ring at all, the count itself stands for the size of the first
    // ring.
    const int first = firstRings.empty() ? count : int(firstRings.front().angles.size());
    if (labels != VanelLabels::iconOnly) {
        QStringList names;
        for (const Vanel& vanel : vanels)
            names << StarterText::name(vanel);
        const double reach = VanelView::lengthToFit(names, bloom.kind, first, base, textScale,
                                                    labels != VanelLabels::textOnly);
        geometry = geometry.grown(reach, count, button);
    }
    model->setVanelDiameter(geometry.vanelDiameter);
    // Asked again, since growing the geometry may have changed the rings; `firstRings` served only
    // to measure the reach.
    const std::vector<RadialGeometry::Ring> rings = geometry.rings(count);
    model->setLabelWidth(VanelLabel::maximumWidth);

    QStringList blanks;
    for (int i = 0; i < count; ++i)
        blanks << QString();
    const RingArrangement arrangement(rings, blanks, button, geometry.vanelDiameter, [](const QString& name) {
        const QSizeF size = VanelLabel::size(name, VanelLabel::maximumWidth);
        return RadialSize{size.width(), size.height()};
    });
    const auto& placements = arrangement.placements();
    double h = arrangement.half();
    for (const RingArrangement::Placement& p : placements)
        h = std::max(h, VanelView::reachFromCentre(bloom.kind, p.siblings, p.angle, p.middle, p.length));
    model->setPanelSize(QSizeF(h * 2, h * 2));
    model->setRingCenter(QPointF(h, h));
    model->setButtonPoint(QPointF(h, h));

    std::vector<Placed> placed;
    for (int i = 0; i < count && i < int(placements.size()); ++i) {
        const RingArrangement::Placement& p = placements[size_t(i)];
        const Vanel& vanel = vanels[size_t(i)];
        // Angles run clockwise from the top, as y grows downwards: 0 lies at (h, h - middle), a
        // quarter turn at (h + middle, h).
        const QPointF point(h + p.middle * std::sin(p.angle), h - p.middle * std::cos(p.angle));
        placed.emplace_back(vanel.id, vanel, point, p.angle, p.length, p.siblings, i, p.ring);
    }
    model->setPlaced(placed);

    std::vector<RadialGeometry::Ring> hitRings;
    size_t before = 0;
    for (const RadialGeometry::Ring& ring : rings) {
        RadialGeometry::Ring hit = ring;
        // `before` is the index of the ring's first placement: rings of 8 and 12 read placements 0
        // and 8. The radius becomes the outer end of that vanel; a ring with no placement keeps
        // its own.
        if (before < placements.size())
            hit.radius = placements[before].middle + placements[before].length / 2;
        hitRings.push_back(hit);
        before += ring.angles.size();
    }
    model->setRings(hitRings);
    return model;
}
