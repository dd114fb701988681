/*
 * Lays vanels out on rings around a button, or on an arc when the screen cannot hold the whole
 * flower, and finds the slot under a point. layout() builds the rings first, since their outer
 * radius decides between moving the centre inward and falling back to arcLayout(). That one
 * searches radii with availableArc() and fits(). Slots are numbered ring by ring from the inside,
 * and slot() counts in the same order as Layout::angles(). Angles start at the positive y axis and
 * grow towards positive x, in position() and angleOf() alike.
 */
#include "OrvalinCore/Geometry/RadialGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;
constexpr double fullTurn = 2 * pi;
// Absorbs rounding errors, so that equal angles count as ties and an exact fit counts as fitting.
constexpr double tieTolerance = 0.000000001;

// The angle of a point around a centre, in 0 ..< 2π.
double angleOf(const RadialPoint& point, const RadialPoint& center)
{
    // x comes first, the reverse of the usual atan2 order, to make this the inverse of position().
    const double angle = std::atan2(point.x - center.x, point.y - center.y);
    return angle < 0 ? angle + fullTurn : angle;
}

// Half the angle that a chord of length `pitch` spans on a circle of `radius`.
double halfChordAngle(double pitch, double radius)
{
    // The cap keeps asin in its domain when the pitch is wider than the circle; the result is then
    // a quarter turn, half the circle for one vanel.
    return std::asin(std::min(pitch / (2 * radius), 1.0));
}

double angularDistance(double a, double b)
{
    // remainder() brings the difference into -π to π, so 350° and 10° are 20° apart and not 340°.
    const double delta = std::fabs(std::remainder(a - b, fullTurn));
    return std::min(delta, fullTurn - delta);
}

} // namespace

double RadialGeometry::Layout::radius() const
{
    return rings.empty() ? 0 : rings.back().radius;
}

std::vector<double> RadialGeometry::Layout::angles() const
{
    std::vector<double> all;
    for (const Ring& ring : rings)
        all.insert(all.end(), ring.angles.begin(), ring.angles.end());
    return all;
}

std::vector<double> RadialGeometry::Layout::radii() const
{
    std::vector<double> all;
    for (const Ring& ring : rings)
        all.insert(all.end(), ring.angles.size(), ring.radius);
    return all;
}

std::vector<RadialGeometry::Ring> RadialGeometry::rings(int count) const
{
    if (count < 1)
        return {};
    const int perRing = std::min(count, mainRow);
    // Rounds up: 7 vanels at 5 per ring need 2 rings.
    const int ringCount = (count + perRing - 1) / perRing;
    const double step = fullTurn / perRing;
    // Neighbours n to a ring are 2r sin(π/n) apart, and the radius is solved so that this equals
    // the pitch. A single vanel has no neighbour, and sin π is near zero, so the formula would
    // give it a huge radius.
    const double firstRadius = count == 1
        ? minRadius
        : std::max(minRadius, pitch() / (2 * std::max(std::sin(pi / perRing), 0.000001)));

    std::vector<Ring> result;
    int placed = 0;
    for (int k = 0; k < ringCount; ++k) {
        // Only the last ring can be partial. With 7 vanels it holds 2, at positions 0 and
        // round(2.5) = 3 of 5, which the half-step turn puts at 36° and 252°.
        const int onRing = std::min(perRing, count - placed);
        // Odd rings turn by half a step so that neighbouring rings interleave.
        const double offset = k % 2 == 1 ? step / 2 : 0;
        Ring ring{firstRadius + layerPitch() * k, {}};
        for (int j = 0; j < onRing; ++j) {
            // A partial ring spreads its vanels over the whole circle.
            const double position = onRing == perRing
                ? j
                : std::round(double(perRing) * j / onRing);
            ring.angles.push_back(offset + position * step);
        }
        placed += onRing;
        result.push_back(std::move(ring));
    }
    return result;
}

RadialGeometry::Layout RadialGeometry::layout(int count, const RadialPoint& buttonCenter,
                                              const RadialRect& screen) const
{
    std::vector<Ring> full = rings(count);
    const double outer = full.empty() ? minRadius : full.back().radius;
    // From the centre to the outer edge of the outermost vanels, plus 8 points of clearance.
    const double margin = vanelDiameter * 0.5 + 8 + outer;
    // This test also keeps the clamping below valid: with less room than two margins, its lower
    // limit would exceed its upper one.
    if (2 * margin > screen.width || 2 * margin > screen.height)
        return arcLayout(count, buttonCenter, screen);

    // Moves the centre only as far as needed. With a margin of 128 and a screen starting at 0, a
    // button at x = 50 gets a flower centred at x = 128.
    const RadialPoint center{
        std::max(screen.minX() + margin, std::min(buttonCenter.x, screen.maxX() - margin)),
        std::max(screen.minY() + margin, std::min(buttonCenter.y, screen.maxY() - margin)),
    };
    return {center, std::move(full), false, fullTurn, buttonCenter, buttonCenter.distance(center)};
}

bool RadialGeometry::fits(int count, double radius, double sweep) const
{
    if (count < 2 || radius <= 0)
        return true;
    // Each vanel takes a whole share, the two at the ends included, as arcAngles() spaces them. A
    // pitch of 50 at radius 100 takes about 29° each, so a 90° arc holds 3 but not 4.
    return count * 2 * halfChordAngle(pitch(), radius) <= sweep;
}

RadialGeometry::Layout RadialGeometry::arcLayout(int count, const RadialPoint& buttonCenter,
                                                 const RadialRect& screen) const
{
    // The largest radius whose arc holds every vanel, else the widest arc seen.
    Arc chosen;
    double chosenRadius = minRadius;
    // Walks inward from maxRadius in steps of 6: limits of 100 and 90 try 100 and 94.
    for (int i = 0; maxRadius - 6.0 * i >= minRadius; ++i) {
        const double radius = maxRadius - 6.0 * i;
        const Arc arc = availableArc(buttonCenter, radius, screen);
        const bool fitted = fits(count, radius, arc.sweep);
        // The comparison is strict, so among equally wide arcs that are too small the larger
        // radius stays chosen.
        if (fitted || arc.sweep > chosen.sweep) {
            chosen = arc;
            chosenRadius = radius;
        }
        if (fitted)
            break;
    }
    Ring ring{chosenRadius, arcAngles(count, chosen.start, chosen.sweep)};
    // The arc stays centred on the button itself, so the shift is 0.
    return {buttonCenter, {std::move(ring)}, true, chosen.sweep, buttonCenter, 0};
}

RadialGeometry::Arc RadialGeometry::availableArc(const RadialPoint& center, double radius,
                                                 const RadialRect& screen) const
{
    // Inset by half a vanel, so testing a vanel's centre answers for the whole vanel.
    const RadialRect inside = screen.insetBy(vanelDiameter * 0.5);
    std::array<bool, 360> free{};
    int freeCount = 0;
    for (int degree = 0; degree < 360; ++degree) {
        free[degree] = inside.contains(position(center, radius, degree * pi / 180));
        freeCount += free[degree];
    }
    if (freeCount == 0)
        return {};
    // A circle that is free all round has no run with a start or an end, so it is answered here as
    // an exact full turn.
    if (freeCount == 360)
        return {0, fullTurn};

    // Twice around, so that a run across 0° is measured whole.
    int bestStart = 0;
    int bestLength = 0;
    int runStart = 0;
    int runLength = 0;
    for (int i = 0; i < 720; ++i) {
        if (!free[i % 360]) {
            runLength = 0;
            continue;
        }
        // With 350° to 359° and 0° to 20° free, the first pass finds 21 degrees from 0°. The run
        // starting at 350 then carries on past 360 and gives 31 degrees.
        if (runLength == 0)
            runStart = i;
        ++runLength;
        if (runLength > bestLength) {
            bestLength = runLength;
            bestStart = runStart;
        }
    }
    return {(bestStart % 360) * pi / 180, std::min(bestLength, 360) * pi / 180};
}

RadialGeometry RadialGeometry::grown(double reach, int count, double buttonDiameter) const
{
    const std::vector<Ring> all = rings(count);
    const double firstRadius = all.empty() ? minRadius : all.front().radius;
    // Diameter, gap and both radii grow by one factor, so the first ring grows by it too. A reach
    // of 60, a button of 40, a vanel of 20 and a first radius of 50 give 80 / 60, about 1.33.
    const double factor =
        std::max(1.0, (reach + buttonDiameter * 0.5) / (vanelDiameter * 0.5 + firstRadius));
    return {vanelDiameter * factor, gap * factor, minRadius * factor, maxRadius * factor};
}

int RadialGeometry::capacity(double radius) const
{
    if (radius <= 0)
        return 1;
    const double half = halfChordAngle(pitch(), radius);
    if (2 * half <= 0)
        return 1;
    // With a pitch equal to the radius each vanel takes 60°, and the quotient of 6 must not be
    // floored to 5 by a rounding error.
    return std::max(1, int(std::floor(fullTurn / (2 * half) + tieTolerance)));
}

double RadialGeometry::requiredRadius(int count, double sweep) const
{
    if (count < 2)
        return minRadius;
    // On a full circle the last vanel neighbours the first, which adds a gap. Four on a half
    // circle have 3 gaps of 60° and need a radius of one pitch; on a full circle they have 4 gaps
    // of 90°.
    const int gaps = std::fabs(sweep - fullTurn) <= tieTolerance ? count : count - 1;
    return std::max(minRadius,
                    pitch() / (2 * std::max(std::sin(sweep / gaps * 0.5), 0.000001)));
}

std::optional<int> RadialGeometry::slot(const RadialPoint& point, const RadialPoint& center,
                                        const std::vector<Ring>& rings, double deadZone)
{
    const double distance = point.distance(center);
    if (rings.empty() || distance <= deadZone)
        return std::nullopt;
    // With rings at 60 and 90, a point 50 away is matched against both, one 75 away against the
    // outer ring only, and one 120 away lies beyond both.
    const bool anyReaches = std::any_of(rings.begin(), rings.end(),
                                        [&](const Ring& ring) { return ring.radius >= distance; });
    const double angle = angleOf(point, center);

    std::optional<int> best;
    double bestDistance = 0;
    int slotsBefore = 0;
    for (size_t k = 0; k < rings.size(); ++k) {
        const Ring& ring = rings[k];
        // Beyond every ring, only the outermost one is matched.
        const bool candidate = anyReaches ? ring.radius >= distance : k + 1 == rings.size();
        for (size_t i = 0; candidate && i < ring.angles.size(); ++i) {
            const double away = angularDistance(angle, ring.angles[i]);
            // A later slot must be closer by more than the tolerance, so the first one found wins
            // a tie.
            if (!best || away < bestDistance - tieTolerance) {
                best = slotsBefore + int(i);
                bestDistance = away;
            }
        }
        // Counted for skipped rings too, or the slot numbers of the outer rings would be too low.
        slotsBefore += int(ring.angles.size());
    }
    return best;
}

std::optional<int> RadialGeometry::slot(const RadialPoint& point, const RadialPoint& center,
                                        int count, double deadZone)
{
    if (count < 1 || point.distance(center) <= deadZone)
        return std::nullopt;
    const int nearest = int(std::round(angleOf(point, center) / (fullTurn / count)));
    // Just short of a full turn the rounding gives count itself: with 6 slots, 350° / 60° rounds
    // to 6, which wraps to slot 0.
    return nearest % count;
}

RadialPoint RadialGeometry::position(const RadialPoint& center, double radius, double angle)
{
    return {center.x + radius * std::sin(angle), center.y + radius * std::cos(angle)};
}

std::vector<double> RadialGeometry::fullRingAngles(int count)
{
    std::vector<double> angles;
    for (int i = 0; i < count; ++i)
        angles.push_back(i * fullTurn / count);
    return angles;
}

std::vector<double> RadialGeometry::arcAngles(int count, double start, double sweep)
{
    std::vector<double> angles;
    // Three on an arc from 0° to 90° land at 15°, 45° and 75°, half a share in from each end.
    for (int i = 0; i < count; ++i)
        angles.push_back(start + (sweep / count) * (i + 0.5));
    return angles;
}

bool RadialGeometry::isOnHub(const RadialPoint& point, const RadialPoint& center, double diameter)
{
    return point.distance(center) <= diameter / 2;
}

bool RadialGeometry::isOnHub(const RadialPoint& windowPoint, double panelHeight,
                             const RadialPoint& center, double diameter)
{
    // Flips y to match the hub's centre: 30 from the top of a panel 200 high becomes 170 from its
    // bottom.
    return isOnHub(RadialPoint{windowPoint.x, panelHeight - windowPoint.y}, center, diameter);
}
