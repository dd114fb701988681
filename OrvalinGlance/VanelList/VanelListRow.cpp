/*
 * Lays out and paints one vanel's row. The name is a child label; the tile, the icon and the
 * detailed look's first line are painted by the row itself. contentRect leads to lineRect and that
 * to firstLineRect; resizeEvent places the label from the same rectangles paintEvent draws by,
 * which keeps icon and name on one line. A change to the geometry therefore belongs in those
 * methods, not in either event.
 */
#include "OrvalinGlance/VanelList/VanelListRow.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
QFont iconFont() { return GlanceStyle::font(12); }
QFont nameFont() { return GlanceStyle::font(13, QFont::Medium); }
QFont firstLineFont() { return GlanceStyle::font(11); }
constexpr int detailedSpacing = 2;
} // namespace

// The label's text is read from the vanel member, not from the moved-from parameter, so that
// member must be declared, and thus initialised, before the label.
VanelListRow::VanelListRow(Vanel vanel, Look look, QWidget* parent)
    : QWidget(parent)
    , m_vanel(std::move(vanel))
    , m_look(look)
    , m_name(new FittedLabel(StarterText::name(m_vanel), nameFont(), palette().color(QPalette::WindowText),
                             Qt::AlignLeft, this))
{
    setAccessibleName(name());
    // Rows with a tile grow to fill the height they are offered; a plain row keeps the default
    // policy.
    if (look != Look::plain)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// A row placed in a window of another look (the walkthrough stays light in
// the dark look) writes its name in that window's text colour.
void VanelListRow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_name->setColour(palette().color(QPalette::WindowText));
    QWidget::changeEvent(event);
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
    // Leading blank lines are skipped: "\n\nHello\nBye" gives "Hello". A line of spaces is not
    // empty and would be returned.
    const QStringList lines = shownTemplate.split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.first();
}

int VanelListRow::lineHeight() const
{
    return std::max({iconColumn, QFontMetrics(nameFont()).height(), QFontMetrics(iconFont()).height()});
}

QSize VanelListRow::sizeHint() const
{
    const int nameWidth = QFontMetrics(nameFont()).horizontalAdvance(name());
    int width = iconColumn + lineSpacing + nameWidth;
    int height = lineHeight();
    if (m_look == Look::detailed)
        height += detailedSpacing + QFontMetrics(firstLineFont()).height();
    if (m_look != Look::plain) {
        // The tile's padding counts on both sides. contentRect insets only the sides; the extra
        // height turns into margin because the content is centred vertically.
        width += 2 * tilePadding;
        height += 2 * 6;
    }
    return {width, height};
}

QSize VanelListRow::minimumSizeHint() const
{
    // Leaves the name's width out, so a layout may squeeze the label, but never asks for less than
    // the full height.
    return {iconColumn + lineSpacing, sizeHint().height()};
}

QRect VanelListRow::contentRect() const
{
    return m_look == Look::plain ? rect() : rect().adjusted(tilePadding, 0, -tilePadding, 0);
}

QRect VanelListRow::lineRect() const
{
    const QRect content = contentRect();
    const int height = lineHeight();
    // In a 40 high row center().y() is 19, so a 20 high line starts at 10 and leaves 10 above and
    // below; without the 1 it would sit a pixel high.
    if (m_look != Look::detailed)
        return {content.left(), content.center().y() - height / 2 + 1, content.width(), height};
    const int stack = height + detailedSpacing + QFontMetrics(firstLineFont()).height();
    // Name line, gap and first line are centred together: in a height of 60, lines of 20 and 14
    // with the gap of 2 stack to 36 and start at 12.
    return {content.left(), content.top() + (content.height() - stack) / 2, content.width(), height};
}

QRect VanelListRow::firstLineRect() const
{
    const QRect line = lineRect();
    const int indent = iconColumn + lineSpacing;
    // bottom() is the last row inside the rectangle, so the 1 steps past it before the gap. The
    // indent lines the text up with the name, not the icon.
    return {line.left() + indent, line.bottom() + 1 + detailedSpacing, line.width() - indent,
            QFontMetrics(firstLineFont()).height()};
}

// The rectangles are worked out left to right and mirrored in a right-to-left
// layout, where the icon leads at the right and the name follows it.
QRect VanelListRow::visual(const QRect& leftToRight) const
{
    return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
}

void VanelListRow::resizeEvent(QResizeEvent*)
{
    const QRect line = lineRect();
    const int indent = iconColumn + lineSpacing;
    // The width stops at zero when the row is narrower than the icon column and its gap.
    m_name->setGeometry(
        visual(QRect(line.left() + indent, line.top(), std::max(0, line.width() - indent), line.height())));
}

void VanelListRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor foreground = palette().color(QPalette::WindowText);
    if (m_look != Look::plain) {
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), tileRadius, tileRadius);
        // A faint wash of the text colour, so the tile follows the palette in light and dark
        // looks.
        QColor fill = foreground;
        fill.setAlphaF(0.07f);
        painter.fillPath(tile, fill);
    }
    const QRect line = lineRect();
    const QRect icon = visual(QRect(line.left(), line.top(), iconColumn, line.height()));
    const int iconSize = QFontMetrics(iconFont()).ascent();
    painter.drawPixmap(QPointF(icon.left() + (iconColumn - iconSize) / 2.0,
                               line.center().y() - iconSize / 2.0 + 0.5),
                       SymbolIcon::tinted(m_vanel.iconSystemName, iconSize, foreground, devicePixelRatioF()));
    if (m_look != Look::detailed)
        return;
    const QRect below = visual(firstLineRect());
    painter.setFont(firstLineFont());
    painter.setPen(foreground);
    // Cut with the same font the painter uses, so the shortened text fits the width measured.
    painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(firstLineFont()).elidedText(firstLine(), Qt::ElideRight, below.width()));
}
