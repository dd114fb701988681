/*
 * Draws a shadow by filling the outline into an alpha mask, blurring the mask and colouring the
 * result. paint() works in device pixels from the mask to the finished image, then places that
 * image in the painter's own units. The blur is three box passes, each along rows and then
 * columns, with radii from boxRadii().
 */
#include "OrvalinUI/SoftShadow.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Three box blurs in a row come within a few percent of a Gaussian.
std::array<int, 3> boxRadii(double deviation)
{
    // Finds the odd box widths on either side of the ideal one and how many passes take the
    // narrower. For a deviation of 2 the ideal is 4.12, the widths are 3 and 5, lowerCount is 1.5
    // and rounds to 2, so the radii are 1, 1 and 2. A deviation of 0 gives three zeros, which
    // boxBlur() skips.
    const double ideal = std::sqrt(12.0 * deviation * deviation / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double lowerCount = (12 * deviation * deviation - 3.0 * lower * lower - 12.0 * lower - 9) /
                              (-4.0 * lower - 4);
    std::array<int, 3> radii{};
    for (int pass = 0; pass < 3; ++pass)
        radii[size_t(pass)] = ((pass < std::lround(lowerCount)) ? lower : upper) / 2;
    return radii;
}

// One box blur along rows (stride 1) or columns (stride width) of an alpha plane.
void boxBlur(std::vector<float>& plane, int width, int height, int radius, bool alongRows)
{
    if (radius <= 0)
        return;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> line(static_cast<size_t>(length));
    const float span = float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        const int start = alongRows ? l * width : l;
        // The line is copied first because the plane is overwritten while later sums still need
        // the old values.
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = plane[size_t(start + i * step)];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0.0f;
        // The sum slides: after each write it drops the value leaving the window and adds the one
        // entering, so the cost does not grow with the radius. Values beyond the ends count as 0.
        for (int i = 0; i < length; ++i) {
            plane[size_t(start + i * step)] = sum / span;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= line[size_t(leaving)];
            if (entering < length)
                sum += line[size_t(entering)];
        }
    }
}

} // namespace

void SoftShadow::paint(QPainter& painter, const QPainterPath& outline) const
{
    if (outline.isEmpty() || colour.alpha() == 0)
        return;
    const double deviation = radius / 2;
    // Room for the blur to fade out: a radius of 10 gives a deviation of 5 and a margin of 16.
    const double margin = std::ceil(deviation * 3) + 1;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QRectF area = outline.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QSize pixels = (area.size() * ratio).toSize().expandedTo(QSize(1, 1));

    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The block ends this painter before the mask's pixels are read.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(ratio, ratio);
        maskPainter.translate(-area.topLeft());
        maskPainter.fillPath(outline, Qt::black);
    }

    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<float> plane(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // Image rows may be padded, so each is fetched by scanline; the plane is packed.
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            plane[size_t(y * width + x)] = row[x] / 255.0f;
    }
    for (const int box : boxRadii(deviation * ratio)) {
        boxBlur(plane, width, height, box, true);
        boxBlur(plane, width, height, box, false);
    }

    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    const float alpha = float(colour.alphaF());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The format is premultiplied, so the colour is scaled too: red 200 at 0.5 is stored
            // as 100 with alpha 128.
            const float a = std::clamp(plane[size_t(y * width + x)] * alpha, 0.0f, 1.0f);
            row[x] = qRgba(int(colour.red() * a + 0.5f), int(colour.green() * a + 0.5f),
                           int(colour.blue() * a + 0.5f), int(a * 255 + 0.5f));
        }
    }
    // Without the ratio the image would be drawn too large on a scaled screen.
    shadow.setDevicePixelRatio(ratio);
    painter.drawImage(area.topLeft() + offset, shadow);
}
