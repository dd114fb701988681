#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <vector>

// One board's vanels in the order every list outside the ring shows them: the
// top level by slot, each group followed by its members.
class VanelOutline {
public:
    struct Row {
        Vanel vanel;
        // 0 at the top level, 1 inside a group.
        int depth = 0;

        bool operator==(const Row&) const = default;
    };

    // The order of `vanels` does not matter.
    static std::vector<Row> rows(const std::vector<Vanel>& vanels);
    // The vanels a list of runnable items offers, in outline order: disabled
    // and deleted vanels are left out, and a group gives way to its members.
    static std::vector<Vanel> shown(const std::vector<Vanel>& vanels);
};
