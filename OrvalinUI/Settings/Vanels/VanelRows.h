#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Models/Vanels/VanelOutline.h"

#include <QUuid>

#include <optional>
#include <vector>

// The rows of the settings window's vanel lists, worked out from the model's
// vanels alone.
class VanelRows {
public:
    // One row: the vanel and its depth, 0 on the ring, 1 for a group's member.
    using Listed = VanelOutline::Row;

    VanelRows() = delete;

    // The Vanels tab: outline order, with the clipboard-history vanel at its
    // ring position, never between a group and its members. An empty list
    // gets the opener on `freshBoard`.
    static std::vector<Listed> ringRows(const std::vector<Vanel>& vanels, std::optional<qint64> clipboardSlot,
                                        const QUuid& freshBoard = QUuid::createUuid());
    // What the arrange sheet offers: the ring's switched-on vanels and the
    // clipboard-history vanel, in row order.
    static std::vector<Vanel> arrangeable(const std::vector<Listed>& rows);
    // The Workflows tab: the workflows in the model's order, flat.
    static std::vector<Listed> workflowRows(const std::vector<Vanel>& vanels);
};
