#include "OrvalinUI/Ring/OutlineScanlines.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows kept per outline: a fit asks a few hundred at most, and a search
// that wanders further starts the kept rows afresh.
constexpr qsizetype keptRowLimit = 1024;

// Where QPainterPath takes a point for inside, it lies within the thousandth
// of a point at which it takes a piece of curve for straight of the curve's
// own points; this leaves room for that and for rounding.
constexpr double hullSlack = 0.01;

double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// De Casteljau's halves at t = 1/2, in QPainterPath's order of operations.
void halve(const double* c, double* first, double* second)
{
    const double middle = (c[1] + c[2]) * .5;
    first[0] = c[0];
    first[1] = (c[0] + c[1]) * .5;
    second[2] = (c[2] + c[3]) * .5;
    second[3] = c[3];
    first[2] = (first[1] + middle) * .5;
    second[1] = (second[2] + middle) * .5;
    first[3] = second[0] = (first[2] + second[1]) * .5;
}

} // namespace

OutlineScanlines::OutlineScanlines(const QPainterPath& path)
    : m_bounds(path.controlPointRect()), m_fillRule(path.fillRule())
{
    // Every subpath is closed by a line back to its start, as QPainterPath
    // closes them when it tests a point.
    QPointF last;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                m_lines.push_back({last, start});
            start = last = e;
            break;
        case QPainterPath::LineToElement:
            m_lines.push_back({last, e});
            last = e;
            break;
        case QPainterPath::CurveToElement: {
            const QPointF end = path.elementAt(i + 2);
            const QPointF c1 = e;
            const QPointF c2 = path.elementAt(i + 1);
            m_curves.push_back({{last.x(), c1.x(), c2.x(), end.x()}, {last.y(), c1.y(), c2.y(), end.y()}});
            last = end;
            i += 2;
            break;
        }
        default:
            break;
        }
    }
    if (path.elementCount() > 0 && last != start)
        m_lines.push_back({last, start});
    std::vector<QPointF> points;
    points.reserve(m_lines.size() * 2 + m_curves.size() * 4);
    for (const auto& [from, to] : m_lines) {
        points.push_back(from);
        points.push_back(to);
    }
    for (const Curve& curve : m_curves)
        addControlPoints(curve, 0, points);
    makeHull(std::move(points));
}

// Each piece of a curve lies within the hull of its own control points, and
// those of its halves hug it closer: three halvings leave a hull that a
// petal's outline nearly fills, so that it tells most points outside.
void OutlineScanlines::addControlPoints(const Curve& curve, int depth, std::vector<QPointF>& points)
{
    constexpr int hullHalvings = 3;
    if (depth == hullHalvings) {
        for (size_t i = 0; i < 4; ++i)
            points.emplace_back(curve.x[i], curve.y[i]);
        return;
    }
    Curve first;
    Curve second;
    halve(curve.x.data(), first.x.data(), second.x.data());
    halve(curve.y.data(), first.y.data(), second.y.data());
    addControlPoints(first, depth + 1, points);
    addControlPoints(second, depth + 1, points);
}

// Each curve lies within the hull of its control points, so the outline lies
// within the hull of all of them.
void OutlineScanlines::makeHull(std::vector<QPointF> points)
{
    std::sort(points.begin(), points.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3)
        return;
    // Andrew's monotone chain, counter-clockwise.
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    if (hull.size() < 3)
        return;
    for (size_t i = 0; i < hull.size(); ++i) {
        const QPointF& a = hull[i];
        const QPointF& b = hull[(i + 1) % hull.size()];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (length <= 0)
            continue;
        // The inward normal of a counter-clockwise side.
        const double nx = -(b.y() - a.y()) / length;
        const double ny = (b.x() - a.x()) / length;
        m_hull.push_back({nx, ny, nx * a.x() + ny * a.y() - hullSlack});
    }
}

bool OutlineScanlines::nearHull(const QPointF& point) const
{
    const double x = point.x();
    const double y = point.y();
    const HullSide* side = m_hull.data();
    const HullSide* const end = side + m_hull.size();
    for (; side != end; ++side) {
        if (side->nx * x + side->ny * y < side->offset)
            return false;
    }
    return true;
}

bool OutlineScanlines::mayContain(const QPointF& point) const
{
    return !(m_lines.empty() && m_curves.empty()) && m_bounds.contains(point) && nearHull(point);
}

bool OutlineScanlines::contains(const QPointF& point) const
{
    if ((m_lines.empty() && m_curves.empty()) || !m_bounds.contains(point))
        return false;
    const auto kept = m_rows.constFind(point.y());
    if (kept == m_rows.constEnd() && !nearHull(point))
        return false;
    const Row& r = kept != m_rows.constEnd() ? *kept : row(point.y());
    // Crossings at or left of the point count, as in QPainterPath.
    const auto at = std::upper_bound(r.xs.begin(), r.xs.end(), point.x());
    const int winding = at == r.xs.begin() ? 0 : r.windings[size_t(at - r.xs.begin() - 1)];
    return m_fillRule == Qt::WindingFill ? winding != 0 : winding % 2 != 0;
}

const OutlineScanlines::Row& OutlineScanlines::row(double y) const
{
    if (const auto found = m_rows.constFind(y); found != m_rows.constEnd())
        return *found;
    std::vector<Crossing> crossings;
    for (const auto& [from, to] : m_lines)
        crossLine(from, to, y, crossings);
    for (const Curve& curve : m_curves)
        crossCurve(curve, y, crossings);
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    Row made;
    made.xs.reserve(crossings.size());
    made.windings.reserve(crossings.size());
    int winding = 0;
    for (const Crossing& c : crossings) {
        winding += c.direction;
        made.xs.push_back(c.x);
        made.windings.push_back(winding);
    }
    if (m_rows.size() >= keptRowLimit)
        m_rows.clear();
    return *m_rows.insert(y, std::move(made));
}

// The same arithmetic as QPainterPath's own point test, so that a point on
// an edge lands on the same side.
void OutlineScanlines::crossLine(const QPointF& from, const QPointF& to, double y, std::vector<Crossing>& out)
{
    double x1 = from.x();
    double y1 = from.y();
    double x2 = to.x();
    double y2 = to.y();
    // Horizontal edges cross no row, by the scan conversion rule.
    if (qFuzzyCompare(y1, y2))
        return;
    int direction = 1;
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        direction = -1;
    }
    if (y >= y1 && y < y2)
        out.push_back({x1 + ((x2 - x1) / (y2 - y1)) * (y - y1), direction});
}

// Plain arithmetic on plain numbers, the pieces still to look at on a stack
// of its own: a fit asks for thousands of rows, and every level of the split
// is taken for each.
void OutlineScanlines::crossCurve(const Curve& curve, double y, std::vector<Crossing>& out)
{
    struct Piece {
        double x[4];
        double y[4];
        int depth;
    };
    // Each level leaves at most one half waiting.
    Piece stack[40];
    int waiting = 0;
    Piece& first = stack[waiting++];
    for (int i = 0; i < 4; ++i) {
        first.x[i] = curve.x[size_t(i)];
        first.y[i] = curve.y[size_t(i)];
    }
    first.depth = 0;
    while (waiting > 0) {
        const Piece piece = stack[--waiting];
        const double* py = piece.y;
        const double* px = piece.x;
        const double ymin = std::min(std::min(py[0], py[1]), std::min(py[2], py[3]));
        const double ymax = std::max(std::max(py[0], py[1]), std::max(py[2], py[3]));
        // Kept as QRectF keeps a rectangle, its height apart, so that a row
        // on the edge lands on the same side.
        const double height = ymax - ymin;
        if (!(y >= ymin && y < ymin + height))
            continue;
        const double width = std::max(std::max(px[0], px[1]), std::max(px[2], px[3]))
                             - std::min(std::min(px[0], px[1]), std::min(px[2], px[3]));
        // Split until the piece is taken for straight, where QPainterPath stops.
        constexpr double straight = 0.001;
        if (piece.depth == 32 || (width < straight && height < straight)) {
            out.push_back({px[0], py[3] > py[0] ? 1 : -1});
            continue;
        }
        // The first half is looked at first.
        Piece& second = stack[waiting++];
        Piece& firstHalf = stack[waiting++];
        halve(px, firstHalf.x, second.x);
        halve(py, firstHalf.y, second.y);
        second.depth = firstHalf.depth = piece.depth + 1;
    }
}
