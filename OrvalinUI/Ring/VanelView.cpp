#include "OrvalinUI/Ring/VanelView.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Ring/VanelSurface.h"
#include "OrvalinUI/Ring/VanelVein.h"
#include "OrvalinUI/Text/TextLineBreaks.h"

#include <QApplication>
#include <QCache>
#include <QHash>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr double stackSpacing = 2;
// Steps by which a name shrinks towards its smallest scale before it is cut.
constexpr int shrinkSteps = 14;

} // namespace

namespace {

// Names fitted are kept for the app's life, this many at most: a ring fits
// every name again at each opening, the same name in the same room comes out
// the same, and a thousand fits took most of a frame.
constexpr int keptFitLimit = 4096;

// A fitted name without its font, which is made again when it is taken: a
// font kept past the application's end is unsafe to destroy.
struct KeptFit {
    QStringList lines;
    double fontScale = 1;
    double lineHeight = 0;
    bool fits = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// The shortest text that reads back as the value: formatting 17 digits
// cost as much as the rest of a fit found again.
void appendExact(QString& key, double value)
{
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    key += QLatin1StringView(digits, written.ptr - digits);
    key += QChar(0x1f);
}

QString fitKey(const QString& text, double textScale, double width, int lineLimit)
{
    QString key;
    key.reserve(text.size() + 96);
    key += text;
    key += QChar(0x1f);
    appendExact(key, textScale);
    appendExact(key, width);
    key += QString::number(lineLimit);
    key += QChar(0x1f);
    // The font's key, so that a change of the app's font is fitted afresh.
    key += VanelView::nameFont(textScale).key();
    return key;
}

KeptFit fitAnew(const QString& text, double textScale, double width, int lineLimit)
{
    for (int step = 0; step <= shrinkSteps; ++step) {
        const double scale = 1 - (1 - VanelView::smallestNameScale) * step / shrinkSteps;
        const QFontMetricsF metrics(VanelView::nameFont(textScale * scale));
        TextLineBreaks::Lines wrapped = TextLineBreaks::wrap(text, metrics, width, lineLimit);
        if (!wrapped.fits && step < shrinkSteps)
            continue;
        if (!wrapped.fits) {
            // Cut at the smallest scale; a line too narrow even for the
            // ellipsis is left blank rather than showing a stray glyph.
            for (QString& line : wrapped.lines)
                line = TextLineBreaks::elided(line, metrics, width);
        }
        return {wrapped.lines, textScale * scale, metrics.height(), wrapped.fits, TextLineBreaks::direction(text)};
    }
    return {};
}

} // namespace

VanelView::FittedName VanelView::fitName(const QString& text, double textScale, double width, int lineLimit)
{
    thread_local QCache<QString, KeptFit> kept(keptFitLimit);
    const auto fitted = [](const KeptFit& fit) -> FittedName {
        return {fit.lines, nameFont(fit.fontScale), fit.lineHeight, fit.fits, fit.direction};
    };
    const QString key = fitKey(text, textScale, width, lineLimit);
    if (const KeptFit* found = kept.object(key))
        return fitted(*found);
    const KeptFit fit = fitAnew(text, textScale, width, lineLimit);
    kept.insert(key, new KeptFit(fit));
    return fitted(fit);
}

QTextOption VanelView::nameLineOption(Qt::LayoutDirection direction)
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    return option;
}

namespace {

void paintEllipsis(QPainter& painter, const QRectF& box, const QColor& colour)
{
    // Three bold dots, as the group mark.
    const double dot = box.height() * 0.28;
    const double gap = box.height() * 0.36;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = -1; i <= 1; ++i)
        painter.drawEllipse(QPointF(box.center().x() + i * gap, box.center().y()), dot / 2, dot / 2);
}

} // namespace

VanelView::VanelView(const Look& look, QWidget* parent) : QWidget(parent), m_look(look)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(look.name.value_or(QString()).remove(softHyphen));
}

void VanelView::setLook(const Look& look)
{
    m_look = look;
    setAccessibleName(look.name.value_or(QString()).remove(softHyphen));
    update();
}

QRectF VanelView::frame(const Look& look, const QPointF& centre)
{
    const double d = look.diameter;
    const QRectF square(centre.x() - d / 2, centre.y() - d / 2, d, d);
    const QRectF bounds = paintedBounds(look, square, drawing(look, square));
    // Centred on the square, as the widget draws it.
    const double halfWidth = std::max(centre.x() - bounds.left(), bounds.right() - centre.x());
    const double halfHeight = std::max(centre.y() - bounds.top(), bounds.bottom() - centre.y());
    return {centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

QRectF VanelView::square() const
{
    const double d = m_look.diameter;
    const QPointF centre = QRectF(rect()).center();
    return {centre.x() - d / 2, centre.y() - d / 2, d, d};
}

namespace {

// The stack of icon, name and group mark for a name box of that size, unscaled.
QRectF stackAround(const VanelView::Look& look, const QRectF& square, double nameHeight, double nameWidth)
{
    const bool named = look.name.has_value();
    const double icon = look.showsIcon ? VanelView::iconSize(look.diameter, named) : 0;
    const double mark = look.vanel.isGroup() ? VanelView::groupMarkSize(look.diameter) : 0;
    double height = 0;
    int parts = 0;
    for (const double part : {icon, named ? nameHeight : 0.0, mark}) {
        if (part > 0) {
            height += part;
            ++parts;
        }
    }
    height += stackSpacing * std::max(0, parts - 1);
    const double width = std::max({icon, named ? nameWidth : 0.0, 2 * mark});
    const QPointF centre = square.center() + VanelView::stackOffset(look);
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

} // namespace

QRectF VanelView::stackBox(const Look& look, const QRectF& square, const Drawing& drawing)
{
    return stackAround(look, square, drawing.name.height(), drawing.nameWidthLimit);
}

QRectF VanelView::iconBox(const Look& look, const QRectF& square, const Drawing& drawing)
{
    const QRectF stack = stackBox(look, square, drawing);
    const double icon = iconSize(look.diameter, look.name.has_value());
    return {stack.center().x() - icon / 2, stack.top(), icon, icon};
}

std::vector<QRectF> VanelView::nameLineBoxes(const Look& look, const QRectF& square, const Drawing& drawing)
{
    if (!look.name)
        return {};
    const QRectF stack = stackBox(look, square, drawing);
    double y = stack.top();
    if (look.showsIcon)
        y += iconSize(look.diameter, true) + stackSpacing;
    const FittedName& name = drawing.name;
    std::vector<QRectF> boxes;
    boxes.reserve(size_t(name.lines.size()));
    for (qsizetype i = 0; i < name.lines.size(); ++i) {
        boxes.emplace_back(stack.center().x() - drawing.nameWidthLimit / 2, y, drawing.nameWidthLimit,
                           name.lineHeight);
        y += name.lineHeight;
    }
    return boxes;
}

void VanelView::paintName(QPainter& painter, const Look& look, const QRectF& square, const Drawing& drawing,
                          const QColor& colour)
{
    const FittedName& name = drawing.name;
    const std::vector<QRectF> boxes = nameLineBoxes(look, square, drawing);
    painter.setFont(name.font);
    painter.setPen(colour);
    for (size_t i = 0; i < boxes.size(); ++i)
        painter.drawText(boxes[i], name.lines[qsizetype(i)], nameLineOption(name.direction));
}

int VanelView::iconPixels(const Look& look, double devicePixelRatio)
{
    const double icon = iconSize(look.diameter, look.name.has_value());
    return std::max(1, int(std::lround(icon * displayScale(look) * devicePixelRatio)));
}

namespace {

// What is drawn within `drawn` (unscaled, in the square's coordinates) as it
// is painted: scaled about the square's centre, with the surface's shadow
// (the glass one reaches no farther), the highlight stroke's half width and a
// pixel for antialiasing around it, all at that scale.
QRectF asPainted(const QRectF& drawn, const QPointF& centre, double scale)
{
    const QRectF scaled(centre + (drawn.topLeft() - centre) * scale, drawn.size() * scale);
    const double around = (VanelSurface::shadowReach() + 2) * scale;
    return scaled.adjusted(-around, -around, around, around);
}

// The outline, vein and stack as painted.
QRectF paintedAround(const VanelView::Look& look, const QRectF& square, const QPainterPath& surfaceOutline,
                     const QRectF& stack)
{
    QRectF drawn = surfaceOutline.boundingRect() | VanelVein(look.angle).path(square).boundingRect();
    if (!stack.isEmpty())
        drawn |= stack;
    return asPainted(drawn, square.center(), VanelView::displayScale(look));
}

} // namespace

QRectF VanelView::paintedBounds(const Look& look, const QRectF& square, const Drawing& drawing)
{
    return paintedAround(look, square, drawing.surfaceOutline, stackBox(look, square, drawing));
}

namespace {

// Everything a reach depends on: the outline, the name's room and text, the
// stack's parts, the display scale and the name's font. That font is the
// system font at the text scale's size and the screen's resolution: the
// system font is held as the app hands it out, sharing its data, so telling
// two apart costs a pointer's comparison until the system font changes.
struct ReachQuestion {
    FlowerKind::Case kind;
    int siblings;
    double angle;
    double diameter;
    QRectF square;
    std::optional<QString> name;
    double textScale;
    double nameShift;
    double nameSide;
    bool nameClear;
    double nameScale;
    bool showsIcon;
    bool isGroup;
    double displayScale;
    QFont systemFont;
    double fontResolution;

    static ReachQuestion of(const VanelView::Look& look, const QRectF& square)
    {
        return {look.bloom.kind,
                look.siblings,
                look.angle,
                look.diameter,
                square,
                look.name,
                look.textScale,
                look.nameShift,
                look.nameSide,
                look.nameClear,
                look.nameScale,
                look.showsIcon,
                look.vanel.isGroup(),
                VanelView::displayScale(look),
                look.name ? QApplication::font() : QFont(),
                look.name ? GlanceStyle::exactFontResolution() : 0.0};
    }
    bool operator==(const ReachQuestion&) const = default;
};

// The font is left to the comparison: hashing it would read all its fields.
size_t qHash(const ReachQuestion& q, size_t seed = 0)
{
    return qHashMulti(seed, int(q.kind), q.siblings, q.angle, q.diameter, q.square.x(), q.square.y(),
                      q.square.width(), q.square.height(), q.name.value_or(QString()), q.name.has_value(),
                      q.textScale, q.nameShift, q.nameSide, q.nameClear, q.nameScale, q.showsIcon, q.isGroup,
                      q.displayScale, q.fontResolution);
}

// A ring of many vanels asks every item's reach at each opening, and building
// the outlines and measuring the names' room took a fifth of a thousand-vanel
// summon: the answers are kept for the app's life, up to a bound. Main thread
// only, as the text measures they come from.
QHash<ReachQuestion, QRectF>& keptReaches()
{
    static QHash<ReachQuestion, QRectF> reaches;
    return reaches;
}

constexpr qsizetype keptReachLimit = 20000;

} // namespace

QRectF VanelView::reach(const Look& look, const QRectF& square)
{
    ReachQuestion question = ReachQuestion::of(look, square);
    QHash<ReachQuestion, QRectF>& kept = keptReaches();
    if (const auto found = kept.constFind(question); found != kept.constEnd())
        return *found;
    const QRectF answer = measuredReach(look, square);
    if (kept.size() >= keptReachLimit)
        kept.clear();
    kept.insert(std::move(question), answer);
    return answer;
}

QRectF VanelView::measuredReach(const Look& look, const QRectF& square)
{
    const QPainterPath surfaceOutline = VanelSurface(look.bloom.kind, look.bloom.tint, look.siblings, look.angle,
                                                     look.diameter, look.style.fill, false)
                                            .outline(square);
    double nameHeight = 0;
    double nameWidth = 0;
    if (look.name) {
        const ShownText shown = shownText(look);
        nameWidth = std::max(shown.maximumWidth, 1.0);
        // A fitted name has at most its limit of lines, none taller than at full size.
        nameHeight = QFontMetricsF(nameFont(look.textScale)).height() * shown.lineLimit;
    }
    return paintedAround(look, square, surfaceOutline, stackAround(look, square, nameHeight, nameWidth));
}

double VanelView::reachFromCentre(FlowerKind kind, int siblings, double angle, double middle, double length)
{
    const QPointF centre(middle * std::sin(angle), -middle * std::cos(angle));
    const QRectF square(centre.x() - length / 2, centre.y() - length / 2, length, length);
    const QRectF outline = SingleVanelShape(kind, std::max(siblings, 5), angle).path(square).boundingRect();
    const QRectF painted = asPainted(outline, centre, largestScale);
    return std::max({-painted.left(), painted.right(), -painted.top(), painted.bottom()});
}

QPainterPath VanelView::hitShape() const
{
    return outlineOf(m_look, square());
}

QPainterPath VanelView::outlineOf(const Look& look, const QRectF& square)
{
    QPainterPath shape = SingleVanelShape(look.bloom.kind, std::max(look.siblings, 5), look.angle).path(square);
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

bool VanelView::drawnAlike(const Look& a, const Look& b)
{
    return a.vanel.iconSystemName == b.vanel.iconSystemName && a.vanel.isGroup() == b.vanel.isGroup() &&
           a.bloom == b.bloom && a.angle == b.angle && a.diameter == b.diameter && a.siblings == b.siblings &&
           a.showsIcon == b.showsIcon && a.name == b.name && a.style == b.style && a.textScale == b.textScale &&
           a.nameShift == b.nameShift && a.nameSide == b.nameSide && a.nameClear == b.nameClear &&
           a.nameScale == b.nameScale && a.isExecuting == b.isExecuting && a.isHighlighted == b.isHighlighted &&
           a.colorScheme == b.colorScheme && a.castsShadows == b.castsShadows;
}

double VanelView::displayScale(const Look& look)
{
    if (look.isExecuting)
        return largestScale;
    return look.isHighlighted ? 1.05 : 1;
}

double VanelView::iconSize(double diameter, bool showsName)
{
    return std::min(diameter * (showsName ? 0.19 : 0.24), 21.0);
}

double VanelView::groupMarkSize(double diameter)
{
    return std::min(diameter * 0.13, 11.0);
}

QPointF VanelView::stackOffset(const Look& look)
{
    const bool named = look.name.has_value();
    const double r = look.nameShift + look.diameter * (named ? 0.16 : 0.26);
    // The name's centre stands where its box was fitted: the icon above it
    // raises the stack, a group's mark below it lowers the stack.
    double lift = 0;
    if (named && look.showsIcon)
        lift += (iconSize(look.diameter, true) + stackSpacing) / 2;
    if (named && look.vanel.isGroup())
        lift -= (groupMarkSize(look.diameter) + stackSpacing) / 2;
    const double s = std::sin(look.angle);
    const double c = std::cos(look.angle);
    return {c * look.nameSide + s * r, s * look.nameSide - c * r - lift};
}

VanelView::ShownText VanelView::shownText(const Look& look)
{
    const QString name = look.name.value_or(QString());
    // A name placed clear beside the axis already has its own room.
    if (look.nameClear && look.nameSide != 0) {
        const QString plain = QString(name).remove(softHyphen);
        const bool mayWrap = plain.contains(QLatin1Char(' ')) || plain.contains(QLatin1Char('\n'));
        return {plain, nameWidth(plain, look.textScale) * look.nameScale + 2, mayWrap ? 2 : 1};
    }
    auto room = [&](int lines) {
        return nameRoom(look.bloom.kind, look.siblings, look.diameter, look.angle, look.nameShift, look.textScale,
                        lines, look.showsIcon, look.nameSide);
    };
    const double fitted = fittedRoom(name, look.bloom.kind, look.siblings, look.diameter, look.angle,
                                     look.nameShift, look.textScale, look.showsIcon, look.nameSide);
    const QString text = shownName(name, fitted, look.textScale);
    const bool twoLines = text.contains(QLatin1Char('\n'));
    const double width = twoLines ? room(2) : fitted;
    // Two lines that no box holds would draw nothing where one line still
    // has room: the name then stays on that line, cut where it must be.
    if (width <= 0 && !name.contains(QLatin1Char('\n'))) {
        if (const double oneLine = room(1); oneLine > 0)
            return {QString(name).remove(softHyphen), oneLine, 1};
    }
    const bool mayWrap = twoLines || text.contains(QLatin1Char(' '));
    return {text, width, mayWrap ? 2 : 1};
}

VanelView::Drawing VanelView::drawing(const Look& look, const QRectF& square)
{
    Drawing drawing;
    const VanelSurface surface(look.bloom.kind, look.bloom.tint, look.siblings, look.angle, look.diameter,
                               look.style.fill, false);
    drawing.surfaceOutline = surface.outline(square);
    drawing.uprightOutline = surface.uprightOutline(square);
    if (look.name) {
        const ShownText shown = shownText(look);
        drawing.nameWidthLimit = std::max(shown.maximumWidth, 1.0);
        drawing.name = fitName(shown.text, look.textScale, drawing.nameWidthLimit, shown.lineLimit);
    }
    return drawing;
}

void VanelView::paint(QPainter& painter, const Look& look, const QRectF& square)
{
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    paint(painter, look, square, drawing(look, square), icon(look, dpr));
}

QImage VanelView::icon(const Look& look, double devicePixelRatio)
{
    if (!look.showsIcon)
        return {};
    const QColor colour = FlowerColors::labelColor(look.style, look.bloom, look.colorScheme);
    return SymbolIcon::tinted(look.vanel.iconSystemName, iconPixels(look, devicePixelRatio), colour, 1).toImage();
}

void VanelView::paint(QPainter& painter, const Look& look, const QRectF& square, const Drawing& drawing,
                      const QImage& icon)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre = square.center();
    const double scale = displayScale(look);
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    VanelSurface surface(look.bloom.kind, look.bloom.tint, look.siblings, look.angle, look.diameter, look.style.fill,
                         look.isHighlighted || look.isExecuting);
    surface.setCastsShadows(look.castsShadows);
    surface.paint(painter, square, look.colorScheme, drawing.surfaceOutline, drawing.uprightOutline);

    const QColor colour = FlowerColors::labelColor(look.style, look.bloom, look.colorScheme);
    const bool named = look.name.has_value();
    const double iconSide = look.showsIcon ? iconSize(look.diameter, named) : 0;
    const double mark = look.vanel.isGroup() ? groupMarkSize(look.diameter) : 0;

    // The stack of icon, name and group mark, centred on the offset point.
    const QRectF stack = stackBox(look, square, drawing);
    const QPointF stackCentre = stack.center();
    double y = stack.top();

    if (look.showsIcon) {
        if (!icon.isNull())
            painter.drawImage(QRectF(stackCentre.x() - iconSide / 2, y, iconSide, iconSide), icon, QRectF(icon.rect()));
        y += iconSide + stackSpacing;
    }
    if (named) {
        paintName(painter, look, square, drawing, colour);
        y += drawing.name.height() + stackSpacing;
    }
    if (mark > 0)
        paintEllipsis(painter, QRectF(stackCentre.x() - mark, y, 2 * mark, mark), colour);
    painter.restore();
}

void VanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, m_look, square());
}
