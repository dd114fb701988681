/*
 * Turns sizes in design points into fonts and tells a view how much to enlarge its text. setSize
 * stores the new size before it signals, so a slot that asks for factor or rootFontSize already
 * gets the new scale.
 */
#include "OrvalinUI/Text/TextScale.h"

#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

namespace {
// Design points to typographic points at the desktop's standard 96 dpi.
constexpr double pointsPerDesignPoint = 72.0 / 96.0;
} // namespace

TextScale& TextScale::shared()
{
    static TextScale* instance = new TextScale;
    return *instance;
}

void TextScale::setSize(TextSize size)
{
    if (size == m_size)
        return;
    m_size = size;
    emit sizeChanged(size);
}

double TextScale::rootFontSize(TextSize size)
{
    return standardRootSize * scale(size);
}

double TextScale::factor(const QWidget* view)
{
    for (const QWidget* ancestor = view; ancestor; ancestor = ancestor->parentWidget()) {
        if (FollowsTextSize::isFollowing(*ancestor))
            return scale(shared().size());
    }
    return 1.0;
}

QFont TextScale::systemFont(double designPoints, QFont::Weight weight)
{
    QFont font = resized(QApplication::font(), designPoints);
    font.setWeight(weight);
    return font;
}

QFont TextScale::resized(QFont font, double designPoints)
{
    font.setPointSizeF(designPoints * pointsPerDesignPoint);
    return font;
}

double TextScale::designPoints(const QFont& font)
{
    // A font whose size was set in pixels has no point size and reports -1, so the size then comes
    // from the font Qt resolved. 9.75 points give 13 design points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return points / pointsPerDesignPoint;
}
