#pragma once

#include "OrvalinUI/Text/ScaledFont.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// A plain-text label whose font follows the app's text size.
class ScaledLabel {
public:
    ScaledLabel() = delete;

    // The colour is the label's text colour; invalid keeps the palette's.
    static QLabel* make(const QString& text, const ScaledFont::Style& style, QWidget* parent,
                        const QColor& colour = QColor());
};
