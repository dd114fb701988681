/*
 * Turns a symbol's name into vector shapes and paints them in one colour, with any white details
 * on top. Small helpers build the shapes mostly from fractions of the square they are given, so
 * one drawing serves many sizes. Shapes that are really lines are first widened into outlines,
 * because the painting only fills paths. On each repaint the widget looks its name up twice, for
 * the coloured body and then for the white parts; a name with no entry gives two empty paths and
 * nothing is drawn.
 */
#include "OrvalinUI/OnboardingView/OnboardingSymbol.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace {

// Returns the area a round pen of this width would cover, since an open line has no useful area of
// its own to fill. The round caps reach half the width beyond each end.
QPainterPath stroked(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath checkLine(const QRectF& r)
{
    QPainterPath line;
    line.moveTo(r.left() + r.width() * 0.18, r.top() + r.height() * 0.52);
    line.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.76);
    line.lineTo(r.left() + r.width() * 0.84, r.top() + r.height() * 0.26);
    return line;
}

QPainterPath padlock(const QRectF& r, bool open)
{
    const QRectF body(r.left() + r.width() * 0.18, r.top() + r.height() * 0.46, r.width() * 0.64, r.height() * 0.48);
    QPainterPath shape;
    shape.addRoundedRect(body, r.width() * 0.08, r.width() * 0.08);
    const double shackleWidth = r.width() * 0.40;
    // In a square of 100 the body spans 18 to 82 and the shackle is 40 wide. Closed, it is centred
    // from 30 to 70; open, its left leg moves to 82 - 14 = 68.
    const double left = open ? body.right() - shackleWidth * 0.35 : r.center().x() - shackleWidth / 2;
    // The closed legs end one unit inside the body, so the union below joins them without a seam.
    const double bottom = body.top() + 1;
    const QRectF arc(left, r.top() + r.height() * 0.08, shackleWidth, shackleWidth);
    QPainterPath shackle;
    shackle.moveTo(arc.left(), open ? arc.center().y() + r.height() * 0.05 : bottom);
    shackle.lineTo(arc.left(), arc.center().y());
    // Starts at the left end of the arc (180 degrees) and sweeps clockwise over the top to the
    // right end.
    shackle.arcTo(arc, 180, -180);
    shackle.lineTo(arc.right(), open ? arc.center().y() + r.height() * 0.12 : bottom);
    return shape.united(stroked(shackle, r.width() * 0.09));
}

QPainterPath megaphone(const QRectF& r)
{
    QPainterPath cone;
    cone.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.38);
    cone.lineTo(r.left() + r.width() * 0.80, r.top() + r.height() * 0.12);
    cone.lineTo(r.left() + r.width() * 0.80, r.top() + r.height() * 0.80);
    cone.lineTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.58);
    cone.closeSubpath();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(r.left() + r.width() * 0.26, r.top() + r.height() * 0.58, r.width() * 0.14,
                                 r.height() * 0.30),
                          r.width() * 0.05, r.width() * 0.05);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(r.left() + r.width() * 0.80, r.top() + r.height() * 0.08, r.width() * 0.09,
                              r.height() * 0.76),
                       r.width() * 0.04, r.width() * 0.04);
    // The handle starts above the cone's slanted lower edge, so the overlap merges into one
    // outline.
    return cone.united(handle).united(rim);
}

QPainterPath star(const QPointF& centre, double radius)
{
    QPainterPath shape;
    // The control points sit close to the centre and pull each side inwards, which gives four
    // sharp tips. With a radius of 10 they lie 2.2 from the centre on both axes.
    const double waist = radius * 0.22;
    shape.moveTo(centre.x(), centre.y() - radius);
    shape.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + radius, centre.y());
    shape.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + radius);
    shape.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - radius, centre.y());
    shape.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - radius);
    shape.closeSubpath();
    return shape;
}

QPainterPath sparkles(const QRectF& r)
{
    const double s = r.width();
    return star(QPointF(r.left() + s * 0.40, r.top() + s * 0.58), s * 0.38)
        .united(star(QPointF(r.left() + s * 0.78, r.top() + s * 0.22), s * 0.20))
        .united(star(QPointF(r.left() + s * 0.80, r.top() + s * 0.80), s * 0.14));
}

QPainterPath disc(const QRectF& r)
{
    QPainterPath shape;
    shape.addEllipse(r.adjusted(r.width() * 0.04, r.height() * 0.04, -r.width() * 0.04, -r.height() * 0.04));
    return shape;
}

} // namespace

OnboardingSymbol::OnboardingSymbol(const QString& name, double size, const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_size(size)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
}

QSize OnboardingSymbol::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

QPainterPath OnboardingSymbol::path(const QString& name, const QRectF& r)
{
    if (name == QLatin1String("checkmark"))
        return stroked(checkLine(r), r.width() * 0.16);
    if (name == QLatin1String("checkmark.circle.fill"))
        return disc(r);
    if (name == QLatin1String("circle"))
        return stroked([&r] {
            QPainterPath ring;
            // The inset leaves room for the stroke: in a square of 100 the line runs 10 from the
            // edge and is 8 wide, so it covers 6 to 14.
            ring.addEllipse(r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1));
            return ring;
        }(), r.width() * 0.08);
    if (name == QLatin1String("lock.open"))
        return padlock(r, true);
    if (name == QLatin1String("lock.fill"))
        return padlock(r, false);
    if (name == QLatin1String("megaphone.fill"))
        return megaphone(r);
    if (name == QLatin1String("sparkles"))
        return sparkles(r);
    return {};
}

QPainterPath OnboardingSymbol::cutOut(const QString& name, const QRectF& r)
{
    if (name == QLatin1String("checkmark.circle.fill")) {
        // The check is laid out in the middle 60 percent of the square, but its stroke width is
        // taken from the whole square.
        const QRectF inner = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
        return stroked(checkLine(inner), r.width() * 0.1);
    }
    return {};
}

void OnboardingSymbol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, m_size, m_size);
    painter.fillPath(path(m_name, square), m_colour);
    // Must follow the coloured fill, which would otherwise cover it.
    painter.fillPath(cutOut(m_name, square), Qt::white);
}
