#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QPainterPath>
#include <QRectF>

// The disc at the heart of the flower; a rose's sits on its inner ring.
class FlowerCentreShape {
public:
    explicit FlowerCentreShape(FlowerKind kind);

    QPainterPath path(const QRectF& rect) const;
    double radius(const QRectF& rect) const;

    // The reach on which a kind's centre is measured: half the rectangle's
    // smaller side, on the inner ring for a rose.
    static double centreReach(FlowerKind kind, const QRectF& rect);

private:
    FlowerKind m_kind;
};
