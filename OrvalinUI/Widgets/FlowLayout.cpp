/*
 * Arranges children in rows from left to right, starting a new row when the next child would pass
 * the right edge. measure() and place() walk the sizes by the same rule, one for the space needed
 * and the other for the positions, so a change to the wrapping must be made in both. The size
 * queries use measure(), while setGeometry() uses place(). Both work from idealSizes(), which
 * follows the order of shownItems().
 */
#include "OrvalinUI/Widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

FlowLayout::FlowLayout(double spacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
{
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items; takeAt(0) returns null once none are left, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

QSizeF FlowLayout::measure(std::optional<double> proposedWidth, const std::vector<QSizeF>& sizes,
                           double spacing)
{
    // Without a proposed width nothing wraps, and the result is a single row.
    const double available = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    double widest = 0;
    for (const QSizeF& size : sizes) {
        // The first child of a row is never wrapped, so one wider than the space gets a row to
        // itself instead of leaving an empty one. For widths 40, 50 and 30, all 20 high, with
        // spacing 8 and width 100, the second ends at 98 and fits. The third would end at 136 and
        // moves to y 28, so the height is 48.
        if (x > 0 && x + size.width() > available) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
        // x already includes the gap after this child, which is no part of the row's width.
        widest = std::max(widest, x - spacing);
    }
    return {proposedWidth.value_or(widest), y + rowHeight};
}

std::vector<QPointF> FlowLayout::place(const QRectF& rect, const std::vector<QSizeF>& sizes, double spacing)
{
    std::vector<QPointF> origins;
    origins.reserve(sizes.size());
    double x = rect.left();
    double y = rect.top();
    double rowHeight = 0;
    for (const QSizeF& size : sizes) {
        if (x > rect.left() && x + size.width() > rect.right()) {
            y += rowHeight + spacing;
            x = rect.left();
            rowHeight = 0;
        }
        // Children of a row share its top edge, whatever their heights.
        origins.emplace_back(x, y);
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return origins;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, by which callers walking a layout know the end.
    return m_items.value(index);
}

// The caller owns the item returned.
QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Children wrap within the margins, so these come off the width first and the vertical ones
    // are added to the height afterwards.
    const double inner = width - margins.left() - margins.right();
    const QSizeF needed = measure(inner, idealSizes(), m_spacing);
    return int(std::ceil(needed.height())) + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF needed = measure(std::nullopt, idealSizes(), m_spacing);
    return QSize(int(std::ceil(needed.width())), int(std::ceil(needed.height())))
        .grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    // Narrow enough for the widest child alone on its row.
    QSize smallest;
    for (const QSizeF& size : idealSizes())
        smallest = smallest.expandedTo(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))));
    return smallest.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    // Lets the base class record the rectangle, which geometry() reports.
    QLayout::setGeometry(rect);
    const QRectF inner = QRectF(rect.marginsRemoved(contentsMargins()));
    // Both lists skip the same items in the same order, so one index serves for item, size and
    // origin.
    const std::vector<QLayoutItem*> shown = shownItems();
    const std::vector<QSizeF> sizes = idealSizes();
    const std::vector<QPointF> origins = place(inner, sizes, m_spacing);
    for (size_t index = 0; index < shown.size(); ++index) {
        const QPoint origin(int(std::lround(origins[index].x())), int(std::lround(origins[index].y())));
        shown[index]->setGeometry(QRect(origin, sizes[index].toSize()));
    }
}

// Hidden children take no place, and no gap either.
std::vector<QLayoutItem*> FlowLayout::shownItems() const
{
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty())
            shown.push_back(item);
    }
    return shown;
}

std::vector<QSizeF> FlowLayout::idealSizes() const
{
    std::vector<QSizeF> sizes;
    for (const QLayoutItem* item : shownItems())
        sizes.emplace_back(item->sizeHint());
    return sizes;
}
