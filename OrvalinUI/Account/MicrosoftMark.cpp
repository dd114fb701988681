/*
 * Works out the four squares first and fills them afterwards, so the layout can be had without a
 * painter.
 */
#include "OrvalinUI/Account/MicrosoftMark.h"

#include <QPainter>

#include <algorithm>

std::array<MicrosoftMark::Cell, 4> MicrosoftMark::cells(QSizeF size)
{
    const double side = std::min(size.width(), size.height());
    // The gap is taken off once and the rest halved: 16 by 16 gives cells of 7.25, and the second
    // column and row start at 8.75.
    const double cell = (side - gap) / 2;
    const double left = (size.width() - side) / 2;
    const double top = (size.height() - side) / 2;
    const double right = left + cell + gap;
    const double bottom = top + cell + gap;
    return {{
        {QRectF(left, top, cell, cell), QColor::fromRgbF(0.95f, 0.31f, 0.13f)},
        {QRectF(right, top, cell, cell), QColor::fromRgbF(0.5f, 0.73f, 0.0f)},
        {QRectF(left, bottom, cell, cell), QColor::fromRgbF(0.0f, 0.64f, 0.94f)},
        {QRectF(right, bottom, cell, cell), QColor::fromRgbF(1.0f, 0.73f, 0.0f)},
    }};
}

void MicrosoftMark::paint(QPainter& painter, QSizeF size)
{
    for (const Cell& cell : cells(size))
        painter.fillRect(cell.rect, cell.colour);
}
