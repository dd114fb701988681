/*
 * Paints an antialiased rounded rectangle behind a column of content, working the colour out from
 * the widget at each paint rather than storing it.
 */
#include "OrvalinUI/Widgets/RoundedFill.h"

#include "OrvalinGlance/Style/GlanceStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

RoundedFill::RoundedFill(double radius, double opacity, int inset, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_opacity(opacity), m_content(new QVBoxLayout(this))
{
    m_content->setContentsMargins(inset, inset, inset, inset);
    m_content->setSpacing(0);
}

QColor RoundedFill::faintFill(const QWidget& view, double opacity)
{
    // An opacity of 0.5 asks for the primary colour at 0.05.
    return GlanceStyle::primary(view, 0.1 * opacity);
}

void RoundedFill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(shape, faintFill(*this, m_opacity));
}
