/*
 * Paints a rounded surface from one stored look: shadow first, then fill, then outline on top. The
 * shape comes from shapeRect, which gives up the shadow's room when the look has one.
 */
#include "OrvalinUI/OnboardingView/OnboardingCard.h"

#include "OrvalinUI/Ring/SoftShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

OnboardingCard::OnboardingCard(const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_look.shadow)
        setContentsMargins(shadowRoom());
}

QMargins OnboardingCard::shadowRoom()
{
    return {7, 6, 7, 12};
}

QRectF OnboardingCard::shapeRect() const
{
    const QRectF bounds = QRectF(rect());
    if (!m_look.shadow)
        return bounds;
    const QMargins room = shadowRoom();
    // With a shadow, a 200 by 100 card draws a shape of 186 by 82.
    return bounds.adjusted(room.left(), room.top(), -room.right(), -room.bottom());
}

void OnboardingCard::setLook(const Look& look)
{
    m_look = look;
    update();
}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = shapeRect();
    // The capsule value is a marker, not a length: a shape 40 high then gets a radius of 20.
    const double radius = m_look.radius == capsule ? bounds.height() / 2 : m_look.radius;
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    if (m_look.shadow)
        SoftShadow(QColor(0, 0, 0, 31), 8, QPointF(0, 3)).paint(painter, shape);
    painter.fillPath(shape, m_look.fill);
    if (m_look.outlineWidth > 0) {
        // A pen is centred on its path, so the path moves in by half the width. A 2 wide outline
        // at radius 10 is drawn 1 in at radius 9, which keeps its outer edge on the shape's.
        const double inset = m_look.outlineWidth / 2;
        const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
        const double innerRadius = std::max(0.0, radius - inset);
        painter.setPen(QPen(m_look.outline, m_look.outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(inner, innerRadius, innerRadius);
    }
}
