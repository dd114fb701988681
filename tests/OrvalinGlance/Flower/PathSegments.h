#pragma once

#include <QPainterPath>
#include <QPointF>

#include <cmath>
#include <vector>

// A path read back as the segments it was built from. QPainterPath keeps a
// quadratic curve as a cubic; the quadratic's control point is recovered, so
// tests can compare with the points the outline was drawn through.
struct PathSegment {
    enum Type { move, line, quad, cubic };
    Type type = move;
    std::vector<QPointF> points; // controls first, end point last
    QPointF end() const { return points.back(); }
};

inline bool nearPoint(QPointF a, QPointF b, double tolerance = 0.01)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

inline std::vector<PathSegment> pathSegments(const QPainterPath& path)
{
    std::vector<PathSegment> result;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            result.push_back({PathSegment::move, {QPointF(e)}});
        } else if (e.isLineTo()) {
            result.push_back({PathSegment::line, {QPointF(e)}});
        } else if (e.isCurveTo()) {
            const QPointF c1 = path.elementAt(i);
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            i += 2;
            const QPointF fromStart = current + 1.5 * (c1 - current);
            const QPointF fromEnd = end + 1.5 * (c2 - end);
            if (nearPoint(fromStart, fromEnd, 1e-6))
                result.push_back({PathSegment::quad, {fromStart, end}});
            else
                result.push_back({PathSegment::cubic, {c1, c2, end}});
            current = end;
            continue;
        }
        current = QPointF(e);
    }
    return result;
}
