#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

// A plain apple silhouette with a bite and a leaf, in one colour like text,
// standing in for the system's apple symbol, which this desktop lacks.
class AppleMark {
public:
    // The silhouette in the top-left square of the size given.
    static QPainterPath shape(QSizeF size);
    static void paint(QPainter& painter, QSizeF size, const QColor& colour);
};
