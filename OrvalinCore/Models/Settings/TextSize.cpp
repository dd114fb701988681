/*
 * Turns a text size into a translated label, a scale factor and a point offset. Both numbers come
 * from points(), so one changed entry moves them together.
 */
#include "OrvalinCore/Models/Settings/TextSize.h"

#include <QCoreApplication>

namespace {
// Each size is a point size over the standard 14.
constexpr double standardPoints = 14;

double points(TextSize size)
{
    switch (size) {
    case TextSize::small: return 13;
    // Must stay equal to standardPoints, or standard would no longer scale by 1.
    case TextSize::standard: return 14;
    case TextSize::large: return 17;
    case TextSize::larger: return 20;
    }
    return standardPoints;
}
} // namespace

QString title(TextSize size)
{
    switch (size) {
    case TextSize::small: return QCoreApplication::translate("TextSize", "Small", "Text size setting");
    case TextSize::standard:
        return QCoreApplication::translate("TextSize", "Standard", "Text size setting");
    case TextSize::large: return QCoreApplication::translate("TextSize", "Large", "Text size setting");
    case TextSize::larger: return QCoreApplication::translate("TextSize", "Larger", "Text size setting");
    }
    return {};
}

double scale(TextSize size)
{
    // For large this is 17 / 14, about 1.21.
    return points(size) / standardPoints;
}

double menuDelta(TextSize size)
{
    // Negative for small: 13 - 14 = -1.
    return points(size) - standardPoints;
}
