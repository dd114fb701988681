/*
 * Picks the font from the width at hand, on construction, on each resize, on a new parent and when
 * the text size changes. Every fit starts again from the full font and not from the one now set,
 * so the line grows back when room returns. The size hints use the full font too, so shrinking
 * does not change what the layout is asked for.
 */
#include "OrvalinUI/Account/ShrinkingLine.h"

#include "OrvalinUI/Text/TextScale.h"

#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>

ShrinkingLine::ShrinkingLine(const QString& text, ScaledFont::Style style, double smallestShare, double letterSpacing,
                             QWidget* parent)
    : QLabel(text, parent), m_style(style), m_smallestShare(smallestShare), m_letterSpacing(letterSpacing)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    connect(&TextScale::shared(), &TextScale::sizeChanged, this, &ShrinkingLine::fit);
    fit();
}

QFont ShrinkingLine::fullFont() const
{
    const double factor = TextScale::factor(this);
    QFont font = ScaledFont::font(m_style, factor);
    if (m_letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing * factor);
    return font;
}

QSize ShrinkingLine::sizeHint() const
{
    const QFontMetricsF metrics(fullFont());
    const QMargins margins = contentsMargins();
    // The same 2 is taken off again when fitting, so a line given its hinted width keeps its full
    // font: a text 100.4 wide without margins asks for 103 and has 101 to fill.
    return QSize(qCeil(metrics.horizontalAdvance(text())) + margins.left() + margins.right() + 2,
                 qCeil(metrics.height()) + margins.top() + margins.bottom());
}

QSize ShrinkingLine::minimumSizeHint() const
{
    const QSize full = sizeHint();
    // Only the width gives way: 103 at a share of 0.5 becomes 52, while the height stays that of
    // the full font.
    return QSize(qCeil(full.width() * m_smallestShare), full.height());
}

void ShrinkingLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

bool ShrinkingLine::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ParentChange)
        fit();
    return handled;
}

void ShrinkingLine::fit()
{
    QFont font = fullFont();
    const QMargins margins = contentsMargins();
    const double room = width() - margins.left() - margins.right() - 2;
    const double needed = QFontMetricsF(font).horizontalAdvance(text());
    // An empty text, or a width that leaves no room at all, keeps the full font.
    if (needed > room && needed > 0 && room > 0) {
        // A text needing 200 in a room of 150 gets 0.75 of its size, unless the smallest share is
        // larger.
        const double share = std::max(m_smallestShare, room / needed);
        font.setPointSizeF(font.pointSizeF() * share);
        // Absolute spacing does not follow the point size, so it is shrunk by the same share.
        if (m_letterSpacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * share);
    }
    // Setting a font makes the layout look at the label again, which can bring another resize; an
    // unchanged font ends that round here.
    if (font != this->font())
        setFont(font);
}
