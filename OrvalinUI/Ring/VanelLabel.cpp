/*
 * Measures the space a name needs: one line if it fits the maximum width, otherwise a wrapped
 * layout cut to two lines' height, with the margins added last.
 */
#include "OrvalinUI/Ring/VanelLabel.h"

#include "OrvalinGlance/Style/GlanceStyle.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The text laid out in a box of that width, unbounded in height: the widest
// line and the height of every line together.
QSizeF wrapped(const QString& name, const QFont& font, double width)
{
    QTextLayout layout(name, font);
    QTextOption option;
    // A single word wider than the box is broken inside.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's height and natural width are read.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest, height};
}

} // namespace

const QFont& VanelLabel::font()
{
    static const QFont shared = GlanceStyle::exactFont(11, QFont::DemiBold);
    return shared;
}

QSizeF VanelLabel::size(const QString& name, double maximum)
{
    const QFontMetricsF metrics(font());
    const double oneLineWidth = metrics.horizontalAdvance(name);
    const double oneLineHeight = metrics.height();
    QSizeF text(oneLineWidth, oneLineHeight);
    if (oneLineWidth > maximum) {
        const QSizeF box = wrapped(name, font(), maximum);
        text = QSizeF(std::min(maximum, std::ceil(box.width())),
                      std::min(2 * std::ceil(oneLineHeight), std::ceil(box.height())));
    }
    return {text.width() + 12, text.height() + 4};
}
