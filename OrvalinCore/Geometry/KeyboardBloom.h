#pragma once

#include "OrvalinCore/Models/Settings/KeyboardLayout.h"

#include <QPointF>

#include <vector>

// Where vanels sit on a keyboard-sized area laid out as a whole or a half
// flower, and how they are paged. Screen coordinates: y points down.
struct KeyboardBloom {
    // One vanel's oval. `angle` is the direction from the hub, 0 straight up,
    // growing clockwise.
    struct Vanel {
        QPointF center;
        double angle = 0;
        double length = 0;
        double width = 0;
        bool operator==(const Vanel&) const = default;
    };

    struct Layout {
        QPointF hub;
        double hubRadius = 0;
        std::vector<Vanel> vanels;
        bool operator==(const Layout&) const = default;
    };

    // A half-open range of item indices.
    struct Range {
        qint64 lowerBound = 0;
        qint64 upperBound = 0;
        bool operator==(const Range&) const = default;
    };

    // Vanels per page; rows have no limit.
    static qint64 capacity(KeyboardLayout layout);
    static qint64 pages(qint64 count, KeyboardLayout layout);
    // The items on page `index`; a negative index reads as page 0.
    static Range page(qint64 index, qint64 count, KeyboardLayout layout);
    static Layout layout(qint64 count, KeyboardLayout layout, double width, double height);
    // The width a horizontal label may take inside the oval.
    static double labelRoom(const Vanel& vanel);
};
