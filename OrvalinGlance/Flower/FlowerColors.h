#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/FlowerTint.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinGlance/Style/ColorScheme.h"

#include <QColor>

// The flower's colours: its tints plain, shaded and at the centre, and the
// colour of vanel names on the ring. All sRGB, all pure functions.
class FlowerColors {
public:
    FlowerColors() = delete;

    // The luminance taken for the ring's glass in the light and dark appearance.
    static constexpr double lightGlass = 0.8;
    static constexpr double darkGlass = 0.03;

    static QColor color(FlowerTint tint);
    static QColor centreColor(FlowerTint tint);
    // The tint mixed towards white by a factor above 1 (2 is white) or darkened
    // below it (0 is black). Callers keep the factor within 0...2.
    static QColor shade(FlowerTint tint, double factor);
    // Every tint but yellow: white text reads on it.
    static bool isDark(FlowerTint tint);

    // The centre disc's colour: the kind's own tone, or the tint's centre colour.
    static QColor centreColor(const Bloom& bloom);

    // The colour of vanel names on the ring.
    static QColor labelColor(const RingStyle& style, const Bloom& bloom, ColorScheme scheme);
    // The app's orange accent: highlights and marks.
    static QColor vanelOrange();
    // The system's primary text colour in an appearance.
    static QColor primaryLabel(ColorScheme scheme);
    // The colour at this opacity (0...1).
    static QColor withAlpha(QColor colour, double alpha);
};
