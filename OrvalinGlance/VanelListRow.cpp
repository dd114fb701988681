/*
 * Paints a list row by hand, with no child widgets or layout. The size hints and the painting work
 * from the same fonts and constants, so a change to one has to reach the other. `paintEvent` draws
 * the tile and places the lines, and `paintLine` fits the icon and the name into the line it is
 * given.
 */
#include "OrvalinGlance/VanelListRow.h"

#include "OrvalinCore/Models/StarterText.h"
#include "OrvalinGlance/GlanceFont.h"
#include "OrvalinGlance/SymbolIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QFont iconFont() { return GlanceFont::system(12); }
QFont nameFont() { return GlanceFont::system(13, QFont::Medium); }
QFont firstLineFont() { return GlanceFont::system(11); }
constexpr int detailedSpacing = 2;
} // namespace

VanelListRow::VanelListRow(Vanel vanel, Look look, QWidget* parent)
    : QWidget(parent)
    , m_vanel(std::move(vanel))
    , m_look(look)
{
    // The name is only painted, so assistive tools need it here. `name()` reads `m_vanel`, which
    // is set by now; the parameter has been moved from.
    setAccessibleName(name());
    if (look != Look::plain)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QString VanelListRow::name() const
{
    return StarterText::name(m_vanel);
}

QString VanelListRow::firstLine() const
{
    return firstLine(StarterText::templateText(m_vanel));
}

QString VanelListRow::firstLine(const QString& shownTemplate)
{
    // A line of spaces still counts as a line: only zero-length parts are skipped.
    // "\n\nHello\nWorld" gives "Hello".
    const QStringList lines = shownTemplate.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.first();
}

qreal VanelListRow::nameScale(qreal naturalWidth, qreal availableWidth)
{
    // The second test keeps an empty name out of the division. A name 200 wide in 160 scales to
    // 0.8; in 100 it would need 0.5, gets 0.7 and is cut by the caller.
    if (naturalWidth <= availableWidth || naturalWidth <= 0)
        return 1;
    return std::max(smallestNameScale, availableWidth / naturalWidth);
}

int VanelListRow::lineHeight() const
{
    return std::max({iconColumn, QFontMetrics(nameFont()).height(), QFontMetrics(iconFont()).height()});
}

QSize VanelListRow::sizeHint() const
{
    const int nameWidth = QFontMetrics(nameFont()).horizontalAdvance(name());
    // The name counts at full size, before any shrinking: 80 wide on a tile asks for 16 + 7 + 80 +
    // 20 = 123.
    int width = iconColumn + lineSpacing + nameWidth;
    int height = lineHeight();
    if (m_look == Look::detailed)
        height += detailedSpacing + QFontMetrics(firstLineFont()).height();
    if (m_look != Look::plain) {
        width += 2 * tilePadding;
        height += 2 * 6;
    }
    return {width, height};
}

QSize VanelListRow::minimumSizeHint() const
{
    // Leaves no width for the name, so a layout may squeeze the row down to its icon; the height
    // does not give way.
    return {iconColumn + lineSpacing, sizeHint().height()};
}

void VanelListRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRect content = rect();
    if (m_look != Look::plain) {
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), tileRadius, tileRadius);
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.07);
        painter.fillPath(tile, fill);
        content.adjust(tilePadding, 0, -tilePadding, 0);
    }
    const int height = lineHeight();
    if (m_look != Look::detailed) {
        // The 1 makes up for `center()` rounding down: in a row 40 high the centre is 19, and a
        // line of 16 starts at 19 - 8 + 1 = 12, leaving 12 on either side.
        paintLine(painter, QRect(content.left(), content.center().y() - height / 2 + 1,
                                 content.width(), height));
        return;
    }
    const QFontMetrics lineMetrics(firstLineFont());
    const int stack = height + detailedSpacing + lineMetrics.height();
    // Both lines are centred as one block: heights of 16 and 13 with the gap of 2 make 31, which
    // starts at 9 in a row 50 high.
    const int top = content.top() + (content.height() - stack) / 2;
    paintLine(painter, QRect(content.left(), top, content.width(), height));
    const int indent = iconColumn + lineSpacing;
    const QRect below(content.left() + indent, top + height + detailedSpacing,
                      content.width() - indent, lineMetrics.height());
    painter.setFont(firstLineFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter,
                     lineMetrics.elidedText(firstLine(), Qt::ElideRight, below.width()));
}

void VanelListRow::paintLine(QPainter& painter, const QRect& line) const
{
    const QColor foreground = palette().color(QPalette::WindowText);
    // Sized by the font's ascent, not the column, then centred in it: an icon of 12 sits 2 in from
    // the left of the 16.
    const int iconSize = QFontMetrics(iconFont()).ascent();
    const QPixmap icon = SymbolIcon::tinted(m_vanel.iconSystemName, iconSize, foreground,
                                            devicePixelRatioF());
    painter.drawPixmap(QPointF(line.left() + (iconColumn - iconSize) / 2.0,
                               line.center().y() - iconSize / 2.0 + 0.5),
                       icon);

    const QRect nameRect(line.left() + iconColumn + lineSpacing, line.top(),
                         std::max(0, line.width() - iconColumn - lineSpacing), line.height());
    QFont font = nameFont();
    const qreal scale = nameScale(QFontMetricsF(font).horizontalAdvance(name()), nameRect.width());
    // Needs a font sized in points, as `pointSizeF()` is -1 for one sized in pixels. The metrics
    // are taken after the change, so the name is cut only if it is still too wide when shrunk.
    font.setPointSizeF(font.pointSizeF() * scale);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(foreground);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(name(), Qt::ElideRight, nameRect.width()));
}
