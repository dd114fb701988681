/*
 * Paints a number centred on a faint disc of the same colour.
 */
#include "OrvalinGlance/Usage/NumberBubble.h"

#include "OrvalinGlance/Style/GlanceStyle.h"

#include <QPainter>

NumberBubble::NumberBubble(QString number, QColor color, QWidget* parent)
    : QWidget(parent)
    , m_number(std::move(number))
    , m_color(std::move(color))
{
    setFixedSize(diameter, diameter);
    // The number is painted, not held in a label, so screen readers need it as the accessible
    // name.
    setAccessibleName(m_number);
}

void NumberBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    // Only the copy is faded; m_color keeps its strength for the number.
    fill.setAlphaF(0.13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(rect()));
    painter.setFont(GlanceStyle::font(13, QFont::DemiBold));
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, m_number);
}
