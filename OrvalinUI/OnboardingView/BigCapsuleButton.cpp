/*
 * Draws a push button as a filled capsule and accepts clicks only inside that shape. Painting, the
 * focus ring and hit testing share bigCapsule, so a change to the outline reaches all three.
 */
#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath bigCapsule(const QRectF& rect)
{
    QPainterPath shape;
    const double radius = rect.height() / 2;
    shape.addRoundedRect(rect, radius, radius);
    return shape;
}

} // namespace

BigCapsuleButton::BigCapsuleButton(QWidget* parent)
    : QPushButton(parent)
{
    ScaledFont::apply(*this, {15.5, QFont::DemiBold});
    // The layout may stretch the width, while the height stays at the one from sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

double BigCapsuleButton::opacity() const
{
    // Disabled is tested first, so it wins over pressed.
    if (!isEnabled())
        return disabledOpacity;
    return isDown() ? pressedOpacity : 1.0;
}

QSize BigCapsuleButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * verticalPadding, metrics.height() + 2 * verticalPadding};
}

QSize BigCapsuleButton::minimumSizeHint() const
{
    return sizeHint();
}

bool BigCapsuleButton::hitButton(const QPoint& pos) const
{
    // On a button of 200×40 the point (1, 1) lies about 27 from the corner's centre at (20, 20),
    // beyond the radius of 20, so it does not count as a hit.
    return bigCapsule(QRectF(rect())).contains(QPointF(pos));
}

void BigCapsuleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    painter.fillPath(bigCapsule(QRectF(rect())), FlowerColors::vanelOrange());
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by 3 on each side, the ring of a 40 high button has a radius of 17 and runs
        // parallel to the outer edge.
        painter.drawPath(bigCapsule(QRectF(rect()).adjusted(3, 3, -3, -3)));
    }
}
