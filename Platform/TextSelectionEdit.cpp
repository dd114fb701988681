/*
 * Turns the selections and caret a field reports into one edit, where a usable selection goes
 * before the caret.
 */
#include "Platform/TextSelectionEdit.h"

#include <algorithm>

std::optional<TextSelectionEdit::Range> TextSelectionEdit::firstSelection(const std::vector<Range>& selections)
{
    // Empty or negative ranges are passed over: from {4, 4}, {-1, 3}, {7, 2} the result is {2, 7}.
    for (const Range& range : selections) {
        const int from = std::min(range.start, range.end);
        const int to = std::max(range.start, range.end);
        if (from >= 0 && to > from)
            return Range{from, to};
    }
    return std::nullopt;
}

std::optional<TextSelectionEdit> TextSelectionEdit::plan(const std::vector<Range>& selections, int caret)
{
    if (const std::optional<Range> selection = firstSelection(selections))
        return TextSelectionEdit{selection->start, selection->end, selection->start};
    if (caret < 0)
        return std::nullopt;
    return TextSelectionEdit{caret, caret, caret};
}
