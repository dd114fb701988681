#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <vector>

// A closed outline answering "is this point inside" as QPainterPath::contains
// does, point for point, but cheaply when many points share a row: where a
// horizontal line crosses the outline depends on the row alone, so the
// crossings of each row asked about are found once (by the same subdivision
// QPainterPath uses) and every point of that row is a binary search.
class OutlineScanlines {
public:
    explicit OutlineScanlines(const QPainterPath& path);

    bool contains(const QPointF& point) const;
    const QRectF& controlPointRect() const { return m_bounds; }

private:
    struct Crossing {
        double x;
        int direction;
    };
    // The crossings of one row sorted by x, each with the winding number of
    // a point at or right of it.
    struct Row {
        std::vector<double> xs;
        std::vector<int> windings;
    };
    using Curve = std::array<QPointF, 4>;

    const Row& row(double y) const;
    static void crossLine(const QPointF& from, const QPointF& to, double y, std::vector<Crossing>& out);
    static void crossCurve(const Curve& curve, double y, int depth, std::vector<Crossing>& out);

    QRectF m_bounds;
    Qt::FillRule m_fillRule;
    std::vector<std::array<QPointF, 2>> m_lines;
    std::vector<Curve> m_curves;
    mutable QHash<double, Row> m_rows;
};
