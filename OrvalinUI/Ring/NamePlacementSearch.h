#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinUI/Ring/OutlineScanlines.h"
#include "OrvalinUI/Ring/RingModel.h"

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
    // gives the name room, else the one with the most room. When no shift
    // leaves any room, the name moves across the axis as well, to the first
    // offset that gives it room, else the one with the most; such a placement
    // is not clear.
    NamePlacement frontPlacement(const Placed& placed) const;
    // Shifts along the axis of the front placement, in the order tried.
    static std::vector<double> axisShifts(double length);
    // (shift, side) offsets tried across the axis, nearest the axis first.
    static std::vector<std::pair<double, double>> acrossOffsets(double length);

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
        OutlineScanlines own;
        std::vector<OutlineScanlines> inner;
    };
    Outlines outlines(const Placed& placed) const;
    bool nameIsClear(const Placed& placed, const Outlines& shapes, double shift, double side, double margin,
                     double textWidth, int lines, double scale) const;
    QPainterPath outline(const Placed& placed) const;
    // What the front placement asks of the display name, measured once.
    struct FrontName {
        double width = 0;
        bool spaced = false;
        bool brokenByHand = false;
    };
    struct Roomiest {
        double shift = 0;
        double side = 0;
        double room = 0;
        bool enough = false;
    };
    FrontName frontName(const Placed& placed) const;
    double room(const Placed& placed, const FrontName& name, double shift, double side) const;
    Roomiest roomiest(const Placed& placed, const FrontName& name,
                      const std::vector<std::pair<double, double>>& offsets, Roomiest best) const;

    const std::vector<Placed>& m_placed;
    FlowerKind m_kind;
    VanelLabels m_labels;
    double m_textScale;
};
