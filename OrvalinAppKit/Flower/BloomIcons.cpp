/*
 * Paints a flower into a transparent square image at renderScale pixels per point, or returns
 * nothing when the size rounds to no pixels or the image cannot be allocated.
 */
#include "OrvalinAppKit/Flower/BloomIcons.h"

#include "OrvalinGlance/Flower/FlowerView.h"

#include <QPainter>

#include <cmath>

std::optional<QImage> BloomIcons::render(const Bloom& bloom, double side, bool monochrome)
{
    const int pixels = static_cast<int>(std::lround(side * renderScale));
    if (!(side > 0) || pixels <= 0)
        return std::nullopt;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.scale(renderScale, renderScale);
        const FlowerView flower(bloom, monochrome);
        flower.paint(painter, QRectF(0, 0, side, side));
    }
    // Set only after painting: a painter opened on an image that already had the ratio would apply
    // it on top of the scale() above.
    image.setDevicePixelRatio(renderScale);
    return image;
}
