#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>

// The whole flower as one outline with its centre left open, for drawings in
// a single colour. Overlapping vanels merge into one outline.
class FlowerSilhouette {
public:
    FlowerSilhouette(FlowerKind kind, std::optional<int> vanelCount);

    QPainterPath path(const QRectF& rect) const;

private:
    FlowerKind m_kind;
    std::optional<int> m_vanelCount;
};
