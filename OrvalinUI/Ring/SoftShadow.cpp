/*
 * Paints a blurred, tinted shadow beneath a path or an image. Both paint overloads hand paintCast
 * a function that draws the caster; it maps the bounds to device pixels, has cast rasterise, blur
 * and tint the caster's alpha, then draws the result shifted by the offset. paintTurned instead
 * keeps one upright shadow in the shared UprightShadows and rotates that image for each angle,
 * falling back to paint when the painter itself turns, flips or stretches. The offset is added at
 * drawing time, so a cast image never contains it.
 */
#include "OrvalinUI/Ring/SoftShadow.h"

#include "OrvalinUI/Ring/UprightShadows.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

namespace {

// One pass of a running-sum box blur along rows or columns of an 8-bit image.
void boxBlur(QImage& image, int half, bool rows)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    std::vector<int> source(static_cast<size_t>(length));
    // The window is 2 * half + 1 pixels, centred on the one being written.
    const int window = 2 * half + 1;
    // A division per pixel took most of a large ring's frame. A sum is at
    // most 255 times the window: below a window of 4,096, the multiply gives
    // the quotient exactly.
    const bool multiplies = window < 4096;
    // The added 1 keeps exact multiples from falling one short: for a window of 5 and a sum of
    // 1,275, 858,993,460 gives 255, while 858,993,459 would give 254.
    const std::uint64_t reciprocal = (std::uint64_t(1) << 32) / std::uint64_t(window) + 1;
    const auto average = [multiplies, reciprocal, window](int sum) {
        return multiplies ? uchar((std::uint64_t(sum) * reciprocal) >> 32) : uchar(sum / window);
    };
    // Addressed once: a shadow is blurred at every frame of the ring.
    uchar* const bits = image.bits();
    // Rows may be padded, so the step from one to the next is bytesPerLine, not the width.
    const qsizetype stride = image.bytesPerLine();
    const qsizetype lineStep = rows ? stride : 1;
    const qsizetype pixelStep = rows ? 1 : stride;
    for (int line = 0; line < lines; ++line) {
        uchar* const start = bits + line * lineStep;
        auto at = [start, pixelStep](int i) -> uchar& { return start[i * pixelStep]; };
        int first = length;
        int last = -1;
        for (int i = 0; i < length; ++i) {
            // The line is copied first, because the loop below overwrites pixels that later
            // windows still have to subtract.
            source[size_t(i)] = at(i);
            if (source[size_t(i)]) {
                if (last < 0)
                    first = i;
                last = i;
            }
        }
        // A slanted petal fills little of its box: beyond the blur's reach
        // from what a line holds, the line stays clear.
        if (last < 0)
            continue;
        // With a length of 10, half 2 and a single 255 at pixel 5, from is 3 and to is 8: pixels 3
        // to 7 each become 255 / 5 = 51.
        const int from = std::max(0, first - half);
        const int to = std::min(length, last + half + 1);
        int sum = 0;
        // The first window is summed in full; pixels outside the image count as clear.
        for (int i = from - half; i <= from + half; ++i)
            sum += (i >= 0 && i < length) ? source[size_t(i)] : 0;
        for (int i = from; i < to; ++i) {
            at(i) = average(sum);
            const int leaving = i - half;
            const int entering = i + half + 1;
            // Sliding the window by one adds the pixel that enters and takes off the one that
            // leaves, so the cost does not grow with the radius.
            sum += (entering < length ? source[size_t(entering)] : 0) - (leaving >= 0 ? source[size_t(leaving)] : 0);
        }
    }
}

} // namespace

SoftShadow::SoftShadow(const QColor& colour, double radius, const QPointF& offset)
    : m_colour(colour)
    , m_radius(radius)
    , m_offset(offset)
{
}

double SoftShadow::reach() const
{
    // The larger offset counts on every side: radius 4 with offset (0, 2) gives 6 + 2 = 8.
    return std::ceil(m_radius + std::max(std::abs(m_offset.x()), std::abs(m_offset.y()))) + 2;
}

void SoftShadow::paint(QPainter& painter, const QPainterPath& shape) const
{
    if (shape.isEmpty())
        return;
    // Black serves for any shadow colour, as the mask keeps alpha only.
    paintCast(painter, shape.boundingRect(), [&shape](QPainter& mask) { mask.fillPath(shape, Qt::black); });
}

void SoftShadow::paint(QPainter& painter, const QImage& silhouette, const QRectF& target) const
{
    if (silhouette.isNull())
        return;
    paintCast(painter, target, [&](QPainter& mask) {
        mask.setRenderHint(QPainter::SmoothPixmapTransform);
        mask.drawImage(target, silhouette);
    });
}

QPointF SoftShadow::deviceOffset(const QTransform& toDevice) const
{
    // Subtracting the mapped origin cancels the translation: at scale 2 and moved by (100, 50), an
    // offset of (0, 3) gives (100, 56) - (100, 50) = (0, 6).
    return toDevice.map(m_offset) - toDevice.map(QPointF());
}

QImage SoftShadow::cast(const QRectF& bounds, double scale, const std::function<void(QPainter&)>& draw,
                        QRect& area) const
{
    const int spread = int(std::ceil(m_radius * std::max(scale, 0.01))) + 2;
    // Set even when a null image is returned; the bounds grow outwards to whole pixels before the
    // margin is added.
    area = bounds.toAlignedRect().adjusted(-spread, -spread, spread, spread);
    if (area.isEmpty())
        return {};

    QImage mask(area.size(), QImage::Format_Alpha8);
    // A new QImage holds uninitialised memory, which would otherwise show up in the blur.
    mask.fill(0);
    {
        // The scope ends this painter before boxBlur writes to the pixels directly.
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(-area.topLeft());
        draw(maskPainter);
    }
    // Three box passes come close to a Gaussian whose deviation is half the radius.
    const double sigma = m_radius * scale / 2;
    // Radius 4 at scale 1 gives sigma 2, box sqrt(17) or about 4.12, and half 2, a window of 5. A
    // half of 0 skips the blur.
    const double box = std::sqrt(12 * sigma * sigma / 3 + 1);
    const int half = std::max(0, int(std::lround((box - 1) / 2)));
    for (int pass = 0; pass < 3 && half > 0; ++pass) {
        boxBlur(mask, half, true);
        boxBlur(mask, half, false);
    }

    QImage tinted(area.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(m_colour);
    {
        QPainter tint(&tinted);
        // Multiplies the flat colour by the mask's alpha: a colour at 0.22 under a half-covered
        // pixel ends at 0.11.
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, mask);
    }
    return tinted;
}

void SoftShadow::paintCast(QPainter& painter, const QRectF& bounds,
                           const std::function<void(QPainter&)>& draw) const
{
    if (bounds.isEmpty() || m_colour.alpha() == 0)
        return;
    // Drawn at device resolution so that it stays soft when the painter scales.
    const QTransform toDevice = painter.worldTransform();
    // The square root of the area's growth, so one blur width serves uneven scaling too: 2 by 8
    // counts as 4.
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    QRect area;
    const QImage shadow = cast(toDevice.mapRect(bounds), scale, [&](QPainter& mask) {
        // Combined with cast's own translation: the caster is mapped to device pixels first, then
        // moved into the mask.
        mask.setTransform(toDevice, true);
        draw(mask);
    }, area);
    if (shadow.isNull())
        return;
    painter.save();
    // The image is already in device pixels; the painter's transform would apply a second time.
    painter.resetTransform();
    painter.drawImage(QPointF(area.topLeft()) + deviceOffset(toDevice), shadow);
    painter.restore();
}

void SoftShadow::paintTurned(QPainter& painter, const QPainterPath& upright, const QPointF& pivot,
                             double radians) const
{
    if (upright.isEmpty() || m_colour.alpha() == 0)
        return;
    const QTransform toDevice = painter.worldTransform();
    const double scale = toDevice.m11();
    // Only a painter that neither turns, flips nor stretches turns the
    // shadow as it turns the shape.
    if (toDevice.type() > QTransform::TxScale || scale <= 0 || scale != toDevice.m22()) {
        QTransform turn;
        turn.translate(pivot.x(), pivot.y());
        turn.rotateRadians(radians);
        turn.translate(-pivot.x(), -pivot.y());
        paint(painter, turn.map(upright));
        return;
    }
    // Taken about the pivot, so equal shapes at different places in the ring share one key.
    const QPainterPath shape = QTransform::fromScale(scale, scale).map(upright.translated(-pivot));
    const UprightShadows::Key key{shape, m_colour.rgba(), m_radius, scale};
    std::optional<UprightShadows::Shadow> shadow = UprightShadows::shared().find(key);
    if (!shadow) {
        shadow.emplace();
        shadow->image = cast(shape.boundingRect(), scale, [&shape](QPainter& mask) { mask.fillPath(shape, Qt::black); },
                             shadow->area);
        UprightShadows::shared().keep(key, *shadow);
    }
    if (shadow->image.isNull())
        return;
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Translated before rotating, so the offset keeps its direction whatever the angle; only the
    // image turns about the pivot.
    painter.translate(toDevice.map(pivot) + deviceOffset(toDevice));
    painter.rotate(qRadiansToDegrees(radians));
    painter.drawImage(shadow->area.topLeft(), shadow->image);
    painter.restore();
}
