#include "OrvalinUI/Ring/DrawnArea.h"

#include <QImage>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Bits = std::vector<uint64_t>;

constexpr int wordBits = 64;

// Pixel x of a row is bit x % 64 of the row's word x / 64.
int wordsFor(int width)
{
    return (width + wordBits - 1) / wordBits;
}

// As many layers as the shapes are worth filling apart, at most one a core:
// starting a thread costs about as much as filling a hundred shapes.
size_t layersFor(size_t shapes)
{
    constexpr size_t shapesPerLayer = 100;
    constexpr size_t mostLayers = 4;
    const auto cores = size_t(std::max(1, QThread::idealThreadCount()));
    return std::clamp(std::min({shapes / shapesPerLayer, cores, mostLayers}), size_t(1), mostLayers);
}

// The first pixel at or after `from` that is set (or clear), or the row's
// end.
int nextPixel(const uint64_t* row, int stride, int from, bool set)
{
    for (int j = from / wordBits; j < stride; ++j) {
        uint64_t word = set ? row[j] : ~row[j];
        if (j == from / wordBits)
            word &= ~uint64_t(0) << (from % wordBits);
        if (word)
            return j * wordBits + std::countr_zero(word);
    }
    return stride * wordBits;
}

void addRunsOf(const uint64_t* row, int width, int stride, int y, std::vector<QRect>& runs)
{
    for (int x = nextPixel(row, stride, 0, true); x < width;) {
        const int end = std::min(nextPixel(row, stride, x, false), width);
        runs.emplace_back(x, y, end - x, 1);
        x = end < width ? nextPixel(row, stride, end, true) : width;
    }
}

// Rows of equal runs become one band, as a region keeps its rectangles.
QRegion regionOf(const Bits& set, int width, int height, int stride)
{
    std::vector<QRect> rects;
    std::vector<QRect> current;
    const auto rowAt = [&](int y) { return set.data() + size_t(y) * size_t(stride); };
    for (int y = 0; y < height; ++y) {
        if (y > 0 && std::equal(rowAt(y), rowAt(y) + stride, rowAt(y - 1))) {
            for (QRect& rect : current)
                rect.setBottom(y);
            continue;
        }
        rects.insert(rects.end(), current.begin(), current.end());
        current.clear();
        addRunsOf(rowAt(y), width, stride, y, current);
    }
    rects.insert(rects.end(), current.begin(), current.end());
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
    const QRectF bounds = shape.boundingRect();
    m_reach |= bounds;
    m_shapes.push_back({std::move(shape), QImage(), bounds});
}

void DrawnArea::add(const QImage& silhouette, const QRectF& target)
{
    if (silhouette.isNull() || target.isEmpty())
        return;
    m_reach |= target;
    m_shapes.push_back({QPainterPath(), silhouette, target});
}

QRegion DrawnArea::region()
{
    const QRect part = m_reach.toAlignedRect() & m_window;
    if (m_shapes.empty() || part.isEmpty())
        return {};
    fill(part);
    return regionOf(m_filled, part.width(), part.height(), m_stride).translated(part.topLeft());
}

void DrawnArea::fill(const QRect& part)
{
    // A thousand vanels' outlines took most of a frame to fill on one core:
    // they are shared out among the cores, each filling its own mask. (Bands
    // of rows would not share them out: a large ring's long petals cross
    // most rows.)
    const size_t count = layersFor(m_shapes.size());
    if (m_layers.size() < count)
        m_layers.resize(count);
    // Made here, not on the helpers: a block a short-lived thread makes stays
    // with that thread's arena, and the heap cannot give it back once freed.
    const int stride = wordsFor(part.width());
    for (size_t i = 0; i < count; ++i) {
        QImage& mask = m_layers[i].mask;
        if (mask.width() < part.width() || mask.height() < part.height())
            mask = QImage(part.size().expandedTo(mask.size()), QImage::Format_ARGB32_Premultiplied);
        m_layers[i].bits.assign(size_t(stride) * size_t(part.height()), 0);
    }
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < count; ++i) {
        const auto fillOne = [this, part, i, count] { fillLayer(m_layers[i], part, i, count); };
        try {
            helpers.emplace_back(fillOne);
        } catch (const std::system_error&) {
            fillOne();
        }
    }
    fillLayer(m_layers.front(), part, 0, count);
    for (std::thread& helper : helpers)
        helper.join();

    m_stride = stride;
    std::swap(m_filled, m_layers.front().bits);
    for (size_t i = 1; i < count; ++i)
        std::transform(m_filled.begin(), m_filled.end(), m_layers[i].bits.begin(), m_filled.begin(),
                       std::bit_or<>());
}

// Fills the `index`th of `count` even shares of the shapes into the layer,
// whose mask covers the part and whose bits are clear.
void DrawnArea::fillLayer(Layer& layer, const QRect& part, size_t index, size_t count) const
{
    QImage& mask = layer.mask;
    QPainter painter(&mask);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(0, 0), part.size()), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(-part.topLeft());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const size_t first = m_shapes.size() * index / count;
    const size_t last = m_shapes.size() * (index + 1) / count;
    // The vanels still leaving a ring that has shrunk lie outside it, and
    // are many.
    for (size_t i = first; i < last; ++i) {
        const Shape& shape = m_shapes[i];
        if (!shape.bounds.intersects(part))
            continue;
        if (shape.image.isNull())
            painter.drawPath(shape.path);
        else
            painter.drawImage(shape.bounds, shape.image);
    }
    painter.end();

    const int width = part.width();
    const int stride = wordsFor(width);
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(mask.constScanLine(y));
        uint64_t* row = layer.bits.data() + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x)
            row[x / wordBits] |= uint64_t(line[x] != 0) << (x % wordBits);
    }
}
