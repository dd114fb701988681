/*
 * Fills the widget with a rounded shape in a palette colour read at each paint, so a changed
 * palette shows at the next repaint.
 */
#include "OrvalinUI/Settings/Shell/FilledPanel.h"

#include <QPainter>
#include <QPainterPath>

FilledPanel::FilledPanel(Fill fill, double radius, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_radius(radius)
{
}

void FilledPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = palette().color(m_fill == Fill::faint ? QPalette::WindowText : QPalette::Window);
    // Only the faint fill is thinned, to 6 percent; the window fill keeps the palette's own alpha.
    if (m_fill == Fill::faint)
        colour.setAlphaF(0.06);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(shape, colour);
}
