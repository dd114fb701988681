/*
 * Works out the shapes of the centre button and paints its face and dot. Each face, a flower or a
 * group's icon, is first drawn into an image of its own and then placed on the target with its
 * scale, opacity and shadow. The dot is painted by a separate call, so a caller can fade two faces
 * and still draw one dot over them. Shapes and painting use the same sizes and offsets, which have
 * to change together.
 */
#include "OrvalinUI/Ring/CenterButtonView.h"

#include "OrvalinGlance/Flower/FlowerCentreShape.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerShape.h"
#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Ring/IconSilhouette.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {
// Built at the first call and shared by all buttons.
const SoftShadow& faceShadow()
{
    static const SoftShadow shadow(QColor(0, 0, 0, 64), 2, QPointF(0, 1));
    return shadow;
}
} // namespace

QPainterPath CenterButtonView::hitShape(const QPointF& centre) const
{
    // The whole disc takes a press, gaps between petals included. The dot reaches a little beyond
    // it: at diameter 46 its far edge is about 25 from the centre, the disc's 23.
    QPainterPath disc;
    disc.addEllipse(centre, diameter / 2, diameter / 2);
    return disc;
}

QPainterPath CenterButtonView::drawnShape(const QPointF& centre) const
{
    QPainterPath shape;
    // Petals, centre and dot overlap; the default odd-even rule could cut holes where they do.
    shape.setFillRule(Qt::WindingFill);
    if (groupIcon) {
        const double side = groupIconSize();
        // The silhouette is asked for at a whole size and placed in the exact square: 46 * 0.4 =
        // 18.4 gives 19.
        shape.addPath(IconSilhouette::shape(*groupIcon, int(std::ceil(side)),
                                            QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side)));
    } else {
        const double side = diameter;
        const QRectF frame(centre.x() - side / 2, centre.y() - side / 2, side, side);
        for (int ring = 0; ring < bloom.kind.rings(); ++ring)
            shape.addPath(FlowerShape(bloom.kind, ring, false, std::nullopt, false).path(frame));
        shape.addPath(FlowerCentreShape(bloom.kind).path(frame));
    }
    if (showsDot())
        shape.addEllipse(centre + dotOffset(), dotDiameter / 2, dotDiameter / 2);
    return shape;
}

void CenterButtonView::paintFace(QPainter& painter, const QPointF& centre, double appearance,
                                 const FlowerView& flower, const QColor& foreground) const
{
    if (appearance <= 0 || diameter <= 0)
        return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The layer is measured in device pixels: a diameter of 46 at ratio 1.5 needs 69.
    const int side = int(std::ceil(diameter * ratio));
    // The face is drawn once into a layer so that its shadow and its opacity
    // apply to it as a whole.
    QImage layer(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    layer.fill(Qt::transparent);
    {
        // This painter's block ends before the layer is read below, so that drawing on it is
        // finished.
        QPainter face(&layer);
        face.setRenderHint(QPainter::Antialiasing);
        face.setRenderHint(QPainter::SmoothPixmapTransform);
        // From here on the face is drawn in points, whatever the screen's ratio.
        face.scale(ratio, ratio);
        const QRectF square(0, 0, diameter, diameter);
        if (groupIcon) {
            const double size = groupIconSize();
            const QPixmap icon = SymbolIcon::tinted(*groupIcon, int(std::ceil(size)), foreground, ratio);
            face.drawPixmap(QRectF(square.center() - QPointF(size / 2, size / 2), QSizeF(size, size)), icon,
                            QRectF(icon.rect()));
        } else {
            face.setOpacity(flowerOpacity());
            flower.paint(face, square);
        }
    }
    // Grows to full size as it appears: halfway in, a flower is at 0.8 + 0.2 * 0.5 = 0.9 and an
    // icon at 0.6 + 0.4 * 0.5 = 0.8.
    const double scale = faceEntryScale() + (1 - faceEntryScale()) * appearance;
    painter.save();
    // Moving the origin to the centre first makes the face grow from its middle rather than from a
    // corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    // Multiplied, so an opacity the caller has already set still counts.
    painter.setOpacity(painter.opacity() * appearance);
    const QRectF target(-diameter / 2, -diameter / 2, diameter, diameter);
    if (castsShadow)
        faceShadow().paint(painter, layer, target);
    painter.drawImage(target, layer);
    painter.restore();
}

void CenterButtonView::paintDot(QPainter& painter, const QPointF& centre) const
{
    if (!showsDot())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF dot = centre + dotOffset();
    const double radius = dotDiameter / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(FlowerColors::vanelOrange());
    painter.drawEllipse(dot, radius, radius);
    // The edge lies inside the circle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 179), 1));
    painter.drawEllipse(dot, radius - 0.5, radius - 0.5);
    painter.restore();
}
