#pragma once

#include <optional>
#include <vector>

// Where a text written into a field goes: it replaces the first selection, or
// lands at the caret when nothing is selected. Offsets count characters.
struct TextSelectionEdit {
    struct Range {
        int start = 0;
        int end = 0;
    };

    int removeFrom = 0;
    int removeTo = 0; // equal to removeFrom when nothing is removed
    int insertAt = 0;

    // Nothing when the field gives neither a selection nor a caret.
    static std::optional<TextSelectionEdit> plan(const std::vector<Range>& selections, int caret);

    bool operator==(const TextSelectionEdit&) const = default;
};
