#pragma once

#include "OrvalinCore/Models/Vanels/ActionType.h"

#include <utility>
#include <vector>

// The actions the editor's "What happens" picker offers, with their English
// labels, in the order shown. Chains and unknown actions are not offered.
class ActionChoices {
public:
    using Choice = std::pair<const char*, ActionType::Case>;

    // What a vanel whose action is `current` is offered. Running a Shortcut
    // exists only on other computers: it is offered to a vanel that already
    // does it, so that its choice shows and stays, and to no other.
    static std::vector<Choice> offered(const ActionType& current);
};
