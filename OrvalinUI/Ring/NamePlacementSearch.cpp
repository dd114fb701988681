#include "OrvalinUI/Ring/NamePlacementSearch.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <map>
#include <cmath>

namespace {

// Keys are made for every vanel at every opening: written straight into one
// string, parts joined by dashes, rather than joined from pieces.
class KeyText {
public:
    KeyText() { m_text.reserve(128); }

    KeyText& add(QStringView part)
    {
        separate();
        m_text += part;
        return *this;
    }

    // The value cut towards zero.
    KeyText& addWhole(double value)
    {
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), qint64(std::trunc(value)));
        separate();
        m_text += QLatin1StringView(digits, written.ptr - digits);
        return *this;
    }

    // In upper case, without braces.
    KeyText& add(const QUuid& id)
    {
        // Written into a buffer of its own and added at once: a character
        // at a time into the key cost as much as the rest of the key.
        char16_t text[36];
        char16_t* end = text;
        const auto hex = [&end](quint64 value, int digits) {
            static constexpr char16_t hexDigits[] = u"0123456789ABCDEF";
            for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
                *end++ = hexDigits[(value >> shift) & 0xF];
        };
        hex(id.data1, 8);
        *end++ = u'-';
        hex(id.data2, 4);
        *end++ = u'-';
        hex(id.data3, 4);
        *end++ = u'-';
        hex(quint64(id.data4[0]) << 8 | id.data4[1], 4);
        *end++ = u'-';
        for (int i = 2; i < 8; ++i)
            hex(id.data4[i], 2);
        return add(QStringView(text, end - text));
    }

    QString take() { return std::move(m_text); }

private:
    void separate()
    {
        if (!m_text.isEmpty())
            m_text += u'-';
    }

    QString m_text;
};

// One scale at a time is in use: its text is made once.
const QString& keptScaleText(double value)
{
    thread_local double keptValue = std::numeric_limits<double>::quiet_NaN();
    thread_local QString keptText;
    if (value != keptValue) {
        keptText = NamePlacementSearch::scaleText(value);
        keptValue = value;
    }
    return keptText;
}

} // namespace

NamePlacementSearch::NamePlacementSearch(const std::vector<Placed>& placed, FlowerKind kind, VanelLabels labels,
                                         double textScale)
    : m_placed(placed), m_kind(kind), m_labels(labels), m_textScale(textScale)
{
}

QString NamePlacementSearch::scaleText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString NamePlacementSearch::displayName(const Placed& placed)
{
    return StarterText::name(placed.vanel);
}

QString NamePlacementSearch::outerKey(const Placed& placed) const
{
    return KeyText()
        .add(placed.vanel.id)
        .addWhole(placed.length)
        .addWhole(placed.angle * 1000)
        .addWhole(double(m_placed.size()))
        .add(m_kind.rawValue())
        .add(rawValue(m_labels))
        .add(keptScaleText(m_textScale))
        .add(displayName(placed))
        .take();
}

QString NamePlacementSearch::frontKey(const Placed& placed) const
{
    return KeyText()
        .add(u"front")
        .add(placed.vanel.id)
        .addWhole(placed.length)
        .addWhole(placed.angle * 1000)
        .addWhole(placed.siblings)
        .add(m_kind.rawValue())
        .add(keptScaleText(m_textScale))
        .add(displayName(placed))
        .take();
}

std::vector<std::pair<double, double>> NamePlacementSearch::candidates(double length)
{
    std::vector<std::pair<double, double>> offsets;
    if (length * 0.5 < 0)
        return offsets;
    const int n = int(std::trunc(length * 0.3 * 0.25));
    for (double shift = 0; shift <= length * 0.5; shift += 4) {
        for (int k = -n; k <= n; ++k)
            offsets.emplace_back(shift, 4.0 * k);
    }
    std::stable_sort(offsets.begin(), offsets.end(), [](const auto& a, const auto& b) {
        return a.first + 1.5 * std::abs(a.second) < b.first + 1.5 * std::abs(b.second);
    });
    return offsets;
}

std::optional<QString> NamePlacementSearch::alternativeText(const QString& displayName) const
{
    const QString plain = QString(displayName).remove(VanelView::softHyphen);
    if (!plain.contains(QLatin1Char(' ')))
        return VanelView::hyphenBreak(displayName, m_textScale);
    const QStringList words = plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::optional<QString> best;
    double bestWidth = 0;
    for (qsizetype k = 1; k < words.size(); ++k) {
        const QString candidate = words.mid(0, k).join(QLatin1Char(' ')) + QLatin1Char('\n')
                                  + words.mid(k).join(QLatin1Char(' '));
        const double width = VanelView::nameWidth(candidate, m_textScale);
        if (!best || width < bestWidth) {
            best = candidate;
            bestWidth = width;
        }
    }
    return best;
}

QPainterPath NamePlacementSearch::outline(const Placed& placed) const
{
    const QRectF square(placed.point.x() - placed.length / 2, placed.point.y() - placed.length / 2,
                        placed.length, placed.length);
    QPainterPath path = SingleVanelShape(m_kind, std::max(placed.siblings, 5), placed.angle).path(square);
    path.setFillRule(Qt::WindingFill);
    return path;
}

NamePlacementSearch::Outlines NamePlacementSearch::outlines(const Placed& placed) const
{
    Outlines shapes{OutlineScanlines(outline(placed)), {}};
    // A point is tested against the inner outlines only once it lies inside
    // the vanel's own, so an inner outline whose bounds stay clear of the
    // own outline's can never hold it (a path holds no point outside its
    // control points' rectangle); at a thousand vanels those were nearly all.
    const QRectF reach = shapes.own.controlPointRect().adjusted(-1, -1, 1, 1);
    std::map<int, double> reachPerHeight;
    for (const Placed& other : m_placed) {
        if (other.ring >= placed.ring)
            continue;
        const int count = std::max(other.siblings, 5);
        auto known = reachPerHeight.find(count);
        if (known == reachPerHeight.end())
            known = reachPerHeight.emplace(count, SingleVanelShape::controlReach(m_kind, count)).first;
        const double radius = known->second * other.length + 1;
        if (!reach.intersects(QRectF(other.point.x() - radius, other.point.y() - radius, 2 * radius, 2 * radius)))
            continue;
        const QPainterPath inner = outline(other);
        if (reach.intersects(inner.controlPointRect()))
            shapes.inner.emplace_back(inner);
    }
    return shapes;
}

bool NamePlacementSearch::nameIsClear(const Placed& placed, double shift, double side, double margin,
                                      const std::optional<QString>& text, double scale) const
{
    const QString shown = text.value_or(displayName(placed));
    const int lines = shown.contains(QLatin1Char('\n')) ? 2 : 1;
    return nameIsClear(placed, outlines(placed), shift, side, margin, VanelView::nameWidth(shown, m_textScale),
                       lines, scale);
}

bool NamePlacementSearch::nameIsClear(const Placed& placed, const Outlines& shapes, double shift, double side,
                                      double margin, double textWidth, int lines, double scale) const
{
    const double length = placed.length;
    const double sine = std::sin(placed.angle);
    const double cosine = std::cos(placed.angle);
    const double r = shift + 0.16 * length;
    const double cx = placed.point.x() + r * sine + side * cosine;
    const double cy = placed.point.y() - r * cosine + side * sine;
    const double hw = (scale * textWidth + 2) * 0.5;
    const double hh = m_textScale * VanelView::nameSize * scale * 1.2 * lines * 0.5;
    const double x0 = cx - hw - 3 - margin;
    const double x1 = cx + hw + 3 + margin;
    const double y0 = cy - hh - 1 - margin;
    const double y1 = cy + hh + 1 + margin;

    // Every sample point, in order, until one fails the test.
    auto everySample = [&](const auto& passes) {
        const int k = std::max(int((x1 - x0) * 0.5), 6);
        for (int i = 0; i <= k; ++i) {
            const double x = x0 + (x1 - x0) * i / k;
            if (!passes(QPointF(x, y0)) || !passes(QPointF(x, y1)))
                return false;
        }
        const double h = y1 - y0;
        for (const double y : {y0 + h / 4, y0 + h / 2, y0 + 3 * h / 4}) {
            if (!passes(QPointF(x0, y)) || !passes(QPointF(x1, y)))
                return false;
        }
        if (m_labels == VanelLabels::textOnly)
            return true;
        // The icon stands above the name.
        const double icon = std::min(0.19 * length, 21.0);
        const double iconY = cy - hh - 1 - icon / 2;
        const double e = icon / 2 + margin;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                if (!passes(QPointF(cx + i * e, iconY + j * e)))
                    return false;
            }
        }
        return true;
    };
    // Most candidates reach out of the vanel's own outline somewhere: told
    // from its hull at the corners of the box and of the icon's points,
    // without the rows the exact test needs. Within a convex hull those
    // corners hold every point between them.
    const int k = std::max(int((x1 - x0) * 0.5), 6);
    const double xk = x0 + (x1 - x0) * k / k;
    for (const QPointF& corner : {QPointF(x0, y0), QPointF(xk, y0), QPointF(x0, y1), QPointF(xk, y1)})
        if (!shapes.own.mayContain(corner))
            return false;
    if (m_labels != VanelLabels::textOnly) {
        const double icon = std::min(0.19 * length, 21.0);
        const double iconY = cy - hh - 1 - icon / 2;
        const double e = icon / 2 + margin;
        for (const int i : {-1, 1})
            for (const int j : {-1, 1})
                if (!shapes.own.mayContain(QPointF(cx + i * e, iconY + j * e)))
                    return false;
    }
    return everySample([&](const QPointF& point) {
        if (!shapes.own.contains(point))
            return false;
        return std::none_of(shapes.inner.begin(), shapes.inner.end(),
                            [&](const OutlineScanlines& inner) { return inner.contains(point); });
    });
}

NamePlacementSearch::NamePlacement NamePlacementSearch::outerPlacement(const Placed& placed,
                                                                       double fallbackShift) const
{
    const QString name = displayName(placed);
    struct Text {
        std::optional<QString> text;
        double width;
        int lines;
    };
    std::vector<Text> texts{{std::nullopt, VanelView::nameWidth(name, m_textScale), 1}};
    if (auto alternative = alternativeText(name))
        texts.push_back({alternative, VanelView::nameWidth(*alternative, m_textScale), 2});

    const Outlines shapes = outlines(placed);
    const auto offsets = candidates(placed.length);
    for (const double margin : margins) {
        for (const double scale : scales) {
            for (const Text& text : texts) {
                for (const auto& [shift, side] : offsets) {
                    if (nameIsClear(placed, shapes, shift, side, margin, text.width, text.lines, scale))
                        return {shift, side, true, text.text, scale};
                }
            }
        }
    }
    return {fallbackShift, 0, false, std::nullopt, 1};
}

NamePlacementSearch::FrontName NamePlacementSearch::frontName(const Placed& placed) const
{
    const QString name = displayName(placed);
    const bool brokenByHand = name.contains(QLatin1Char('\n'));
    return {VanelView::nameWidth(name, m_textScale), brokenByHand || name.contains(QLatin1Char(' ')), brokenByHand};
}

double NamePlacementSearch::room(const Placed& placed, const FrontName& name, double shift, double side) const
{
    auto roomFor = [&](int lines) {
        return VanelView::nameRoom(m_kind, placed.siblings, placed.length, placed.angle, shift, m_textScale,
                                   lines, true, side);
    };
    const double oneLine = roomFor(1);
    const bool needsTwo = name.brokenByHand || name.width * VanelView::smallestNameScale > oneLine;
    return name.spaced && needsTwo ? roomFor(2) : oneLine;
}

std::vector<double> NamePlacementSearch::axisShifts(double length)
{
    std::vector<double> shifts{0};
    const int n = int(std::trunc(length * 0.15 * 0.25));
    for (int k = 1; k <= n; ++k) {
        shifts.push_back(-4.0 * k);
        shifts.push_back(4.0 * k);
    }
    return shifts;
}

std::vector<std::pair<double, double>> NamePlacementSearch::acrossOffsets(double length)
{
    std::vector<std::pair<double, double>> offsets;
    const std::vector<double> shifts = axisShifts(length);
    const int n = int(std::trunc(length * 0.3 * 0.25));
    for (int k = 1; k <= n; ++k) {
        for (const double side : {-4.0 * k, 4.0 * k}) {
            for (const double shift : shifts)
                offsets.emplace_back(shift, side);
        }
    }
    return offsets;
}

NamePlacementSearch::Roomiest NamePlacementSearch::roomiest(const Placed& placed, const FrontName& name,
                                                           const std::vector<std::pair<double, double>>& offsets,
                                                           Roomiest best) const
{
    const double want = name.width * VanelView::smallestNameScale;
    for (const auto& [shift, side] : offsets) {
        // Most offsets matter not at all: a box as wide as what the offset
        // must beat does not fit there, on one line or on two. One fit test
        // tells, where measuring the room takes a dozen or more.
        const double mustBeat = std::min(want, best.room + 4);
        if (!VanelView::nameFits(mustBeat, 1, m_kind, placed.siblings, placed.length, placed.angle, shift, m_textScale,
                                 true, side))
            continue;
        const double r = room(placed, name, shift, side);
        if (r >= want)
            return {shift, side, r, true};
        // A later offset wins only when it gives clearly more room.
        if (r > best.room + 4)
            best = {shift, side, r, false};
    }
    return best;
}

NamePlacementSearch::NamePlacement NamePlacementSearch::frontPlacement(const Placed& placed) const
{
    const FrontName name = frontName(placed);
    Roomiest best{0, 0, room(placed, name, 0, 0), false};
    if (best.room >= name.width * VanelView::smallestNameScale)
        return {0, 0, true, std::nullopt, 1};
    std::vector<std::pair<double, double>> along;
    for (const double shift : axisShifts(placed.length)) {
        if (shift != 0)
            along.emplace_back(shift, 0);
    }
    best = roomiest(placed, name, along, best);
    if (best.room > 0)
        return {best.shift, 0, true, std::nullopt, 1};
    // A vanel lying nearly flat may have no room on its axis at all: the icon
    // row above the name leaves its upper edge at every shift, and the name
    // would not show. Across the axis it shows as much of the name as the
    // vanel holds; the view fits the name into the room found there.
    const Roomiest across = roomiest(placed, name, acrossOffsets(placed.length), best);
    if (across.side == 0)
        return {best.shift, 0, true, std::nullopt, 1};
    return {across.shift, across.side, false, std::nullopt, 1};
}
