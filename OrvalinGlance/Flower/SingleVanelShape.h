#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QPainterPath>
#include <QRectF>

// One vanel drawn by itself: as high as the rectangle's smaller side, centred
// in it and turned about its centre. The ring draws every vanel surface, hit
// test and name fit with it.
class SingleVanelShape {
public:
    // `count` is the number of vanels of the vanel's ring; `angle` turns it
    // clockwise, 0 leaving it pointing up.
    SingleVanelShape(FlowerKind kind, int count, double angle);

    QPainterPath path(const QRectF& rect) const;

    // How far from the rectangle's centre any point of the outline (its
    // control points included) can lie, in heights of the outline, whatever
    // the turn.
    static double controlReach(FlowerKind kind, int count);

    // Width over height of the vanel's outline.
    static double aspect(FlowerKind kind, int count);

    // How far the outline's control points spread across its axis and along
    // it, in heights of the outline: no point of the outline, nor of any
    // approximation of its curves by their halves, lies beyond them.
    static QSizeF controlExtent(FlowerKind kind, int count);

private:
    // The outline at reach 1 pointing up from the origin.
    static QPainterPath unitPath(FlowerKind kind, int count);
    static QPainterPath drawnUnitPath(FlowerKind kind, int count);

    FlowerKind m_kind;
    int m_count;
    double m_angle;
};
