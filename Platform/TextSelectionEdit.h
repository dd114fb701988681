#pragma once

#include <optional>
#include <vector>

// Where a text written into a field goes: it replaces the first selection, or
// lands at the caret when nothing is selected. Offsets are the field's own.
struct TextSelectionEdit {
    struct Range {
        int start = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };

    int removeFrom = 0;
    int removeTo = 0; // equal to removeFrom when nothing is removed
    int insertAt = 0;

    // The first range that holds a character, start before end; fields report
    // a selection made backwards with its ends swapped.
    static std::optional<Range> firstSelection(const std::vector<Range>& selections);
    // Nothing when the field gives neither a selection nor a caret.
    static std::optional<TextSelectionEdit> plan(const std::vector<Range>& selections, int caret);

    bool operator==(const TextSelectionEdit&) const = default;
};
