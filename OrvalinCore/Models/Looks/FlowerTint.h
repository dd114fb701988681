#pragma once

#include "OrvalinCore/Support/JsonCodec.h"

#include <QString>

#include <optional>
#include <vector>

// One of the eight flower colours, with the contrast arithmetic that keeps a
// label drawn in the tint readable on a light or dark background.
class FlowerTint {
public:
    enum Case { graphite, yellow, red, blue, green, purple, pink, orange };

    // Red, green and blue, each 0 to 1.
    struct Components {
        double red = 0;
        double green = 0;
        double blue = 0;
        bool operator==(const Components&) const = default;
    };

    constexpr FlowerTint(Case value = graphite) : m_case(value) {}
    constexpr operator Case() const { return m_case; }

    // Exact match of the raw value, else nothing.
    static std::optional<FlowerTint> fromRawValue(QStringView raw);
    static std::vector<FlowerTint> allCases();

    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString displayName() const;

    Components components() const;
    // The colour of a centre drawn in the tint's own tone.
    Components centreComponents() const;

    // WCAG relative luminance of a colour.
    static double luminance(double red, double green, double blue);
    // Contrast ratio of two luminances, in either order.
    static double contrast(double first, double second);

    // The luminance of the tint darkened (factor below 1) or lightened toward
    // white (factor above 1; 2 is white).
    double luminance(double shadedFactor) const;
    // The shade factor that makes the tint readable on a background of the
    // given luminance.
    double readableShadeFactor(double onLuminance) const;

private:
    Case m_case;
};

size_t qHash(FlowerTint tint, size_t seed = 0);

// A text naming no tint reads as the first tint; any other JSON type fails.
template <>
struct JsonCodec<FlowerTint> {
    static bool read(const JsonElement& e, FlowerTint& out);
    static void write(JsonWriter& w, FlowerTint v) { w.value(v.rawValue()); }
};
