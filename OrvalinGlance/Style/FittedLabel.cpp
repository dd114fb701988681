/*
 * Draws one line of text that first shrinks and then is elided. The size hint measures the
 * full-size font, while painting works out the fitted font again from the current width, so
 * nothing is cached across resizes.
 */
#include "OrvalinGlance/Style/FittedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

FittedLabel::FittedLabel(const QString& text, const QFont& font, const QColor& colour, Qt::Alignment alignment,
                         QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font), m_colour(colour), m_alignment(alignment)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QFont FittedLabel::fittedFont(double width) const
{
    const double full = QFontMetricsF(m_font).horizontalAdvance(m_text);
    if (full <= width || full <= 0)
        return m_font;
    // Text 200 wide in a width of 160 gives 0.8, so 20 pixels become 16; in a width of 100 the
    // floor of 0.7 gives 14, and painting elides the rest.
    const double share = std::max(width / full, smallestShare);
    QFont smaller = m_font;
    smaller.setPixelSize(std::max(1, int(std::floor(QFontInfo(m_font).pixelSize() * share))));
    return smaller;
}

QSize FittedLabel::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height())));
}

QSize FittedLabel::minimumSizeHint() const
{
    // Zero width lets a layout squeeze the label, which is what makes it shrink.
    return QSize(0, sizeHint().height());
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont font = fittedFont(width());
    painter.setFont(font);
    painter.setPen(m_colour);
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, width());
    // Left and right mean the start and the end, as in a QLabel: a painter
    // would keep a Latin name at the left of a right-to-left row.
    painter.drawText(rect(), int(QStyle::visualAlignment(layoutDirection(), m_alignment) | Qt::AlignVCenter), shown);
}

void FittedLabel::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}
