/*
 * Creates the label with its text and colour, then lets ScaledFont set the font and keep it
 * scaled.
 */
#include "OrvalinUI/Text/ScaledLabel.h"

#include "OrvalinGlance/Style/GlanceStyle.h"

#include <QLabel>

QLabel* ScaledLabel::make(const QString& text, const ScaledFont::Style& style, QWidget* parent, const QColor& colour)
{
    QLabel* label = GlanceStyle::label(text, style.size, style.weight, parent, colour);
    ScaledFont::apply(*label, style);
    return label;
}
