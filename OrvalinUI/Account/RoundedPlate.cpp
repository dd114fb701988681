/*
 * Paints the plate by calling the fill with the widget's current palette, and offers ready-made
 * colours as static functions of a palette that such a fill can call.
 */
#include "OrvalinUI/Account/RoundedPlate.h"

#include <QPainter>
#include <QPainterPath>

RoundedPlate::RoundedPlate(double cornerRadius, Fill fill, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_fill(std::move(fill))
{
}

bool RoundedPlate::isDark(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so this splits it in the middle, going by the window
    // background alone.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor RoundedPlate::quaternaryFill(const QPalette& palette, double opacity)
{
    // A grey that reads on both appearances, stronger on dark ones.
    QColor grey(118, 118, 128);
    // At an opacity of 0.5 the alpha is 0.09 on a dark palette and 0.04 on a light one.
    grey.setAlphaF(float((isDark(palette) ? 0.18 : 0.08) * opacity));
    return grey;
}

QColor RoundedPlate::accent(const QPalette& palette, double opacity)
{
    QColor colour = palette.color(QPalette::Highlight);
    colour.setAlphaF(float(opacity));
    return colour;
}

void RoundedPlate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.fillPath(plate, fillColour());
}
