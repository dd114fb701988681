#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

// The pixels that a set of shapes and a band of 2.5 pixels around each
// (where their strokes and antialiasing reach) cover within a window. The
// shapes are filled into a mask of the part they reach, the mask is widened
// by the band and read once: a region joined shape by shape, each stroked
// for its band, grows with the square of a large ring's vanels (half a
// second for 1,000). Many shapes are filled on several cores, each into a
// mask of its own. The masks are joined a bit per pixel, so that widening
// and reading them take whole words of pixels at a time. The buffers are
// kept from one area to the next, as fresh ones cost as much again in page
// faults.
class DrawnArea {
public:
    // Begins an area within a window of `size`, forgetting the shapes before.
    void start(const QSize& size);
    void add(QPainterPath shape);
    QRegion region();

private:
    struct Shape {
        QPainterPath path;
        QRectF bounds;
    };
    using Bits = std::vector<uint64_t>;
    // What one core fills: a mask painted and its bits.
    struct Layer {
        QImage mask;
        Bits bits;
    };

    void fill(const QRect& part);
    void fillLayer(Layer& layer, const QRect& part, size_t index, size_t count) const;
    void widen(int width, int height);

    QRect m_window;
    std::vector<Shape> m_shapes;
    QRectF m_reach;
    std::vector<Layer> m_layers;
    // Words per row of the bit masks below.
    int m_stride = 0;
    Bits m_filled;
    Bits m_alongRows;
    Bits m_widened;
};
