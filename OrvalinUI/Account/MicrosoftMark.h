#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <array>

class QPainter;

// The Microsoft sign-in mark: four coloured squares in a two by two grid,
// centred in the size given.
class MicrosoftMark {
public:
    static constexpr double gap = 1.5;

    struct Cell {
        QRectF rect;
        QColor colour;
    };

    // Top left, top right, bottom left, bottom right.
    static std::array<Cell, 4> cells(QSizeF size);
    static void paint(QPainter& painter, QSizeF size);
};
