#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <vector>

// What the widget's list has to show: vanels in the order given, or nothing
// because there is no shared store to read yet.
struct VanelListState {
    enum class Kind { vanels, storageMissing };

    Kind kind = Kind::vanels;
    std::vector<Vanel> list;

    static VanelListState vanels(std::vector<Vanel> list) { return {Kind::vanels, std::move(list)}; }
    static VanelListState storageMissing() { return {Kind::storageMissing, {}}; }

    bool operator==(const VanelListState&) const = default;
};
