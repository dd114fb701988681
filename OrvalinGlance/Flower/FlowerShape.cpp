/*
 * Builds the outlines of one flower ring from the kind's proportions, with bold limits applied in
 * the small getters that the drawing methods share. An axis gives each vanel its direction and
 * length, either from the kind's table or by even spacing, and addVanel turns it into a closed
 * subpath. Whole rings and single vanels number evenly spaced vanels from different starting
 * points, so an index from one does not fit the other.
 */
#include "OrvalinGlance/Flower/FlowerShape.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double innerRingFactor = 0.7;
constexpr double centreCircleFactor = 0.9;
// Width factor of a round-tipped vanel drawn by itself, where it becomes pointed.
constexpr double aloneRoundWidth = 0.65;

// The point at distance k·r from the centre in direction t.
struct Polar {
    QPointF centre;
    double reach;
    QPointF operator()(double k, double t) const
    {
        // Factors above 1 are used for control points, which pull a curve outward without lying on
        // it.
        return {centre.x() + k * reach * std::cos(t), centre.y() + k * reach * std::sin(t)};
    }
};

} // namespace

FlowerShape::FlowerShape(FlowerKind kind, int ring, bool punchCentre, std::optional<int> vanelCount,
                         bool bold)
    : m_kind(kind), m_ring(ring), m_punchCentre(punchCentre), m_vanelCount(vanelCount), m_bold(bold)
{
}

int FlowerShape::count() const
{
    // The limits apply to the kind's own count as well: 2 becomes 3, and 12 becomes 8 when bold.
    return std::clamp(m_vanelCount.value_or(m_kind.vanels()), 3, m_bold ? 8 : 12);
}

double FlowerShape::step() const
{
    return 2 * pi / count();
}

double FlowerShape::fill() const
{
    return m_bold ? std::max(m_kind.fill(), 0.86) : m_kind.fill();
}

double FlowerShape::sharpness() const
{
    // A cap of 0.45 keeps the shoulders of a bold vanel at least 0.55 of its span apart.
    return m_bold ? std::min(m_kind.sharpness(), 0.45) : m_kind.sharpness();
}

double FlowerShape::startFraction() const
{
    return m_bold ? 0.24 : m_kind.centre();
}

double FlowerShape::reach(const QRectF& rect) const
{
    // A 100 by 60 rectangle gives 30 for ring 0 and 21 for ring 1.
    return std::min(rect.width(), rect.height()) / 2 * std::pow(innerRingFactor, m_ring);
}

std::vector<FlowerShape::Axis> FlowerShape::ringAxes() const
{
    const int n = count();
    std::vector<Axis> axes;
    axes.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (const auto own = placement(i, n))
            axes.push_back(*own);
        else
            axes.push_back({step() * (i + 0.5) - 3 * pi / 2 + step() * 0.5 * m_ring, 1});
    }
    return axes;
}

QPainterPath FlowerShape::path(const QRectF& rect) const
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    const QPointF mid = rect.center();
    const double r = reach(rect);
    for (const Axis& axis : ringAxes())
        addVanel(result, mid, r * axis.length, axis.angle, step() * fill(), false);
    // At 0.9 of the start fraction the circle ends just short of where full-length vanels begin.
    if (drawsCentreCircle())
        result.addEllipse(mid, centreCircleFactor * r * startFraction(),
                          centreCircleFactor * r * startFraction());
    return result;
}

bool FlowerShape::drawsCentreCircle() const
{
    // A rose draws the circle with ring 1 and other kinds with ring 0, so drawing all the rings
    // adds it once.
    return m_punchCentre && m_ring == (m_kind == FlowerKind::rose ? 1 : 0);
}

FlowerShape::Axis FlowerShape::vanelAxis(int index) const
{
    if (const auto own = placement(index, count()))
        return *own;
    return {step() * index - pi / 2 + step() * 0.5 * m_ring, 1};
}

QPainterPath FlowerShape::vanel(int index, double scale, const QRectF& rect) const
{
    const Axis axis = vanelAxis(index);
    // The scale shrinks the vanel towards the rectangle's centre, its starting point included,
    // since every distance in addVanel is a multiple of this radius.
    const double r = scale * std::min(rect.width(), rect.height()) * 0.5
                     * std::pow(innerRingFactor, m_ring) * axis.length;
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    addVanel(result, rect.center(), r, axis.angle, step() * fill(), false);
    return result;
}

std::optional<FlowerShape::Axis> FlowerShape::placement(int index, int vanelCount) const
{
    const auto angles = m_kind.vanelAngles();
    // The table is used only if its size equals the count in use; a changed count or an index out
    // of range falls back to even spacing.
    if (!angles || static_cast<int>(angles->size()) != vanelCount || index < 0 || index >= vanelCount)
        return std::nullopt;
    const auto lengths = m_kind.vanelLengths();
    const auto at = static_cast<size_t>(index);
    const double length = lengths && lengths->size() > at ? (*lengths)[at] : 1.0;
    // Table angles are degrees clockwise from straight up: 0 becomes -π/2 and 90 becomes 0,
    // pointing right. A missing length counts as 1.
    return Axis{(*angles)[at] * pi / 180 - pi / 2, length};
}

void FlowerShape::addVanel(QPainterPath& path, QPointF centre, double radius, double angle,
                           double span, bool alone) const
{
    const double h = span / 2;
    const bool round = m_kind.tip() == FlowerKind::Tip::round;
    if (!alone && m_kind == FlowerKind::pansy) {
        addEllipseVanel(path, centre, radius, angle);
        return;
    }
    if (!alone && round) {
        addRoundTipVanel(path, centre, radius, angle, h);
        return;
    }

    // Sharpness narrows the shoulders at 0.88 of the radius: 0.4 leaves them 0.6 of the span
    // apart, and 1 would bring them together on the axis.
    const double w = alone && round ? aloneRoundWidth : 1 - sharpness();
    const double lean = alone ? 0 : h * m_kind.lean();
    const double left = angle - h * w + lean;
    const double right = angle + h * w + lean;
    const Polar at{centre, radius};
    const QPointF start = at(startFraction(), angle);

    path.moveTo(start);
    // The side's control point ignores the lean, so only the outer part of the vanel bends.
    path.quadTo(at(0.7, angle - h), at(0.88, left));
    switch (m_kind.tip()) {
    case FlowerKind::Tip::ruffle: {
        // Three waves, each a third of the width: control points at 1.06 push out the crests, and
        // the curve dips to 0.94 between them.
        const double d = right - left;
        path.quadTo(at(1.06, left + d / 6), at(0.94, left + d / 3));
        path.quadTo(at(1.06, left + d / 2), at(0.94, left + 2 * d / 3));
        path.quadTo(at(1.06, left + 5 * d / 6), at(0.88, right));
        break;
    }
    case FlowerKind::Tip::notch:
        // Two lobes that meet in a dip at 0.8 on the unleaned axis.
        path.quadTo(at(1.04, angle - 0.4 * h), at(0.8, angle));
        path.quadTo(at(1.04, angle + 0.4 * h), at(0.88, right));
        break;
    case FlowerKind::Tip::point:
    // Round tips get here only when drawn alone; the others have already returned.
    case FlowerKind::Tip::round:
        // The curve is pulled towards 1.0 but does not touch it: a narrow vanel ends near 0.94 of
        // the radius.
        path.quadTo(at(1.0, angle + lean), at(0.88, right));
        break;
    }
    path.quadTo(at(0.7, angle + h), start);
    path.closeSubpath();
}

void FlowerShape::addEllipseVanel(QPainterPath& path, QPointF centre, double radius,
                                  double angle) const
{
    QPainterPath ellipse;
    // Centred at 0.48 of the radius with a half-length of 0.52, the ellipse runs from 0.04 behind
    // the flower's centre exactly to the radius.
    ellipse.addEllipse(QRectF(-0.52 * radius, -0.5 * radius, 1.04 * radius, 1.0 * radius));
    QTransform place;
    // Qt applies the later call to the points first, so the ellipse turns about its own middle and
    // then moves. Swapping the calls would also turn the offset.
    place.translate(centre.x() + 0.48 * radius * std::cos(angle),
                    centre.y() + 0.48 * radius * std::sin(angle));
    place.rotateRadians(angle);
    path.addPath(place.map(ellipse));
}

void FlowerShape::addRoundTipVanel(QPainterPath& path, QPointF centre, double radius, double angle,
                                   double halfSpan) const
{
    const double h = halfSpan;
    const Polar at{centre, radius};
    const QPointF start = at(startFraction(), angle);
    path.moveTo(start);
    path.quadTo(at(0.42, angle - 0.95 * h), at(0.7, angle - h));
    // Control points at 1.1 bring the top of a narrow vanel to about the full radius: 0.25 * 0.7 +
    // 0.75 * 1.1 = 1.0.
    path.cubicTo(at(1.1, angle - 1.05 * h), at(1.1, angle + 1.05 * h), at(0.7, angle + h));
    path.quadTo(at(0.42, angle + 0.95 * h), start);
    path.closeSubpath();
}
