/*
 * Draws a usage percentage as a flower whose vanels shrink. The constructor clamps the percentage,
 * paintEvent() hands the widget's rectangle to paint(), and paint() gets a scale for each vanel
 * from AIUsage and fills the shapes from back to front: vanels with their ghosts, the centre, then
 * the trouble dot.
 */
#include "OrvalinGlance/Usage/AIFlowerView.h"

#include "OrvalinCore/AI/AIUsage.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerShape.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double ghostOpacity = 0.18;

// vanelSpan() and paint() both get their shape here, so the span measured is that of the vanels
// drawn.
FlowerShape boldFive(FlowerKind kind)
{
    return FlowerShape(kind, 0, false, AIFlowerView::vanelCount, true);
}

QPainterPath disc(QPointF centre, double diameter)
{
    QPainterPath path;
    path.addEllipse(centre, diameter / 2, diameter / 2);
    return path;
}

} // namespace

AIFlowerView::AIFlowerView(const UsageFlower& flower, double percentUsed, bool trouble, bool dimmed,
                           QWidget* parent)
    : QWidget(parent), m_flower(flower), m_percentUsed(clamped(percentUsed)), m_trouble(trouble),
      m_dimmed(dimmed)
{
}

double AIFlowerView::clamped(double percentUsed)
{
    // Written as a negation because comparing NaN gives false: NaN lands here and becomes 0, as -5
    // does, while 130 goes on to be cut to 100.
    if (!(percentUsed >= 0))
        return 0;
    return std::min(percentUsed, 100.0);
}

QColor AIFlowerView::grey()
{
    return QColor::fromRgbF(0.6f, 0.6f, 0.62f);
}

QColor AIFlowerView::greyCentre()
{
    return QColor::fromRgbF(0.43f, 0.43f, 0.45f);
}

QColor AIFlowerView::troubleDot()
{
    return QColor::fromRgbF(0.88f, 0.2f, 0.16f);
}

double AIFlowerView::vanelSpan(FlowerKind kind)
{
    const FlowerShape shape = boldFive(kind);
    return shape.step() * shape.fill();
}

void AIFlowerView::paint(QPainter& painter, const QRectF& rect) const
{
    const double side = std::min(rect.width(), rect.height());
    // A rectangle 40 wide and 20 high gives a side of 20 and a square from x 10 to 30.
    const QRectF square(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const bool greyed = m_trouble || m_dimmed;
    const QColor vanel = greyed ? grey() : FlowerColors::shade(m_flower.tint, 1.0);
    QColor ghost = vanel;
    ghost.setAlphaF(float(ghostOpacity));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const FlowerShape shape = boldFive(m_flower.kind);
    const std::vector<double> scales = AIUsage::vanelScales(m_percentUsed, vanelCount);
    for (int i = 0; i < vanelCount; ++i) {
        const double scale = scales[size_t(i)];
        // The ghost goes down first, at full size, so the shrunken vanel lies on it. A full vanel
        // would cover it.
        if (scale < 1)
            painter.fillPath(shape.vanel(i, 1, square), ghost);
        painter.fillPath(shape.vanel(i, scale, square), vanel);
    }
    painter.fillPath(disc(square.center(), 0.26 * side),
                     greyed ? greyCentre() : FlowerColors::shade(m_flower.tint, 0.6));
    if (m_trouble) {
        // With a side of 100 the dot is 36 across and centred at (82, 82), so it touches the right
        // and bottom edges without leaving the square.
        const double d = 0.36 * side;
        painter.fillPath(disc(square.bottomRight() - QPointF(d / 2, d / 2), d), troubleDot());
    }
    painter.restore();
}

void AIFlowerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}
