/*
 * Paints a bloom in layers: each ring's shaded vanels from the outside in, then the centre disc,
 * then the seed dots if there is room. In monochrome a single black silhouette replaces all of
 * that. The setters store their value and schedule a repaint, and paintEvent hands the widget's
 * rectangle to paint, which works on any painter and rectangle.
 */
#include "OrvalinGlance/Flower/FlowerView.h"

#include "OrvalinGlance/Flower/FlowerCentreShape.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerSeedDots.h"
#include "OrvalinGlance/Flower/FlowerShape.h"
#include "OrvalinGlance/Flower/FlowerSilhouette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

constexpr double seedDotsFrom = 28;
constexpr double innerRingDimming = 0.16;

double sideOf(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

} // namespace

FlowerView::FlowerView(const Bloom& bloom, bool monochrome, std::optional<int> vanelCount, QWidget* parent)
    : QWidget(parent), m_bloom(bloom), m_monochrome(monochrome), m_vanelCount(vanelCount)
{
}

void FlowerView::setBloom(const Bloom& bloom)
{
    m_bloom = bloom;
    update();
}

void FlowerView::setMonochrome(bool monochrome)
{
    m_monochrome = monochrome;
    update();
}

void FlowerView::setVanelCount(std::optional<int> count)
{
    m_vanelCount = count;
    update();
}

bool FlowerView::drawsSeedDots(double side)
{
    // The limit itself is included: a side of 28 has dots.
    return side >= seedDotsFrom;
}

double FlowerView::outlineWidth(double side)
{
    // Below a side of about 33 the minimum of 0.4 applies, so small flowers keep a visible edge; a
    // side of 100 gives 1.2.
    return std::max(side * 0.012, 0.4);
}

QColor FlowerView::vanelColor(const Bloom& bloom, bool monochrome, int ring, double shade)
{
    if (monochrome)
        return Qt::black;
    // Ring 1 of a rose is multiplied by 0.84, which sets it off from the ring behind it: the full
    // shade 1.0 becomes 0.84.
    const double dimming = bloom.kind == FlowerKind::rose ? 1 - innerRingDimming * ring : 1;
    return FlowerColors::shade(bloom.tint, shade * dimming);
}

void FlowerView::paintShadedVanels(QPainter& painter, const QPainterPath& vanels, const QRectF& frame,
                                   const std::function<QColor(double)>& colourAt)
{
    const double side = sideOf(frame);
    // The gradient ends at half the side, where full-length vanels of the outer ring end, so they
    // run from dark at the base to light at the tip.
    QRadialGradient depth(frame.center(), side * 0.5);
    depth.setColorAt(0, colourAt(0.72));
    depth.setColorAt(0.5, colourAt(1.0));
    depth.setColorAt(1, colourAt(1.22));
    painter.fillPath(vanels, depth);

    // Fades out at the middle, and the last stop continues beyond it, so the lower right half gets
    // no highlight.
    QLinearGradient highlight(frame.topLeft(), frame.center());
    highlight.setColorAt(0, FlowerColors::withAlpha(Qt::white, 0.26));
    highlight.setColorAt(1, FlowerColors::withAlpha(Qt::white, 0));
    painter.fillPath(vanels, highlight);

    QPen outline(FlowerColors::withAlpha(colourAt(0.55), 0.45), outlineWidth(side), Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
    // A high limit keeps the outline pointed at sharp tips, where a lower one would cut the corner
    // off.
    outline.setMiterLimit(10);
    painter.strokePath(vanels, outline);
}

void FlowerView::paintCentre(QPainter& painter, const Bloom& bloom, const QRectF& frame)
{
    const QColor centre = FlowerColors::centreColor(bloom);
    // Slightly up and left of the middle, on the same side as the vanels' highlight.
    const QPointF light(frame.left() + frame.width() * 0.42, frame.top() + frame.height() * 0.4);
    QRadialGradient glow(light, sideOf(frame) * 0.16);
    // The glow is partly transparent at its heart, so the vanels painted earlier show through
    // there.
    glow.setColorAt(0, FlowerColors::withAlpha(centre, 0.75));
    glow.setColorAt(1, centre);
    painter.fillPath(FlowerCentreShape(bloom.kind).path(frame), glow);
}

void FlowerView::paint(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_monochrome) {
        painter.fillPath(FlowerSilhouette(m_bloom.kind, m_vanelCount).path(rect), Qt::black);
        // The early return needs its own restore to balance the save above.
        painter.restore();
        return;
    }
    // Ring 0 goes first, so inner rings cover the bases of the outer vanels.
    for (int ring = 0; ring < m_bloom.kind.rings(); ++ring) {
        const QPainterPath vanels = FlowerShape(m_bloom.kind, ring, false, m_vanelCount, false).path(rect);
        paintShadedVanels(painter, vanels, rect, [&](double shade) { return vanelColor(m_bloom, m_monochrome, ring, shade); });
    }
    paintCentre(painter, m_bloom, rect);
    if (drawsSeedDots(sideOf(rect)))
        painter.fillPath(FlowerSeedDots(m_bloom.kind).path(rect), FlowerColors::withAlpha(Qt::white, 0.28));
    painter.restore();
}

void FlowerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}
