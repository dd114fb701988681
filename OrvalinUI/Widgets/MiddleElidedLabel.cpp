/*
 * Draws one line of text, shortening it afresh from the full string at each paint, so a resize
 * needs no stored state and widening brings the whole text back.
 */
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

MiddleElidedLabel::MiddleElidedLabel(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text))
{
    // Ignored lets a layout squeeze the label below its full text width, which is when the elision
    // sets in.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

QString MiddleElidedLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, Qt::ElideMiddle, width());
}

QSize MiddleElidedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

QSize MiddleElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void MiddleElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shownText());
}
