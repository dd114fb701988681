#include "OrvalinUI/Ring/OutlineScanlines.h"

#include <algorithm>

namespace {

// Rows kept per outline: a fit asks a few hundred at most, and a search
// that wanders further starts the kept rows afresh.
constexpr qsizetype keptRowLimit = 1024;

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
            m_curves.push_back({last, e, path.elementAt(i + 1), end});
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
}

bool OutlineScanlines::contains(const QPointF& point) const
{
    if ((m_lines.empty() && m_curves.empty()) || !m_bounds.contains(point))
        return false;
    const Row& r = row(point.y());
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
        crossCurve(curve, y, 0, crossings);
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

namespace {

// De Casteljau's halves at t = 1/2, in QPainterPath's order of operations.
std::pair<std::array<double, 4>, std::array<double, 4>> halves(double c1, double c2, double c3, double c4)
{
    std::array<double, 4> first{c1, (c1 + c2) * .5, 0, 0};
    std::array<double, 4> second{0, 0, (c3 + c4) * .5, c4};
    const double c = (c2 + c3) * .5;
    first[2] = (first[1] + c) * .5;
    second[1] = (second[2] + c) * .5;
    first[3] = second[0] = (first[2] + second[1]) * .5;
    return {first, second};
}

} // namespace

void OutlineScanlines::crossCurve(const Curve& curve, double y, int depth, std::vector<Crossing>& out)
{
    const auto& [p1, p2, p3, p4] = curve;
    const double xmin = std::min({p1.x(), p2.x(), p3.x(), p4.x()});
    const double xmax = std::max({p1.x(), p2.x(), p3.x(), p4.x()});
    const double ymin = std::min({p1.y(), p2.y(), p3.y(), p4.y()});
    const double ymax = std::max({p1.y(), p2.y(), p3.y(), p4.y()});
    const QRectF bounds(xmin, ymin, xmax - xmin, ymax - ymin);
    if (!(y >= bounds.y() && y < bounds.y() + bounds.height()))
        return;
    // Split until the piece is taken for straight, where QPainterPath stops.
    constexpr double straight = 0.001;
    if (depth == 32 || (bounds.width() < straight && bounds.height() < straight)) {
        out.push_back({p1.x(), p4.y() > p1.y() ? 1 : -1});
        return;
    }
    const auto [fx, sx] = halves(p1.x(), p2.x(), p3.x(), p4.x());
    const auto [fy, sy] = halves(p1.y(), p2.y(), p3.y(), p4.y());
    crossCurve({QPointF(fx[0], fy[0]), QPointF(fx[1], fy[1]), QPointF(fx[2], fy[2]), QPointF(fx[3], fy[3])}, y,
               depth + 1, out);
    crossCurve({QPointF(sx[0], sy[0]), QPointF(sx[1], sy[1]), QPointF(sx[2], sy[2]), QPointF(sx[3], sy[3])}, y,
               depth + 1, out);
}
