#include "OrvalinUI/Ring/DrawnArea.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Rows = std::vector<uint8_t>;

// How far the band reaches, in whole pixels.
constexpr int band = 2;

// Each pixel set where one within `reach` along its row is.
void widenAlongRows(const Rows& set, Rows& widened, int width, int height, int reach)
{
    widened.assign(set.size(), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = set.data() + size_t(y) * size_t(width);
        uint8_t* out = widened.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            if (in[x])
                std::fill(out + std::max(0, x - reach), out + std::min(width, x + reach + 1), uint8_t(1));
    }
}

// Ors each row of `from` into the rows within `reach` above and below it.
void orAlongColumns(const Rows& from, Rows& into, int width, int height, int reach)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = from.data() + size_t(y) * size_t(width);
        for (int to = std::max(0, y - reach); to < std::min(height, y + reach + 1); ++to) {
            uint8_t* out = into.data() + size_t(to) * size_t(width);
            for (int x = 0; x < width; ++x)
                out[x] |= in[x];
        }
    }
}

std::vector<QRect> runsOf(const uint8_t* row, int width, int y)
{
    std::vector<QRect> runs;
    for (int x = 0; x < width;) {
        if (!row[x]) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && row[x])
            ++x;
        runs.emplace_back(start, y, x - start, 1);
    }
    return runs;
}

bool sameSpans(const std::vector<QRect>& a, const std::vector<QRect>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QRect& p, const QRect& q) {
        return p.left() == q.left() && p.right() == q.right();
    });
}

// Rows of equal runs become one band, as a region keeps its rectangles.
QRegion regionOf(const Rows& set, int width, int height)
{
    std::vector<QRect> rects;
    std::vector<QRect> current;
    const auto close = [&] { rects.insert(rects.end(), current.begin(), current.end()); };
    for (int y = 0; y < height; ++y) {
        std::vector<QRect> runs = runsOf(set.data() + size_t(y) * size_t(width), width, y);
        if (!current.empty() && sameSpans(current, runs) && current.front().bottom() == y - 1) {
            for (QRect& rect : current)
                rect.setBottom(y);
            continue;
        }
        close();
        current = std::move(runs);
    }
    close();
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

void DrawnArea::start(const QSize& size)
{
    m_window = QRect(QPoint(0, 0), size);
    m_shapes.clear();
    m_reach = QRectF();
}

void DrawnArea::add(QPainterPath shape)
{
    if (shape.isEmpty())
        return;
    m_reach |= shape.boundingRect();
    m_shapes.push_back(std::move(shape));
}

QRegion DrawnArea::region()
{
    // A pixel more, for the edge's pixels on the bounds' far side.
    const QRect part = m_reach.toAlignedRect().adjusted(-band - 1, -band - 1, band + 1, band + 1) & m_window;
    if (m_shapes.empty() || part.isEmpty())
        return {};
    fill(part);
    widen(part.width(), part.height());
    return regionOf(m_widened, part.width(), part.height()).translated(part.topLeft());
}

void DrawnArea::fill(const QRect& part)
{
    if (m_mask.width() < part.width() || m_mask.height() < part.height())
        m_mask = QImage(part.size().expandedTo(m_mask.size()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&m_mask);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(0, 0), part.size()), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(-part.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPainterPath& shape : m_shapes)
        painter.drawPath(shape);
    painter.end();

    const int width = part.width();
    m_filled.resize(size_t(width) * size_t(part.height()));
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(m_mask.constScanLine(y));
        std::transform(line, line + width, m_filled.begin() + ptrdiff_t(y) * width,
                       [](uint32_t pixel) { return uint8_t(pixel != 0); });
    }
}

// The pixels whose centres lie within 2.5 of a filled one's: two along a row
// and one along a column, or one along a row and two along a column. That
// holds a stroke of two pixels along a shape's edge and its antialiasing.
void DrawnArea::widen(int width, int height)
{
    m_widened.assign(m_filled.size(), 0);
    widenAlongRows(m_filled, m_alongRows, width, height, 1);
    orAlongColumns(m_alongRows, m_widened, width, height, band);
    widenAlongRows(m_filled, m_alongRows, width, height, band);
    orAlongColumns(m_alongRows, m_widened, width, height, 1);
}
