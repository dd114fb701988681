/*
 * Paints a check mark above a message as one stack, centred in the widget. sizeHint measures the
 * message unwrapped, while paintEvent measures it again, wrapped to the real width, so a narrow
 * widget gets more lines and a taller stack.
 */
#include "OrvalinGlance/VanelList/VanelCopiedBanner.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QPainter>

namespace {
constexpr int spacing = 4;
QFont markFont() { return GlanceStyle::font(18); }
QFont messageFont() { return GlanceStyle::font(12, QFont::Medium); }
} // namespace

VanelCopiedBanner::VanelCopiedBanner(QString message, QWidget* parent)
    : QWidget(parent)
    , m_message(std::move(message))
{
    setAccessibleName(m_message);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize VanelCopiedBanner::sizeHint() const
{
    const QFontMetrics metrics(messageFont());
    const QRect text = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, m_message);
    // Uses the font's full height where painting uses the smaller ascent, so the hint leaves a
    // little spare room.
    const int mark = QFontMetrics(markFont()).height();
    return {std::max(text.width(), mark), mark + spacing + text.height()};
}

void VanelCopiedBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor foreground = palette().color(QPalette::WindowText);
    const QFontMetrics metrics(messageFont());
    const QRect text = metrics.boundingRect(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_message);
    const int mark = QFontMetrics(markFont()).ascent();
    const int stack = mark + spacing + text.height();
    // With a height of 100, a mark of 18 and text of 15, the stack is 37, the mark starts at 31
    // and the text at 53. A stack taller than the widget gives a negative top and overflows at
    // both ends.
    const int top = (height() - stack) / 2;
    painter.drawPixmap(QPointF((width() - mark) / 2.0, top),
                       SymbolIcon::tinted(QStringLiteral("checkmark.circle.fill"), mark, foreground,
                                          devicePixelRatioF()));
    painter.setFont(messageFont());
    painter.setPen(foreground);
    painter.drawText(QRect(0, top + mark + spacing, width(), text.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_message);
}
