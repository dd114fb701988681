// The name-fitting half of VanelView: pure geometry and text measures.
#include "OrvalinUI/VanelView.h"

#include "OrvalinGlance/GlanceStyle.h"
#include "OrvalinGlance/SingleVanelShape.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <numbers>

// U+00AD marks a place where a name may be broken. It is stripped before measuring and showing,
// and only hyphenBreak turns one into a visible hyphen.
const QChar VanelView::softHyphen(0x00AD);

namespace {

// Height of one text line as a multiple of the font size.
constexpr double lineHeightFactor = 1.2;
// Twelve halvings narrow the search to 1/4096 of the length, about 0.04 for a length of 160.
constexpr int roomBisections = 12;

// Passes when no application object exists, and checks nothing in builds that disable Q_ASSERT.
void assertMainThread()
{
    // The text system measures on the GUI thread only.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

QString withoutSoftHyphens(QString name)
{
    return name.remove(VanelView::softHyphen);
}

// The shape fills a square of side `length` and is built for at least five siblings. Winding fill
// keeps overlapping parts of the path inside; the default odd-even rule could count them as holes.
QPainterPath outline(FlowerKind kind, int siblings, double angle, double length)
{
    QPainterPath path =
        SingleVanelShape(kind, std::max(siblings, 5), angle).path(QRectF(0, 0, length, length));
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Every point of a stride from `from` up to `to`, `to` included when the
// steps land on it.
template <typename Visit>
bool everyStep(double from, double to, double step, Visit visit)
{
    // Each value is computed from the index, so rounding errors do not add up. From -10.5 to 10.5
    // in steps of 2 the last point is 9.5; the end itself is not visited.
    for (int i = 0;; ++i) {
        const double value = from + step * i;
        if (value > to)
            return true;
        if (!visit(value))
            return false;
    }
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

// A name with line feeds is as wide as its widest line.
double VanelView::nameWidth(const QString& name, double textScale)
{
    assertMainThread();
    const QFontMetricsF metrics(nameFont(textScale));
    double widest = 0;
    for (const QString& line : withoutSoftHyphens(name).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

namespace {

// The fit test against an outline already built for the length and angle.
bool fitsIn(const QPainterPath& shape, double width, int lines, double length, double angle, double nameShift,
            double nameSide, double textScale, bool showsIcon)
{
    if (length <= 0)
        return false;
    // The name's centre lies 16% of the length out from the middle, along the angle. Angle 0
    // points up and grows clockwise, as y runs downwards: length 100 with no shifts gives the
    // centre (50, 34). `nameSide` moves it at right angles to that direction.
    const double r = 0.16 * length + nameShift;
    const double cx = length / 2 + std::sin(angle) * r + std::cos(angle) * nameSide;
    const double cy = length / 2 - std::cos(angle) * r + std::sin(angle) * nameSide;
    const double left = cx - width / 2 - 3;
    const double span = width + 6;
    const double half = VanelView::nameSize * textScale * lineHeightFactor * lines / 2 + 1;
    const double top = cy - half;
    const double bottom = cy + half;

    // Samples the top and bottom edges of the text box about every 2 units: a width of 50 spans 56
    // with its margins and takes 28 steps. Narrow names still get 6 steps.
    const int steps = std::max(int(span / 2), 6);
    for (int i = 0; i <= steps; ++i) {
        const double x = left + span * i / steps;
        if (!shape.contains(QPointF(x, top)) || !shape.contains(QPointF(x, bottom)))
            return false;
    }
    if (!showsIcon)
        return true;

    // The icon sits 2 above the text, which does not move to make room for it. Its top edge is
    // tested first, then both sides down to the text. At length 100 it is 19 wide; from about 111
    // on it stays at 21.
    const double icon = std::min(0.19 * length, 21.0);
    const double row = top - (icon + 2);
    const bool rowInside = everyStep(-icon / 2, icon / 2, 2, [&](double d) {
        return shape.contains(QPointF(cx + d, row));
    });
    if (!rowInside)
        return false;
    return everyStep(row, top, 2, [&](double y) {
        return shape.contains(QPointF(cx - icon / 2, y)) && shape.contains(QPointF(cx + icon / 2, y));
    });
}

} // namespace

bool VanelView::nameFits(double width, int lines, FlowerKind kind, int siblings, double length, double angle,
                         double nameShift, double textScale, bool showsIcon, double nameSide)
{
    if (length <= 0)
        return false;
    return fitsIn(outline(kind, siblings, angle, length), width, lines, length, angle, nameShift, nameSide,
                  textScale, showsIcon);
}

// Finds the widest name that fits by bisection, building the outline once for all the trials. It
// relies on a narrower name fitting wherever a wider one does.
double VanelView::nameRoom(FlowerKind kind, int siblings, double length, double angle, double nameShift,
                           double textScale, int lines, bool showsIcon, double nameSide)
{
    if (length <= 0)
        return 0;
    const QPainterPath shape = outline(kind, siblings, angle, length);
    auto fits = [&](double width) {
        return fitsIn(shape, width, lines, length, angle, nameShift, nameSide, textScale, showsIcon);
    };
    // The search needs a lower bound that fits; `lo` then only takes widths that passed, so the
    // result is itself a tested width.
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

// Text already broken by a line feed is measured as two lines. Otherwise one line is preferred,
// and a name with a space gets the two-line room only if shrinking to the smallest scale would not
// fit it on one.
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
    if (!hasSpace || oneLine >= smallestNameScale * nameWidth(name, textScale))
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
    // Tries every break between pieces and keeps the one whose wider line is narrowest; the
    // earliest wins a tie. Pieces "ab", "cd" and "ef" give "ab-" over "cdef" and "abcd-" over
    // "ef".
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
    // Breaks the name only when it is too wide even at the smallest scale, with 2 to spare. If no
    // usable break exists, the plain name is returned although it is too wide.
    if (name.contains(softHyphen) && room < smallestNameScale * nameWidth(plain, textScale) + 2) {
        if (auto broken = hyphenBreak(name, textScale))
            return *broken;
    }
    return plain;
}

// Searches upwards from `base` for the first length at which every name fits at full size, on one
// line or on two.
double VanelView::lengthToFit(const QStringList& names, FlowerKind kind, int siblings, double base,
                              double textScale, bool showsIcon)
{
    struct Need {
        double oneLine;
        std::optional<double> twoLines;
    };
    std::vector<Need> needs;
    for (const QString& name : names) {
        Need need{nameWidth(name, textScale) + 2, std::nullopt};
        const QStringList parts = words(name);
        if (parts.size() >= 2) {
            double widest = 0;
            for (const QString& word : parts)
                widest = std::max(widest, nameWidth(word, textScale));
            // With two words, each takes a line, so the wider word decides. Soft hyphens are
            // considered only for names without several words.
            need.twoLines = widest + 2;
        } else if (auto broken = hyphenBreak(name, textScale)) {
            need.twoLines = nameWidth(*broken, textScale) + 2;
        }
        needs.push_back(need);
    }

    auto fitsAt = [&](double length) {
        // With no names the result is `base`, unless that already reaches the cap.
        if (needs.empty())
            return true;
        if (length <= 0)
            return false;
        // Tests six angles, from 0 to 180 degrees in steps of 36, and shares each outline among
        // all names.
        for (int i = 0; i <= 5; ++i) {
            const double angle = i * std::numbers::pi / 5;
            const QPainterPath shape = outline(kind, siblings, angle, length);
            for (const Need& need : needs) {
                auto fits = [&](double width, int lines) {
                    return fitsIn(shape, width, lines, length, angle, 0, 0, textScale, showsIcon);
                };
                if (!fits(need.oneLine, 1) && !(need.twoLines && fits(*need.twoLines, 2)))
                    return false;
            }
        }
        return true;
    };

    // Lengths grow by 4, so a base of 150 tries 150, 154, 158 and so on. The cap ends the search
    // and is returned without a fit test, so names may still be too wide there.
    for (double length = base;; length += 4) {
        if (length >= lengthCap)
            return lengthCap;
        if (fitsAt(length))
            return length;
    }
}
