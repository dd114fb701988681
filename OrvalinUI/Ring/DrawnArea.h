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
// second for 1,000). The buffers are kept from one area to the next, as
// fresh ones cost as much again in page faults.
class DrawnArea {
public:
    // Begins an area within a window of `size`, forgetting the shapes before.
    void start(const QSize& size);
    void add(QPainterPath shape);
    QRegion region();

private:
    using Pixels = std::vector<uint8_t>;

    void fill(const QRect& part);
    void widen(int width, int height);

    QRect m_window;
    std::vector<QPainterPath> m_shapes;
    QRectF m_reach;
    QImage m_mask;
    Pixels m_filled;
    Pixels m_alongRows;
    Pixels m_widened;
};
