/*
 * Paints a usage percentage as a flower in layers: a faint full flower, then each ring's vanels
 * cut to their share, then the centre and the status dot. paintEvent and image both go through
 * paint, so the widget and its picture show the same drawing. The setters store a value and
 * schedule a repaint; lengths and opacity are worked out afresh from the fields on each paint.
 */
#include "OrvalinGlance/Usage/UsageBloomView.h"

#include "OrvalinCore/AI/AIUsage.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinGlance/Flower/FlowerShape.h"
#include "OrvalinGlance/Flower/FlowerView.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double backdropOpacity = 0.22;

} // namespace

UsageBloomView::UsageBloomView(const Bloom& bloom, double percentUsed, Dot dot, bool countsDown,
                               QWidget* parent)
    : QWidget(parent), m_bloom(bloom), m_percentUsed(percentUsed), m_dot(dot), m_countsDown(countsDown)
{
}

void UsageBloomView::setBloom(const Bloom& bloom)
{
    m_bloom = bloom;
    update();
}

void UsageBloomView::setPercentUsed(double percentUsed)
{
    m_percentUsed = percentUsed;
    update();
}

void UsageBloomView::setDot(Dot dot)
{
    m_dot = dot;
    update();
}

void UsageBloomView::setCountsDown(bool countsDown)
{
    m_countsDown = countsDown;
    update();
}

std::optional<QColor> UsageBloomView::color(Dot dot)
{
    switch (dot) {
    case Dot::none: return std::nullopt;
    case Dot::minor: return QColor::fromRgbF(0.96f, 0.62f, 0.1f);
    case Dot::major: return QColor::fromRgbF(0.88f, 0.2f, 0.16f);
    case Dot::maintenance: return QColor::fromRgbF(0.2f, 0.48f, 0.92f);
    }
    // Reached only by a value outside the enumerators, which then shows no dot.
    return std::nullopt;
}

std::vector<double> UsageBloomView::vanelLengths(double percentUsed, int vanelCount, bool countsDown)
{
    std::vector<double> lengths;
    for (const double scale : AIUsage::vanelScales(percentUsed, vanelCount)) {
        // Maps a scale of 0.2 to 1 onto a share of 0 to 1: a scale of 0.6 leaves 0.5 of the vanel,
        // and a scale of 0.2 leaves nothing.
        const double left = (scale - 0.2) / 0.8;
        lengths.push_back(countsDown ? left : 1 - left);
    }
    return lengths;
}

double UsageBloomView::centreOpacity(double percentUsed, bool countsDown)
{
    // A clamped percentage of 25 gives a strength of 0.18, so the centre is 0.82 opaque counting
    // down and 0.46 counting up. At 100 counting down, and at 0 counting up, it stays visible at
    // 0.28.
    const double strength = 0.72 * UsageWindow::clampedPercent(percentUsed) / 100;
    return countsDown ? 1 - strength : 0.28 + strength;
}

void UsageBloomView::paint(QPainter& painter, const QRectF& rect) const
{
    const double side = std::min(rect.width(), rect.height());
    const QRectF square(rect.topLeft(), QSizeF(side, side));
    // Paired with restore below, so the hint, opacity, brush and pen set here do not reach the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setOpacity(backdropOpacity);
    FlowerView(m_bloom, false, std::nullopt).paint(painter, square);
    painter.setOpacity(1);

    const int n = m_bloom.kind.vanels();
    const std::vector<double> lengths = vanelLengths(m_percentUsed, n, m_countsDown);
    for (int ring = 0; ring < m_bloom.kind.rings(); ++ring) {
        const FlowerShape shape(m_bloom.kind, ring, false, std::nullopt, false);
        for (int i = 0; i < n; ++i) {
            // A vanel with no share is skipped, leaving just the backdrop in its place. The index
            // runs to the vanel count, so vanelLengths must return at least that many entries.
            if (lengths[size_t(i)] <= 0)
                continue;
            FlowerView::paintShadedVanels(painter, shape.vanel(i, lengths[size_t(i)], square), square,
                                          [&](double shade) {
                                              return FlowerView::vanelColor(m_bloom, false, ring, shade);
                                          });
        }
    }

    painter.setOpacity(centreOpacity(m_percentUsed, m_countsDown));
    FlowerView::paintCentre(painter, m_bloom, square);
    painter.setOpacity(1);
    paintDot(painter, square);
    painter.restore();
}

QImage UsageBloomView::image(int points, int scale) const
{
    QImage picture(points * scale, points * scale, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    // Lets paint work in points: 20 points at scale 2 make 40 by 40 pixels, while the drawing
    // rectangle stays 20 by 20. It has to be set before the painter opens on the picture.
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(0, 0, points, points));
    return picture;
}

void UsageBloomView::paintDot(QPainter& painter, const QRectF& square) const
{
    const auto colour = color(m_dot);
    if (!colour)
        return;
    const double side = square.width();
    // For a side of 100 the centre lies at 81 and the radius is 19, so the ellipse just reaches
    // the square's right and bottom edges.
    const QPointF centre = square.topLeft() + QPointF(side * 0.81, side * 0.81);
    const double radius = side * 0.19;
    painter.setBrush(*colour);
    QPen rim(Qt::white, side * 0.05, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    rim.setMiterLimit(10);
    painter.setPen(rim);
    painter.drawEllipse(centre, radius, radius);
}

void UsageBloomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}
