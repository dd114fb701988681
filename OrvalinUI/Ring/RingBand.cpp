/*
 * Draws crowded vanels as gradient-filled sectors and maps points back to single vanels. show()
 * folds the chosen records into runs of evenly spaced neighbours, and painting, the outline and
 * hit testing work from those runs instead of from each record. A run remembers where it starts in
 * the index list, so a hit goes from wedge to list position to the ring's own index. The shared
 * pointer keeps the records alive for as long as the band refers to them.
 */
#include "OrvalinUI/Ring/RingBand.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinUI/Ring/GlassShape.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// Clockwise from straight up, as the vanels' angles.
double angleOf(const QPointF& fromCentre)
{
    // Straight up is (0, -1), giving atan2(0, 1) = 0, and right is (1, 0), giving a quarter turn.
    // The result lies within half a turn either way, so at() has to wrap it.
    return std::atan2(fromCentre.x(), -fromCentre.y());
}

// How wide an outline is across a line at height y: the sum of the spans
// its edges cut from the line.
double widthAt(const QPolygonF& outline, double y)
{
    std::vector<double> crossings;
    for (qsizetype i = 0; i < outline.size(); ++i) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[(i + 1) % outline.size()];
        // An edge counts only when its ends fall on different sides, an end exactly on the line
        // going with the smaller y. A horizontal edge is therefore skipped, which keeps the
        // divisor below from being zero.
        if ((a.y() <= y) == (b.y() <= y))
            continue;
        crossings.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::ranges::sort(crossings);
    // Sorted crossings pair up as enter and leave: -3, -1, 2 and 5 give 2 + 3 = 5, leaving out the
    // gap between.
    double width = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        width += crossings[i + 1] - crossings[i];
    return width;
}

// Channels are kept multiplied by alpha while layers pile up. White is added to alpha as well, so
// no channel outgrows it and colour() can divide it out again.
struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;

    void over(const QColor& colour, double alpha)
    {
        r = colour.redF() * alpha + r * (1 - alpha);
        g = colour.greenF() * alpha + g * (1 - alpha);
        b = colour.blueF() * alpha + b * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
    void plus(double white)
    {
        r = std::min(1.0, r + white);
        g = std::min(1.0, g + white);
        b = std::min(1.0, b + white);
        a = std::min(1.0, a + white);
    }
    QColor colour(double coverage) const
    {
        if (a <= 0)
            return Qt::transparent;
        return QColor::fromRgbF(float(r / a), float(g / a), float(b / a), float(a * coverage));
    }
};

// A vanel's fill at a fraction of the way from its base to its tip, without
// what a sliver is too thin to show (its name, icon, vein and rim).
QColor fillAt(const RingBand::Look& look, double along, double coverage)
{
    Premultiplied fill;
    if (look.fill == RingStyle::Fill::color) {
        // The shade factor runs from 0.72 at the base through 1 halfway to 1.28 at the tip.
        fill.over(FlowerColors::shade(look.bloom.tint, 0.72 + 0.56 * along), 1);
    } else {
        const QColor background = GlassShape::windowBackground(look.scheme);
        // Alpha grows to 0.55, then 0.62 + 0.55 * 0.38 = 0.829, then 0.929 with the white; the
        // tint, strongest at the base and gone at the tip, lifts it to about 0.94 at most.
        fill.over(background, 0.55);
        fill.over(background, 0.62);
        fill.plus(0.10);
        fill.over(FlowerColors::color(look.bloom.tint), 0.16 * (1 - along));
    }
    return fill.colour(coverage);
}

} // namespace

void RingBand::show(std::shared_ptr<const std::vector<RingModel::Placed>> ring, std::vector<std::size_t> indices,
                    const QPointF& centre, const Look& look)
{
    // The runs have to be worked out before the two moves below empty the arguments; the ring must
    // not be null.
    m_runs = runsOf(*ring, indices, centre);
    m_ring = std::move(ring);
    m_indices = std::move(indices);
    m_centre = centre;
    m_look = look;
    // The id lookup belongs to the former list, so the next indexOf() builds it anew.
    m_indexOf.reset();
}

void RingBand::clear()
{
    m_ring.reset();
    m_indices.clear();
    m_runs.clear();
    m_indexOf.reset();
}

const std::vector<RingModel::Placed>& RingBand::ring() const
{
    static const std::vector<RingModel::Placed> none;
    return m_ring ? *m_ring : none;
}

std::vector<RingBand::Run> RingBand::runsOf(const std::vector<RingModel::Placed>& ring,
                                            const std::vector<std::size_t>& indices, const QPointF& centre)
{
    std::vector<Run> runs;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const RingModel::Placed& record = ring[indices[k]];
        const QPointF out = record.point - centre;
        const double middle = std::hypot(out.x(), out.y());
        if (!runs.empty()) {
            Run& run = runs.back();
            // The run's last angle is rebuilt from its first; with a count of one the provisional
            // step drops out. The remainder carries a run past straight up: from 6.2 to 0.1 is
            // -6.1, which becomes about 0.18.
            const double step = std::remainder(record.angle - (run.angle + run.step * double(run.count - 1)), fullTurn);
            // A neighbour a whole step on, or the second of a run.
            const bool even = run.count == 1 ? step > 0 : std::abs(step - run.step) <= run.step * 0.01;
            // Distance and length are compared with the run's first vanel, not its latest, so
            // small differences cannot add up along a run.
            if (record.ring == run.ring && record.siblings == run.siblings && even
                && std::abs(middle - run.middle) < 0.5 && std::abs(record.length - run.length) < 0.5) {
                // The second vanel replaces the provisional share of a turn with the measured
                // step, which later neighbours must match within one percent.
                if (run.count == 1)
                    run.step = step;
                ++run.count;
                continue;
            }
        }
        // A lone vanel's wedge is its share of a whole turn.
        runs.push_back({k, 1, record.angle, fullTurn / std::max(record.siblings, 1), middle, record.length,
                        record.siblings, record.ring});
    }
    return runs;
}

std::optional<std::size_t> RingBand::at(const QPointF& point) const
{
    const QPointF out = point - m_centre;
    const double distance = std::hypot(out.x(), out.y());
    const double angle = angleOf(out);
    for (const Run& run : m_runs) {
        if (std::abs(distance - run.middle) > run.length / 2)
            continue;
        // Wedges are centred on their vanels' angles.
        const double from = run.angle - run.step / 2;
        // The double fmod brings any difference into one positive turn: -3 becomes about 3.28.
        const double into = std::fmod(std::fmod(angle - from, fullTurn) + fullTurn, fullTurn);
        // With a step of 0.003, 0.0075 into the run is 2.5 wedges, so the third vanel is hit. A
        // result of count or more lies outside this run, and the next one is tried.
        const auto k = std::size_t(std::floor(into / run.step));
        if (k < run.count)
            return m_indices[run.first + k];
    }
    return std::nullopt;
}

std::optional<std::size_t> RingBand::indexOf(const QUuid& id) const
{
    // Built at the first ask: most openings never ask.
    if (!m_indexOf) {
        m_indexOf.emplace();
        m_indexOf->reserve(qsizetype(m_indices.size()));
        for (const std::size_t index : m_indices)
            m_indexOf->insert(ring()[index].id, index);
    }
    const auto found = m_indexOf->constFind(id);
    return found == m_indexOf->constEnd() ? std::nullopt : std::optional(*found);
}

QPainterPath RingBand::sector(const Run& run, double scale) const
{
    // A vanel longer than twice its distance would reach past the centre; its inner edge stops
    // there.
    const double inner = std::max(0.0, run.middle - run.length / 2 * scale);
    const double outer = run.middle + run.length / 2 * scale;
    const double span = std::min(run.step * double(run.count), fullTurn);
    // Qt's arcs run counter-clockwise from three o'clock, in degrees.
    const double start = 90 - (run.angle - run.step / 2) * 180 / std::numbers::pi;
    // Negative, as the run goes clockwise. A run at angle 0 with a step of 0.02 starts at about
    // 90.57 degrees, half a wedge before straight up.
    const double sweep = -span * 180 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(QRectF(m_centre.x() - outer, m_centre.y() - outer, 2 * outer, 2 * outer), start);
    path.arcTo(QRectF(m_centre.x() - outer, m_centre.y() - outer, 2 * outer, 2 * outer), start, sweep);
    // The inner arc runs backwards, so the path goes out along one edge and returns along the
    // other as a single closed ring piece.
    path.arcTo(QRectF(m_centre.x() - inner, m_centre.y() - inner, 2 * inner, 2 * inner), start + sweep, -sweep);
    path.closeSubpath();
    return path;
}

QPainterPath RingBand::outline() const
{
    QPainterPath all;
    for (const Run& run : m_runs)
        all.addPath(sector(run, 1));
    return all;
}

QRect RingBand::bounds() const
{
    return outline().boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void RingBand::paint(QPainter& painter) const
{
    if (m_appearance <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Multiplied with the painter's own opacity, so a fade already set by the caller still
    // applies.
    painter.setOpacity(painter.opacity() * m_appearance);
    const double scale = RingVanelItem::entryScale + (1 - RingVanelItem::entryScale) * m_appearance;
    for (const Run& run : m_runs)
        paint(painter, run, scale);
    painter.restore();
}

void RingBand::paint(QPainter& painter, const Run& run, double scale) const
{
    // The vanel pointing up in its square: its base below, its tip above.
    const double length = run.length * scale;
    // One outline stands for every vanel of the run, so the cost does not grow with their number.
    const QPolygonF upright = SingleVanelShape(m_look.bloom.kind, std::max(run.siblings, 5), 0)
                                  .path(QRectF(-length / 2, -length / 2, length, length))
                                  .toFillPolygon();
    const double inner = std::max(0.0, run.middle - length / 2);
    const double outer = run.middle + length / 2;
    QRadialGradient fill(m_centre, outer);
    constexpr int samples = 16;
    for (int i = 0; i <= samples; ++i) {
        // The 17 stops sit in the middle of 17 equal slices, from about 0.03 to 0.97, so none
        // falls on the very base or tip.
        const double along = (i + 0.5) / (samples + 1);
        const double radius = inner + along * length;
        // The share of its wedge's width that the slivers' outlines cover.
        const double wedge = run.step * radius;
        // Height runs from length / 2 at the base to -length / 2 at the tip. An outline 0.3 wide
        // in a wedge of 0.002 * 300 = 0.6 gives a coverage of 0.5, which thins the alpha;
        // overlapping outlines stop at 1.
        const double coverage = wedge > 0 ? std::min(1.0, widthAt(upright, length / 2 - along * length) / wedge) : 1;
        fill.setColorAt(radius / outer, fillAt(m_look, along, coverage));
    }
    painter.fillPath(sector(run, scale), fill);
}
