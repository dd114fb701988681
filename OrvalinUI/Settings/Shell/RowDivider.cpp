/*
 * Draws a one-pixel-high line that stretches across its layout in the palette's text colour at 15%
 * opacity, read afresh at each paint.
 */
#include "OrvalinUI/Settings/Shell/RowDivider.h"

#include <QPainter>

RowDivider::RowDivider(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RowDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.15);
    painter.fillRect(rect(), line);
}
