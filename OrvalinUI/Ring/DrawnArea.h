#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

// The pixels whose centres a set of shapes covers within a window: what a
// window cut to them keeps where nothing behind it is blended in. Such a
// pixel is about half covered or more; the faint edge beyond, over nothing,
// would show as a dark rim. The shapes are filled into a mask of the part
// they reach and read once: a region joined shape by shape grows with the
// square of a large ring's vanels (half a second for 1,000). Many shapes are
// filled on several cores, each into a mask of its own. The masks are joined
// a bit per pixel, so that joining and reading them take whole words of
// pixels at a time. The buffers are kept from one area to the next, as fresh
// ones cost as much again in page faults.
class DrawnArea {
public:
    // Begins an area within a window of `size`, forgetting the shapes before.
    void start(const QSize& size);
    void add(QPainterPath shape);
    // The pixels that an image, drawn into `target`, does not leave clear.
    void add(const QImage& silhouette, const QRectF& target);
    QRegion region();

private:
    // A path, or an image drawn into its bounds.
    struct Shape {
        QPainterPath path;
        QImage image;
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

    QRect m_window;
    std::vector<Shape> m_shapes;
    QRectF m_reach;
    std::vector<Layer> m_layers;
    // Words per row of the bit masks below.
    int m_stride = 0;
    Bits m_filled;
};
