#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QWidget;

// Puts a window in the middle of the primary screen's usable area (without the
// panels), on whole points, and never lets its bottom edge fall below that
// area: a window taller than the area then reaches above it instead.
namespace WindowCentring {

// The top-left corner of a window of the given size, in the desktop's
// coordinates (y downwards).
QPointF centredOrigin(const QRectF& available, const QSizeF& window);

// Moves the window, frame included, and never resizes it; leaves it where it
// is when there is no screen.
void centreOnScreen(QWidget& window);

// Shows the window in front and active; a hidden one is centred first, one
// already on screen stays where the user put it.
void bringForward(QWidget& window);

} // namespace WindowCentring
