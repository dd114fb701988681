#pragma once

#include "OrvalinCore/Models/FlowerKind.h"
#include "OrvalinCore/Models/VanelLabels.h"
#include "OrvalinUI/RingModel.h"

#include <QPainterPath>
#include <QString>

#include <optional>
#include <vector>

// Works out where a placed vanel's name stands inside it, from the ring's
// state at one moment. A vanel that nothing covers has its name moved along
// its axis until there is room for it; a vanel of an outer ring, partly under
// the vanels inside it, has a grid of positions, margins, sizes and texts
// searched for a name box that stays inside its own outline and off every
// inner one.
class NamePlacementSearch {
public:
    using Placed = RingModel::Placed;
    using NamePlacement = RingModel::NamePlacement;

    static constexpr double margins[] = {12, 8, 4, 0};
    static constexpr double scales[] = {1, 0.86};

    NamePlacementSearch(const std::vector<Placed>& placed, FlowerKind kind, VanelLabels labels,
                        double textScale);

    // The keys under which results are remembered: every input the result
    // depends on but the positions of the other vanels.
    QString outerKey(const Placed& placed) const;
    QString frontKey(const Placed& placed) const;

    // The first clear candidate, else the fallback shift along the axis.
    NamePlacement outerPlacement(const Placed& placed, double fallbackShift) const;
    // The first shift along the axis, in the order 0, −4, +4, −8, +8, …, that
    // gives the name room, else the one with the most room.
    NamePlacement frontPlacement(const Placed& placed) const;

    // (shift, side) offsets of the outer-ring search, in the order tried.
    static std::vector<std::pair<double, double>> candidates(double length);
    // The name over two lines to try after the plain name, if any.
    std::optional<QString> alternativeText(const QString& displayName) const;
    // Whether the name box, widened by the margin, lies inside the vanel's own
    // outline and off every inner vanel's outline.
    bool nameIsClear(const Placed& placed, double shift, double side, double margin,
                     const std::optional<QString>& text, double scale) const;

    static QString displayName(const Placed& placed);
    // Shortest decimal that reads back the same, always with a fraction.
    static QString scaleText(double value);

private:
    struct Outlines {
        QPainterPath own;
        std::vector<QPainterPath> inner;
    };
    Outlines outlines(const Placed& placed) const;
    bool nameIsClear(const Placed& placed, const Outlines& shapes, double shift, double side, double margin,
                     double textWidth, int lines, double scale) const;
    QPainterPath outline(const Placed& placed) const;
    double room(const Placed& placed, double shift) const;

    const std::vector<Placed>& m_placed;
    FlowerKind m_kind;
    VanelLabels m_labels;
    double m_textScale;
};
