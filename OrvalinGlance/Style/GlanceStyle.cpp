/*
 * Supplies fonts and colours derived from the application font and the widget's palette, plus
 * ready-made labels. Sizes are in pixels throughout; one font maker rounds them, the other
 * converts them to points to keep the fraction.
 */
#include "OrvalinGlance/Style/GlanceStyle.h"


#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include <cmath>

double GlanceStyle::menuTextSize()
{
    // Measured at the first call and kept, so a later change of the menu font is not seen.
    static const double size = QFontInfo(QApplication::font("QMenu")).pixelSize();
    return size;
}

QFont GlanceStyle::font(double size, QFont::Weight weight)
{
    QFont result = QApplication::font();
    result.setPixelSize(std::max(1, int(std::lround(size))));
    result.setWeight(weight);
    return result;
}

QFont GlanceStyle::exactFont(double size, QFont::Weight weight)
{
    // Pixel sizes are whole numbers; a point size at the screen's logical
    // resolution keeps the fraction.
    QFont result = QApplication::font();
    // At 96 dots per inch, 15.5 pixels become 11.625 points. The floor of 0.1 keeps the point size
    // above zero.
    result.setPointSizeF(std::max(0.1, size) * 72.0 / exactFontResolution());
    result.setWeight(weight);
    return result;
}

double GlanceStyle::exactFontResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QColor GlanceStyle::primary(const QWidget& widget, double opacity)
{
    QColor colour = widget.palette().color(QPalette::WindowText);
    // Multiplied, so a text colour that is already translucent stays proportionally so.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

QColor GlanceStyle::grey()
{
    return QColor(142, 142, 147);
}

void GlanceStyle::setTextColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour.isValid() ? colour : GlanceStyle::primary(label));
    label.setPalette(palette);
}

QLabel* GlanceStyle::label(const QString& text, double size, QFont::Weight weight, QWidget* parent,
                           const QColor& colour)
{
    auto* result = new QLabel(text, parent);
    // Names, status lines and devices come from outside: never markup.
    result->setTextFormat(Qt::PlainText);
    result->setFont(font(size, weight));
    // Without a colour the palette is left untouched and the label keeps following its inherited
    // one.
    if (colour.isValid())
        setTextColour(*result, colour);
    return result;
}
