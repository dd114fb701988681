/*
 * Draws the icon in one static function that both the widget and the image rendering go through,
 * so the two cannot drift apart. The measures all come from the side given, and the layers go on
 * from back to front: shadow, plate, flower.
 */
#include "OrvalinUI/AppIcon/DockIconView.h"

#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

DockIconView::DockIconView(const Bloom& bloom, double side, QWidget* parent)
    : QWidget(parent)
    , m_bloom(bloom)
    , m_side(side)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The hint reads the stored side, which the initialiser list has already set by now.
    setFixedSize(sizeHint());
}

DockIconView::Geometry DockIconView::geometry(double side)
{
    // For a side of 1024 the plate is 824, leaving 100 on each side, and the flower is 708.64.
    const double plateSide = side * plate;
    const double flowerSide = plateSide * flower;
    const QPointF centre(side / 2, side / 2);
    // The values follow the order of the members in Geometry. Several are plain numbers, so
    // swapping two would still compile. At 1024 they are a corner radius of 185.4, a shadow radius
    // of 20.48 and an offset of 12.288.
    return {
        QRectF(centre - QPointF(plateSide / 2, plateSide / 2), QSizeF(plateSide, plateSide)),
        plateSide * 0.225,
        QRectF(centre - QPointF(flowerSide / 2, flowerSide / 2), QSizeF(flowerSide, flowerSide)),
        side * 0.02,
        side * 0.012,
    };
}

void DockIconView::paint(QPainter& painter, const Bloom& bloom, double side)
{
    const Geometry shape = geometry(side);
    QPainterPath platePath;
    platePath.addRoundedRect(shape.plate, shape.cornerRadius, shape.cornerRadius);

    // Keeps the antialiasing hint set here from reaching the flower or the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SoftShadow(QColor::fromRgbF(0, 0, 0, 0.18f), shape.shadowRadius, QPointF(0, shape.shadowOffsetY)).paint(painter,
                                                                                                   platePath);
    QLinearGradient gradient(shape.plate.topLeft(), shape.plate.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgbF(0.99f, 0.99f, 0.99f));
    gradient.setColorAt(1, QColor::fromRgbF(0.93f, 0.93f, 0.93f));
    painter.fillPath(platePath, gradient);
    painter.restore();

    FlowerView(bloom).paint(painter, shape.flower);
}

QImage DockIconView::render(const Bloom& bloom, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, so it has to be cleared before anything is drawn over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, bloom, side);
    return image;
}

QSize DockIconView::sizeHint() const
{
    // Rounded up so that a fractional side is not cut off: 64.5 gives a widget of 65, while the
    // drawing keeps to 64.5.
    const int side = int(std::ceil(m_side));
    return {side, side};
}

void DockIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, m_bloom, m_side);
}
