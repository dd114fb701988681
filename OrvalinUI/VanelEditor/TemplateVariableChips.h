#pragma once

#include <QString>

#include <utility>
#include <vector>

// The chips the instruction box offers: each variable's token and what it
// stands for (the chip's tooltip), in the order shown.
class TemplateVariableChips {
public:
    using Chip = std::pair<QString, QString>;

    static const std::vector<Chip>& all();
};
