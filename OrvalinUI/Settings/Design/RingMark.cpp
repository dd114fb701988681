/*
 * Draws a flower centred in a square, either as a widget or, through the static paint, on a
 * painter the caller supplies. The setters store a value and ask for a repaint, and paintEvent
 * hands the stored values to the same static function, so both uses look alike.
 */
#include "OrvalinUI/Settings/Design/RingMark.h"

#include "OrvalinGlance/Flower/FlowerView.h"

#include <QImage>
#include <QPainter>

#include <cmath>

RingMark::RingMark(double diameter, bool spread, bool dimmed, const Bloom& bloom, QWidget* parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_spread(spread)
    , m_dimmed(dimmed)
    , m_bloom(bloom)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(sizeHint());
}

void RingMark::setDiameter(double diameter)
{
    m_diameter = diameter;
    setFixedSize(sizeHint());
    update();
}

void RingMark::setSpread(bool spread)
{
    m_spread = spread;
    update();
}

void RingMark::setDimmed(bool dimmed)
{
    m_dimmed = dimmed;
    update();
}

void RingMark::setBloom(const Bloom& bloom)
{
    m_bloom = bloom;
    update();
}

QSize RingMark::sizeHint() const
{
    // Rounds up so that a fractional diameter still fits: 57.2 gives a widget of 58, and
    // paintEvent centres the square with 0.4 to spare on each side.
    const int side = int(std::ceil(m_diameter));
    return QSize(side, side);
}

QRectF RingMark::flowerSquare(const QRectF& square, bool spread)
{
    // For a square of 58 the flower is 40.6 wide, or 47.56 when spread.
    const double side = std::min(square.width(), square.height()) * (spread ? spreadShare : flowerShare);
    return QRectF(square.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void RingMark::paint(QPainter& painter, const QRectF& square, bool spread, bool dimmed, const Bloom& bloom)
{
    const QRectF flower = flowerSquare(square, spread);
    if (!dimmed) {
        FlowerView(bloom).paint(painter, flower);
        return;
    }
    // The flower fades as one picture: its vanels and centre overlap, and
    // faded one by one they would add up to more than the faint opacity.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Sized in device pixels to stay sharp: 40.6 points at a ratio of 2 need 81.2, so 82.
    QImage layer(QSize(int(std::ceil(flower.width() * dpr)), int(std::ceil(flower.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        FlowerView(bloom).paint(layerPainter, QRectF(QPointF(0, 0), flower.size()));
    }
    painter.save();
    // Multiplies, so a fade already set on the painter still counts.
    painter.setOpacity(painter.opacity() * dimmedOpacity);
    painter.drawImage(flower.topLeft(), layer);
    painter.restore();
}

void RingMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF square((width() - m_diameter) / 2, (height() - m_diameter) / 2, m_diameter, m_diameter);
    paint(painter, square, m_spread, m_dimmed, m_bloom);
}
