#pragma once

#include "OrvalinCore/Models/Vanels/ActionType.h"

#include <utility>
#include <vector>

// The actions the editor's "What happens" picker offers, with their English
// labels, in the order shown. Chains and unknown actions are not offered.
class ActionChoices {
public:
    using Choice = std::pair<const char*, ActionType::Case>;

    static const std::vector<Choice>& all();
};
