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
// QPainterPath uses) and every point of that row is a binary search. A point
// clear of the convex hull of the outline's points is outside without a row:
// a search asks about many rows that cross only the outline's box.
class OutlineScanlines {
public:
    explicit OutlineScanlines(const QPainterPath& path);

    bool contains(const QPointF& point) const;
    // False only where contains() is false too, and far cheaper when the
    // point's row has not been asked about.
    bool mayContain(const QPointF& point) const;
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
    // A cubic's control points, x and y apart.
    struct Curve {
        std::array<double, 4> x;
        std::array<double, 4> y;
    };

    // A side of the hull, inside where normal · p ≥ offset.
    struct HullSide {
        double nx;
        double ny;
        double offset;
    };

    const Row& row(double y) const;
    bool nearHull(const QPointF& point) const;
    void makeHull(std::vector<QPointF> points);
    static void addControlPoints(const Curve& curve, int depth, std::vector<QPointF>& points);
    static void crossLine(const QPointF& from, const QPointF& to, double y, std::vector<Crossing>& out);
    static void crossCurve(const Curve& curve, double y, std::vector<Crossing>& out);

    QRectF m_bounds;
    Qt::FillRule m_fillRule;
    std::vector<std::array<QPointF, 2>> m_lines;
    std::vector<Curve> m_curves;
    std::vector<HullSide> m_hull;
    mutable QHash<double, Row> m_rows;
};
