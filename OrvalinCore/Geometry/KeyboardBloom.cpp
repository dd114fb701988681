/*
 * Places ovals around a hub, on a full ellipse or on the upper half of one, and splits items into
 * pages. Both flower shapes fill in a Ring and hand it to placeOvals, which does the trigonometry
 * once for both. layout() places as many ovals as it is asked for and does not apply capacity()
 * itself.
 */
#include "OrvalinCore/Geometry/KeyboardBloom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using std::numbers::pi;
constexpr double edgeInset = 4;
// A whole flower may be an ellipse at most this much wider than it is tall.
constexpr double widestAspect = 1.6;

// The ellipse with half-axes rx and ry runs through the centres of the ovals, not their outer
// ends; length is an oval's extent away from the hub and step the angle between neighbours.
struct Ring {
    QPointF hub;
    double rx = 0;
    double ry = 0;
    double length = 0;
    double step = 0;
};

// The second bound is the chord between neighbouring centres on the shorter half-axis, less five
// percent. A lone oval in a whole flower has a step of 2π, whose half has a sine of zero, so the
// step is capped at π.
double ovalWidth(const Ring& ring)
{
    // Narrow enough that neighbouring ovals never touch.
    return std::min(ring.length * 0.7,
                    std::sin(std::min(ring.step, pi) / 2) * 2 * std::min(ring.rx, ring.ry) * 0.95);
}

KeyboardBloom::Layout placeOvals(const Ring& ring, qint64 count, double hubFactor,
                                 double firstAngle)
{
    KeyboardBloom::Layout result;
    result.hub = ring.hub;
    result.hubRadius = ring.length * hubFactor;
    const double width = ovalWidth(ring);
    for (qint64 i = 0; i < count; ++i) {
        const double angle = firstAngle + ring.step * double(i);
        // Angle 0 is straight up, hence sine for x and a subtracted cosine for y.
        const QPointF center(ring.hub.x() + ring.rx * std::sin(angle),
                             ring.hub.y() - ring.ry * std::cos(angle));
        result.vanels.push_back({center, angle, ring.length, width});
    }
    return result;
}

KeyboardBloom::Layout wholeFlower(qint64 count, double width, double height)
{
    const double rx0 = width / 2 - edgeInset;
    const double ry0 = height / 2 - edgeInset;
    Ring ring;
    ring.hub = QPointF(width / 2, height / 2);
    ring.length = std::min(rx0, ry0) * 0.8;
    // Half a length inside the edge, so the outer end of the top oval lands on the inset.
    ring.ry = ry0 - ring.length / 2;
    ring.rx = std::min(rx0 - ring.length / 2, ring.ry * widestAspect);
    ring.step = 2 * pi / double(std::max<qint64>(count, 1));
    return placeOvals(ring, count, 0.24, 0);
}

KeyboardBloom::Layout halfFlower(qint64 count, double width, double height)
{
    const double rx0 = width / 2 - edgeInset;
    const double ry0 = height - edgeInset;
    Ring ring;
    ring.hub = QPointF(width / 2, height);
    ring.length = std::min(rx0, ry0) * 0.5;
    ring.rx = rx0 - ring.length / 2;
    ring.ry = ry0 - ring.length / 2;
    ring.step = pi / double(std::max<qint64>(count, 1));
    // Half a step in from each edge, so that no oval lies on the edge itself.
    return placeOvals(ring, count, 0.42, ring.step * 0.5 - pi / 2);
}

} // namespace

qint64 KeyboardBloom::capacity(KeyboardLayout layout)
{
    switch (layout) {
    case KeyboardLayout::flower: return 6;
    case KeyboardLayout::halfFlower: return 7;
    case KeyboardLayout::rows: return std::numeric_limits<qint64>::max();
    }
    return std::numeric_limits<qint64>::max();
}

qint64 KeyboardBloom::pages(qint64 count, KeyboardLayout layout)
{
    if (layout == KeyboardLayout::rows || count <= 0)
        return 1;
    const qint64 perPage = capacity(layout);
    // Rounds up: 8 items on a flower of 6 give (8 + 5) / 6 = 2 pages.
    return (count + perPage - 1) / perPage;
}

KeyboardBloom::Range KeyboardBloom::page(qint64 index, qint64 count, KeyboardLayout layout)
{
    count = std::max<qint64>(count, 0);
    if (layout == KeyboardLayout::rows)
        return {0, count};
    const qint64 perPage = capacity(layout);
    const qint64 first = std::max<qint64>(index, 0);
    // Saturate rather than overflow on an absurd page index.
    const qint64 start = first > count / perPage ? count : std::min(first * perPage, count);
    // Page 1 of 8 items on a flower is 6 to 8; a page past the end is empty, with both bounds at
    // count.
    return {start, std::min(start + perPage, count)};
}

KeyboardBloom::Layout KeyboardBloom::layout(qint64 count, KeyboardLayout layout, double width,
                                            double height)
{
    switch (layout) {
    case KeyboardLayout::flower: return wholeFlower(count, width, height);
    case KeyboardLayout::halfFlower: return halfFlower(count, width, height);
    case KeyboardLayout::rows: return {};
    }
    return {};
}

double KeyboardBloom::labelRoom(const Vanel& vanel)
{
    const double a = vanel.length / 2;
    const double b = vanel.width / 2;
    const double bs = b * std::sin(vanel.angle);
    const double ac = a * std::cos(vanel.angle);
    // The ellipse's horizontal chord through its centre is 2ab divided by this root. An oval 80
    // long and 40 wide has room for 36 when upright and 72 when lying flat, after the 0.9 margin.
    const double radius = std::sqrt(bs * bs + ac * ac);
    // Only an oval without extent gets here, and the division below would fail for it.
    if (radius == 0)
        return 0;
    return 0.9 * 2 * a * b / radius;
}
