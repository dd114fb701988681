/*
 * Scales the application font from 96-dpi units, so 10 becomes 7.5 points.
 */
#include "OrvalinGlance/GlanceFont.h"

#include <QApplication>

QFont GlanceFont::system(double points, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points * 72.0 / 96.0);
    font.setWeight(weight);
    return font;
}

QFont GlanceFont::caption()
{
    return system(10);
}
