/*
 * Draws and measures a push button wholly by itself, without the style's frame. One capsule path
 * serves both painting and hit testing, so the clickable area matches the filled shape. The font
 * set in the constructor is the one sizeHint() measures and paintEvent() draws with.
 */
#include "OrvalinUI/Widgets/CapsuleButton.h"

#include "OrvalinGlance/Style/GlanceStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
QPainterPath capsule(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    return path;
}
} // namespace

CapsuleButton::CapsuleButton(const QString& text, Look look, const QColor& colour, QWidget* parent)
    : QPushButton(text, parent)
    , m_look(look)
    , m_colour(colour)
{
    setFont(GlanceStyle::font(textPointSize, QFont::DemiBold));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // Fixed both ways, so a layout keeps the button at its size hint instead of stretching the
    // capsule.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CapsuleButton::sizeHint() const
{
    // Rounded up, so a fraction of a point never cuts the text. A text 40.3 wide gives 40.3 + 32,
    // so 73.
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * horizontalPadding)),
            int(std::ceil(metrics.height() + 2 * verticalPadding))};
}

bool CapsuleButton::hitButton(const QPoint& pos) const
{
    // Presses in the corners outside the round ends don't count.
    return capsule(QRectF(rect())).contains(QPointF(pos));
}

void CapsuleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    QColor colour = m_colour;
    // Darkens the fill, or the outline and its text, while the button is held down.
    if (isDown())
        colour = colour.darker(115);
    if (m_look == Look::filled) {
        painter.fillPath(capsule(bounds), colour);
    } else {
        // The outline is drawn inside the capsule's edge.
        painter.setPen(QPen(colour, 1));
        painter.drawPath(capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
    }
    painter.setPen(m_look == Look::filled ? QColor(Qt::white) : colour);
    painter.setFont(font());
    painter.drawText(bounds, Qt::AlignCenter, text());
}
