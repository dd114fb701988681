#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

// Nine seed dots in a sunflower spiral on the centre disc.
class FlowerSeedDots {
public:
    struct Dot {
        QPointF centre;
        double radius = 0;
    };

    explicit FlowerSeedDots(FlowerKind kind);

    QPainterPath path(const QRectF& rect) const;
    std::vector<Dot> dots(const QRectF& rect) const;

private:
    FlowerKind m_kind;
};
