#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// Offscreen renders of views for tests, and the PNG files that let a person look
// at what the code draws (written under the build folder's tests/renders).
namespace ViewRender {

// The widget laid out at the given size and drawn onto a transparent image.
QImage widget(QWidget& view, QSize size);
// Whatever the function paints onto a transparent image of the given size,
// with antialiasing on.
QImage painting(QSize size, const std::function<void(QPainter&)>& paint);
// Writes the image as <name>.png into the render folder; returns its path, or
// an empty text when it could not be written.
QString savePng(const QImage& image, const QString& name);

// Pixels whose alpha is above the threshold.
int coveredPixels(const QImage& image, int alphaAbove = 0);
// Pixels inside the rectangle whose alpha is above the threshold.
int coveredPixels(const QImage& image, const QRect& area, int alphaAbove = 0);
// The smallest rectangle holding every pixel whose alpha is above the threshold.
QRect coveredBounds(const QImage& image, int alphaAbove = 0);

} // namespace ViewRender
