/*
 * Paints a named symbol in the middle of a fixed-width widget, tinting it at each paint and
 * letting mouse events through to what lies beneath.
 */
#include "OrvalinUI/Settings/Shell/SymbolMark.h"

#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QPainter>

SymbolMark::SymbolMark(const QString& symbol, int size, int width, QWidget* parent)
    : QWidget(parent)
    , m_symbol(symbol)
    , m_size(size)
{
    setFixedWidth(width);
    setMinimumHeight(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SymbolMark::sizeHint() const
{
    return {width(), m_size};
}

void SymbolMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap mark =
        SymbolIcon::tinted(m_symbol, m_size, palette().color(QPalette::WindowText), devicePixelRatioF());
    // The pixmap's size is in device pixels, so 32 pixels at a ratio of 2 are centred as 16
    // logical ones.
    const QSizeF drawn = QSizeF(mark.size()) / mark.devicePixelRatio();
    painter.drawPixmap(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), mark);
}
