#pragma once

#include <QPainterPath>
#include <QRectF>

// The vein line of a vanel: on the base half of the vanel, ending just short
// of its middle.
class VanelVein {
public:
    explicit VanelVein(double angle);

    QPainterPath path(const QRectF& rect) const;

private:
    double m_angle;
};
