// The name-fitting half of VanelView: pure geometry and text measures.
#include "OrvalinUI/Ring/VanelView.h"

#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Ring/OutlineScanlines.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

const QChar VanelView::softHyphen(0x00AD);

namespace {

constexpr double lineHeightFactor = 1.2;
constexpr int roomBisections = 12;

void assertMainThread()
{
    // The text system measures on the GUI thread only.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

QString withoutSoftHyphens(QString name)
{
    return name.remove(VanelView::softHyphen);
}

// The searches ask for one vanel's outline many times in a row (each offset
// tried, each step of measuring the room), and building it cost as much as
// all the tests against it; the last one built is kept, with the rows it was
// tested along. The answer lasts until the next call. Main thread only, as
// all measuring here.
const OutlineScanlines& outline(FlowerKind kind, int siblings, double angle, double length)
{
    struct Built {
        FlowerKind::Case kind;
        int siblings;
        double angle;
        double length;
        OutlineScanlines shape;
    };
    static std::optional<Built> last;
    assertMainThread();
    if (last && last->kind == kind && last->siblings == siblings && last->angle == angle && last->length == length)
        return last->shape;
    QPainterPath path =
        SingleVanelShape(kind, std::max(siblings, 5), angle).path(QRectF(0, 0, length, length));
    path.setFillRule(Qt::WindingFill);
    last.emplace(Built{kind, siblings, angle, length, OutlineScanlines(path)});
    return last->shape;
}

// The height of the box a name of that many lines is fitted in.
double boxHeight(double textScale, int lines)
{
    return 2 * (VanelView::nameSize * textScale * lineHeightFactor * lines / 2 + 1);
}

// Every point of a stride from `from` up to `to`, `to` included when the
// steps land on it.
template <typename Visit>
bool everyStep(double from, double to, double step, Visit visit)
{
    for (int i = 0;; ++i) {
        const double value = from + step * i;
        if (value > to)
            return true;
        if (!visit(value))
            return false;
    }
}

// The last point everyStep visits.
double lastStep(double from, double to, double step)
{
    double last = from;
    everyStep(from, to, step, [&last](double value) {
        last = value;
        return true;
    });
    return last;
}

QStringList words(const QString& name)
{
    return name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QFont VanelView::nameFont(double textScale)
{
    return GlanceStyle::exactFont(nameSize * textScale, QFont::DemiBold);
}

namespace {

double widestLine(const QString& name, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& line : withoutSoftHyphens(name).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

namespace {

// Everything a name's width depends on.
struct WidthQuestion {
    QString name;
    QFont font;

    bool operator==(const WidthQuestion&) const = default;
};

size_t qHash(const WidthQuestion& q, size_t seed = 0)
{
    return qHashMulti(seed, q.name, q.font);
}

// Every vanel's name is measured at every drawing of a ring, and shaping a
// thousand names took longer than a frame: the widths are kept for the app's
// life, up to a bound. Main thread only.
QHash<WidthQuestion, double>& keptWidths()
{
    static QHash<WidthQuestion, double> widths;
    assertMainThread();
    return widths;
}

constexpr qsizetype keptWidthLimit = 20000;

} // namespace

double VanelView::nameWidth(const QString& name, double textScale)
{
    const WidthQuestion question{name, nameFont(textScale)};
    QHash<WidthQuestion, double>& kept = keptWidths();
    if (const auto found = kept.constFind(question); found != kept.constEnd())
        return *found;
    const double width = widestLine(name, QFontMetricsF(question.font));
    if (kept.size() >= keptWidthLimit)
        kept.clear();
    kept.insert(question, width);
    return width;
}

namespace {

// Whether a name box of that size can be known not to fit without building
// the outline: its corners, which the fit tests, spread across or along the
// vanel's axis further than any point of the outline. A vanel of a ring of
// thousands is a sliver no name fits in.
bool outspreads(FlowerKind kind, int siblings, double length, double angle, double span, double height)
{
    // Beyond the hull's own slack either side.
    constexpr double slack = 0.05;
    const QSizeF extent = SingleVanelShape::controlExtent(kind, std::max(siblings, 5)) * length;
    const double across = std::abs(std::cos(angle));
    const double along = std::abs(std::sin(angle));
    return span * across + height * along > extent.width() + slack
           || span * along + height * across > extent.height() + slack;
}

// The fit test against an outline already built for the length and angle.
bool fitsIn(const OutlineScanlines& shape, double width, int lines, double length, double angle, double nameShift,
            double nameSide, double textScale, bool showsIcon)
{
    if (length <= 0)
        return false;
    const double r = 0.16 * length + nameShift;
    const double cx = length / 2 + std::sin(angle) * r + std::cos(angle) * nameSide;
    const double cy = length / 2 - std::cos(angle) * r + std::sin(angle) * nameSide;
    const double left = cx - width / 2 - 3;
    const double span = width + 6;
    const double half = boxHeight(textScale, lines) / 2;
    const double top = cy - half;
    const double bottom = cy + half;

    // Every point tested, in order, until one is not inside.
    auto everyPoint = [&](const auto& inside) {
        const int steps = std::max(int(span / 2), 6);
        for (int i = 0; i <= steps; ++i) {
            const double x = left + span * i / steps;
            if (!inside(QPointF(x, top)) || !inside(QPointF(x, bottom)))
                return false;
        }
        if (!showsIcon)
            return true;
        const double icon = std::min(0.19 * length, 21.0);
        const double row = top - (icon + 2);
        const bool rowInside = everyStep(-icon / 2, icon / 2, 2, [&](double d) { return inside(QPointF(cx + d, row)); });
        if (!rowInside)
            return false;
        return everyStep(row, top, 2, [&](double y) {
            return inside(QPointF(cx - icon / 2, y)) && inside(QPointF(cx + icon / 2, y));
        });
    };
    // A box too wide for the outline somewhere is told from its hull alone,
    // at the outermost points: within a convex hull they hold every point
    // between them.
    const int steps = std::max(int(span / 2), 6);
    const double right = left + span * steps / steps;
    for (const QPointF& corner : {QPointF(left, top), QPointF(right, top), QPointF(left, bottom), QPointF(right, bottom)})
        if (!shape.mayContain(corner))
            return false;
    if (showsIcon) {
        const double icon = std::min(0.19 * length, 21.0);
        const double row = top - (icon + 2);
        const double lowest = lastStep(row, top, 2);
        for (const double x : {cx - icon / 2, cx + lastStep(-icon / 2, icon / 2, 2)})
            if (!shape.mayContain(QPointF(x, row)))
                return false;
        for (const double x : {cx - icon / 2, cx + icon / 2})
            if (!shape.mayContain(QPointF(x, lowest)))
                return false;
    }
    return everyPoint([&](const QPointF& p) { return shape.contains(p); });
}

} // namespace

bool VanelView::nameFits(double width, int lines, FlowerKind kind, int siblings, double length, double angle,
                         double nameShift, double textScale, bool showsIcon, double nameSide)
{
    if (length <= 0 || outspreads(kind, siblings, length, angle, width + 6, boxHeight(textScale, lines)))
        return false;
    return fitsIn(outline(kind, siblings, angle, length), width, lines, length, angle, nameShift, nameSide,
                  textScale, showsIcon);
}

namespace {

// Everything a room depends on.
struct RoomQuestion {
    FlowerKind::Case kind;
    int siblings;
    double length;
    double angle;
    double nameShift;
    double textScale;
    int lines;
    bool showsIcon;
    double nameSide;

    bool operator==(const RoomQuestion&) const = default;
};

size_t qHash(const RoomQuestion& q, size_t seed = 0)
{
    return qHashMulti(seed, int(q.kind), q.siblings, q.length, q.angle, q.nameShift, q.textScale, q.lines,
                      q.showsIcon, q.nameSide);
}

// Each vanel's room is measured again at every drawing of a new ring (two
// bisections of some eight hundred outline tests each), and a flower built
// afresh after a reload asks the same questions as the one before it: the
// answers are kept for the app's life, up to a bound. Main thread only.
QHash<RoomQuestion, double>& keptRooms()
{
    static QHash<RoomQuestion, double> rooms;
    assertMainThread();
    return rooms;
}

constexpr qsizetype keptRoomLimit = 20000;

} // namespace

double VanelView::nameRoom(FlowerKind kind, int siblings, double length, double angle, double nameShift,
                           double textScale, int lines, bool showsIcon, double nameSide)
{
    if (length <= 0)
        return 0;
    const RoomQuestion question{kind, siblings, length, angle, nameShift, textScale, lines, showsIcon, nameSide};
    QHash<RoomQuestion, double>& kept = keptRooms();
    if (const auto found = kept.constFind(question); found != kept.constEnd())
        return *found;
    const double room = measuredRoom(kind, siblings, length, angle, nameShift, textScale, lines, showsIcon, nameSide);
    if (kept.size() >= keptRoomLimit)
        kept.clear();
    kept.insert(question, room);
    return room;
}

double VanelView::measuredRoom(FlowerKind kind, int siblings, double length, double angle, double nameShift,
                               double textScale, int lines, bool showsIcon, double nameSide)
{
    if (length <= 0 || outspreads(kind, siblings, length, angle, 6, boxHeight(textScale, lines)))
        return 0;
    const OutlineScanlines& shape = outline(kind, siblings, angle, length);
    auto fits = [&](double width) {
        return fitsIn(shape, width, lines, length, angle, nameShift, nameSide, textScale, showsIcon);
    };
    if (!fits(0))
        return 0;
    double lo = 0;
    double hi = length;
    for (int i = 0; i < roomBisections; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

double VanelView::fittedRoom(const QString& name, FlowerKind kind, int siblings, double length, double angle,
                             double nameShift, double textScale, bool showsIcon, double nameSide)
{
    auto room = [&](int lines) {
        return nameRoom(kind, siblings, length, angle, nameShift, textScale, lines, showsIcon, nameSide);
    };
    const bool hasSpace = name.contains(QLatin1Char(' '));
    const bool hasLineFeed = name.contains(QLatin1Char('\n'));
    if (hasLineFeed)
        return room(2);
    const double oneLine = room(1);
    if (!hasSpace)
        return oneLine;
    // A sliver of a ring of thousands has room for no line: its name need
    // not be measured to know it gets none.
    if (oneLine <= 0) {
        const double twoLines = room(2);
        if (twoLines <= 0)
            return twoLines;
    }
    if (oneLine >= smallestNameScale * nameWidth(name, textScale))
        return oneLine;
    return room(2);
}

std::optional<QString> VanelView::hyphenBreak(const QString& name, double textScale)
{
    // An empty piece (two soft hyphens together, or one at an end) offers no
    // break: it would leave a line holding only the hyphen.
    const QStringList pieces = name.split(softHyphen, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return std::nullopt;
    std::optional<QString> best;
    double bestWidth = 0;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString candidate = pieces.mid(0, i).join(QString()) + QStringLiteral("-\n")
                                  + pieces.mid(i).join(QString());
        const double width = nameWidth(candidate, textScale);
        if (!best || width < bestWidth) {
            best = candidate;
            bestWidth = width;
        }
    }
    return best;
}

QString VanelView::shownName(const QString& name, double room, double textScale)
{
    const QString plain = withoutSoftHyphens(name);
    if (name.contains(softHyphen) && room < smallestNameScale * nameWidth(plain, textScale) + 2) {
        if (auto broken = hyphenBreak(name, textScale))
            return *broken;
    }
    return plain;
}

namespace {

// What one name asks of a vanel: a box that wide on one line, or else on two.
struct NameNeed {
    double oneLine = 0;
    std::optional<double> twoLines;
};

// The fit test at one length and angle for box widths of one line count,
// remembering the widest width seen to fit and the narrowest seen not to: a
// wider box fits nowhere a narrower one does not (the room search relies on
// the same), so most names are answered without testing the outline.
class WidthFits {
public:
    WidthFits(const OutlineScanlines& shape, int lines, double length, double angle, double textScale, bool showsIcon)
        : m_shape(shape), m_lines(lines), m_length(length), m_angle(angle), m_textScale(textScale),
          m_showsIcon(showsIcon)
    {
    }

    bool operator()(double width)
    {
        if (width <= m_widestFitting)
            return true;
        if (width >= m_narrowestFailing)
            return false;
        const bool fits = fitsIn(m_shape, width, m_lines, m_length, m_angle, 0, 0, m_textScale, m_showsIcon);
        (fits ? m_widestFitting : m_narrowestFailing) = width;
        return fits;
    }

private:
    const OutlineScanlines& m_shape;
    int m_lines;
    double m_length;
    double m_angle;
    double m_textScale;
    bool m_showsIcon;
    double m_widestFitting = -std::numeric_limits<double>::infinity();
    double m_narrowestFailing = std::numeric_limits<double>::infinity();
};

std::vector<NameNeed> nameNeeds(const QStringList& names, double textScale)
{
    assertMainThread();
    const QFontMetricsF metrics(VanelView::nameFont(textScale));
    std::vector<NameNeed> needs;
    needs.reserve(size_t(names.size()));
    for (const QString& name : names) {
        NameNeed need{widestLine(name, metrics) + 2, std::nullopt};
        const QStringList parts = words(name);
        if (parts.size() >= 2) {
            double widest = 0;
            for (const QString& word : parts)
                widest = std::max(widest, widestLine(word, metrics));
            need.twoLines = widest + 2;
        } else if (auto broken = VanelView::hyphenBreak(name, textScale)) {
            need.twoLines = VanelView::nameWidth(*broken, textScale) + 2;
        }
        needs.push_back(need);
    }
    // The widest first: once it fits, every narrower name is known to.
    std::sort(needs.begin(), needs.end(), [](const NameNeed& a, const NameNeed& b) { return a.oneLine > b.oneLine; });
    return needs;
}

} // namespace

double VanelView::lengthToFit(const QStringList& names, FlowerKind kind, int siblings, double base,
                              double textScale, bool showsIcon)
{
    const std::vector<NameNeed> needs = nameNeeds(names, textScale);

    auto fitsAt = [&](double length) {
        if (needs.empty())
            return true;
        if (length <= 0)
            return false;
        for (int i = 0; i <= 5; ++i) {
            const double angle = i * std::numbers::pi / 5;
            const OutlineScanlines& shape = outline(kind, siblings, angle, length);
            WidthFits oneLine(shape, 1, length, angle, textScale, showsIcon);
            WidthFits twoLines(shape, 2, length, angle, textScale, showsIcon);
            for (const NameNeed& need : needs) {
                if (!oneLine(need.oneLine) && !(need.twoLines && twoLines(*need.twoLines)))
                    return false;
            }
        }
        return true;
    };

    for (double length = base;; length += 4) {
        if (length >= lengthCap)
            return lengthCap;
        if (fitsAt(length))
            return length;
    }
}
