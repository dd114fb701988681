/*
 * Derives the flower's drawing colours from a tint, a bloom and a ring style. Shading works
 * channel by channel, and the label colour builds on it: it picks a fixed colour, one by the
 * tint's darkness, or the tint shaded until it reads on its background.
 */
#include "OrvalinGlance/Flower/FlowerColors.h"

namespace {

QColor opaque(const FlowerTint::Components& c)
{
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue));
}

double shadedChannel(double c, double factor)
{
    // Both branches give c at factor 1, so shading has no jump there. A channel of 0.4 becomes 0.7
    // at factor 1.5 and 0.2 at factor 0.5.
    return factor >= 1 ? c + (factor - 1) * (1 - c) : c * factor;
}

constexpr double darkBelow = 0.62;

} // namespace

QColor FlowerColors::color(FlowerTint tint)
{
    return opaque(tint.components());
}

QColor FlowerColors::centreColor(FlowerTint tint)
{
    return opaque(tint.centreComponents());
}

QColor FlowerColors::shade(FlowerTint tint, double factor)
{
    const FlowerTint::Components c = tint.components();
    return opaque({shadedChannel(c.red, factor), shadedChannel(c.green, factor),
                   shadedChannel(c.blue, factor)});
}

bool FlowerColors::isDark(FlowerTint tint)
{
    const FlowerTint::Components c = tint.components();
    // Weighted brightness of the channels as stored; the weights add up to 1, so white gives 1 and
    // counts as light.
    return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue < darkBelow;
}

QColor FlowerColors::centreColor(const Bloom& bloom)
{
    switch (bloom.kind.centreTone()) {
    case FlowerKind::CentreTone::yellow: return opaque({1.0, 0.82, 0.28});
    case FlowerKind::CentreTone::dark: return opaque({0.16, 0.12, 0.2});
    // Leaves the switch for the tint's own centre colour below.
    case FlowerKind::CentreTone::tint: break;
    }
    return centreColor(bloom.tint);
}

QColor FlowerColors::vanelOrange()
{
    return QColor::fromRgbF(0.76f, 0.38f, 0.10f, 1.0f);
}

QColor FlowerColors::primaryLabel(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor FlowerColors::labelColor(const RingStyle& style, const Bloom& bloom, ColorScheme scheme)
{
    const bool coloured = style.fill == RingStyle::Fill::color;
    switch (style.label) {
    case RingStyle::Label::white: return Qt::white;
    case RingStyle::Label::black: return Qt::black;
    case RingStyle::Label::automatic:
        if (!coloured)
            return primaryLabel(scheme);
        return isDark(bloom.tint) ? QColor(Qt::white) : QColor(Qt::black);
    case RingStyle::Label::flower: {
        // On a coloured ring the label stands on the unshaded tint; otherwise the appearance's
        // glass constant stands in for the background.
        const double background = coloured ? bloom.tint.luminance(1.0)
                                  : scheme == ColorScheme::dark ? darkGlass
                                                                : lightGlass;
        return shade(bloom.tint, bloom.tint.readableShadeFactor(background));
    }
    }
    return primaryLabel(scheme);
}

QColor FlowerColors::withAlpha(QColor colour, double alpha)
{
    // Works on a copy, so the caller's colour keeps its opacity.
    colour.setAlphaF(float(alpha));
    return colour;
}
