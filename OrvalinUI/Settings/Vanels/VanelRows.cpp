/*
 * Builds the row lists by copying vanels out of the model's list: ringRows() adds the clipboard
 * opener to the outline, and arrangeable() filters rows of that kind.
 */
#include "OrvalinUI/Settings/Vanels/VanelRows.h"

#include <algorithm>

std::vector<VanelRows::Listed> VanelRows::ringRows(const std::vector<Vanel>& vanels,
                                                   std::optional<qint64> clipboardSlot, const QUuid& freshBoard)
{
    std::vector<Listed> rows = VanelOutline::rows(vanels);
    std::vector<std::size_t> topLevel;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].depth == 0)
            topLevel.push_back(i);
    }
    const auto n = qint64(topLevel.size());
    // The slot counts depth-0 rows, not list rows. With top-level rows at indexes 0, 3 and 4, slot
    // 1 inserts at index 3, past the first group's members; no slot, or one of 3 or more, appends,
    // and a negative one becomes 0.
    const qint64 position = clipboardSlot ? std::max<qint64>(*clipboardSlot, 0) : n;
    const qint64 slot = std::min(n, position);
    const QUuid board = vanels.empty() ? freshBoard : vanels.front().boardID;
    Listed opener{Vanel::clipboardOpener(board, slot), 0};
    if (position >= n)
        rows.push_back(std::move(opener));
    else
        rows.insert(rows.begin() + qsizetype(topLevel[std::size_t(slot)]), std::move(opener));
    return rows;
}

std::vector<Vanel> VanelRows::arrangeable(const std::vector<Listed>& rows)
{
    std::vector<Vanel> offered;
    for (const Listed& row : rows) {
        // The opener is kept whatever its isEnabled says.
        if (row.depth == 0 && (row.vanel.isEnabled || row.vanel.id == Vanel::clipboardOpenerID))
            offered.push_back(row.vanel);
    }
    return offered;
}

std::vector<VanelRows::Listed> VanelRows::workflowRows(const std::vector<Vanel>& vanels)
{
    std::vector<Listed> rows;
    for (const Vanel& vanel : vanels) {
        if (vanel.actionType.kind() == VanelKind::workflow)
            rows.push_back({vanel, 0});
    }
    return rows;
}
