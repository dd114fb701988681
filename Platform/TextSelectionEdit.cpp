#include "Platform/TextSelectionEdit.h"

#include <algorithm>

std::optional<TextSelectionEdit> TextSelectionEdit::plan(const std::vector<Range>& selections, int caret)
{
    for (const Range& range : selections) {
        // Fields report a selection made backwards with its ends swapped.
        const int from = std::min(range.start, range.end);
        const int to = std::max(range.start, range.end);
        if (from >= 0 && to > from)
            return TextSelectionEdit{from, to, from};
    }
    if (caret < 0)
        return std::nullopt;
    return TextSelectionEdit{caret, caret, caret};
}
