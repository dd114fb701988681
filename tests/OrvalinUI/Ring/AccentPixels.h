/*
 * Counts the pixels of a picture that come close to the accent colour, so that a test can tell
 * whether something orange was drawn and how much.
 */
#pragma once

#include "OrvalinGlance/Flower/FlowerColors.h"

#include <QImage>

#include <cstdlib>

// Opaque pixels close to the app's orange accent.
inline int accentPixels(const QImage& image)
{
    const QColor orange = FlowerColors::vanelOrange();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            // Soft edges, at an alpha of 200 or less, are not counted.
            if (pixel.alpha() > 200 && std::abs(pixel.red() - orange.red()) < 40
                && std::abs(pixel.green() - orange.green()) < 40 && std::abs(pixel.blue() - orange.blue()) < 40)
                ++count;
        }
    }
    return count;
}
