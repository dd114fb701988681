/*
 * Keeps each flower colour's raw text and channels in one constant table, and works out shades of
 * it that stay readable. To find a shade, readableShadeFactor() tries one factor after another:
 * each is applied to the channels, the result is turned into a luminance, and that is compared
 * with the background's. JSON reading and writing use the raw texts of the same table.
 */
#include "OrvalinCore/Models/Looks/FlowerTint.h"

#include <QCoreApplication>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct TintRow {
    FlowerTint::Case tint;
    const char* raw;
    FlowerTint::Components components;
};

// In the order of FlowerTint::Case, which is used as the index; a row out of place would swap
// colours and stored texts.
constexpr std::array<TintRow, 8> tintRows{{
    {FlowerTint::graphite, "graphite", {0.28, 0.28, 0.31}},
    {FlowerTint::yellow, "yellow", {0.95, 0.72, 0.16}},
    {FlowerTint::red, "red", {0.85, 0.24, 0.24}},
    {FlowerTint::blue, "blue", {0.24, 0.5, 0.9}},
    {FlowerTint::green, "green", {0.24, 0.7, 0.42}},
    {FlowerTint::purple, "purple", {0.55, 0.36, 0.82}},
    {FlowerTint::pink, "pink", {0.93, 0.44, 0.66}},
    {FlowerTint::orange, "orange", {0.95, 0.52, 0.2}},
}};

const TintRow& tintRowOf(FlowerTint::Case tint)
{
    return tintRows[static_cast<size_t>(tint)];
}

double linearChannel(double c)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
    // about 0.214.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double shadedChannel(double c, double factor)
{
    // Below 1 the channel is scaled toward black; from 1 up it covers that share of the way to
    // white. A channel of 0.24 gives 0.12 at factor 0.5 and 0.62 at 1.5, and stays as it is at 1.
    return factor < 1 ? c * factor : c + (factor - 1) * (1 - c);
}

constexpr double readableContrast = 4.5;
// Near this luminance both white and black text pass: white gives 1.05 / 0.23, about 4.57, and
// black 0.23 / 0.05, or 4.6. Moving the limit far either way would leave backgrounds on which the
// chosen direction never reaches 4.5.
constexpr double darkBackgroundBelow = 0.18;
constexpr double shadeStep = 0.05;
// About twenty steps of 0.05 lead from 1 to either end, so the tries outlast the search.
constexpr int shadeTries = 40;

} // namespace

std::optional<FlowerTint> FlowerTint::fromRawValue(QStringView raw)
{
    for (const TintRow& row : tintRows) {
        if (raw == QLatin1String(row.raw))
            return FlowerTint(row.tint);
    }
    return std::nullopt;
}

std::vector<FlowerTint> FlowerTint::allCases()
{
    std::vector<FlowerTint> result;
    for (const TintRow& row : tintRows)
        result.emplace_back(row.tint);
    return result;
}

QString FlowerTint::rawValue() const
{
    return QString::fromLatin1(tintRowOf(m_case).raw);
}

QString FlowerTint::displayName() const
{
    switch (m_case) {
    case graphite: return QCoreApplication::translate("FlowerTint", "Graphite", "Flower color, in the flower and color picker");
    case yellow: return QCoreApplication::translate("FlowerTint", "Yellow", "Flower color, in the flower and color picker");
    case red: return QCoreApplication::translate("FlowerTint", "Red", "Flower color, in the flower and color picker");
    case blue: return QCoreApplication::translate("FlowerTint", "Blue", "Flower color, in the flower and color picker");
    case green: return QCoreApplication::translate("FlowerTint", "Green", "Flower color, in the flower and color picker");
    case purple: return QCoreApplication::translate("FlowerTint", "Purple", "Flower color, in the flower and color picker");
    case pink:
        return QCoreApplication::translate(
            "FlowerTint", "Pink", "Flower color (the color, not the Rose shape), in the flower and color picker");
    case orange: return QCoreApplication::translate("FlowerTint", "Orange", "Flower color, in the flower and color picker");
    }
    return {};
}

FlowerTint::Components FlowerTint::components() const
{
    return tintRowOf(m_case).components;
}

FlowerTint::Components FlowerTint::centreComponents() const
{
    // Graphite is so dark that a darker centre would vanish: its centre is lighter.
    const double factor = m_case == graphite ? 1.9 : 0.62;
    const Components c = components();
    // Nothing is clamped, so the factor must keep channels within 1: graphite's largest, 0.31,
    // becomes 0.589.
    return {c.red * factor, c.green * factor, c.blue * factor};
}

double FlowerTint::luminance(double red, double green, double blue)
{
    return 0.2126 * linearChannel(red) + 0.7152 * linearChannel(green)
        + 0.0722 * linearChannel(blue);
}

double FlowerTint::contrast(double first, double second)
{
    const auto [darker, lighter] = std::minmax(first, second);
    // The added 0.05 keeps the divisor above zero for black; white against black gives 1.05 /
    // 0.05, or 21.
    return (lighter + 0.05) / (darker + 0.05);
}

double FlowerTint::luminance(double shadedFactor) const
{
    const Components c = components();
    return luminance(shadedChannel(c.red, shadedFactor), shadedChannel(c.green, shadedFactor),
                     shadedChannel(c.blue, shadedFactor));
}

double FlowerTint::readableShadeFactor(double onLuminance) const
{
    const bool darkBackground = onLuminance < darkBackgroundBelow;
    double factor = 1;
    // Takes the first factor that passes, so the tint changes as little as the step allows. Blue
    // on white has a contrast of about 3.89 at 1 and 4.26 at 0.95, then 4.67 at 0.9, which is
    // returned.
    for (int attempt = 0; attempt < shadeTries; ++attempt) {
        if (contrast(luminance(factor), onLuminance) >= readableContrast)
            return factor;
        factor = darkBackground ? std::min(factor + shadeStep, 2.0) : std::max(factor - shadeStep, 0.0);
    }
    // Not reached for a background luminance from 0 to 1, since white or black passes before the
    // tries run out.
    return factor;
}

size_t qHash(FlowerTint tint, size_t seed)
{
    return qHash(static_cast<int>(FlowerTint::Case(tint)), seed);
}

bool JsonCodec<FlowerTint>::read(const JsonElement& e, FlowerTint& out)
{
    const auto text = e.toString();
    if (!text)
        return false;
    // An unknown text still counts as read; only an element that is no text leaves the output
    // untouched.
    out = FlowerTint::fromRawValue(*text).value_or(FlowerTint::graphite);
    return true;
}
