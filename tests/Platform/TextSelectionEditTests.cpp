/*
 * Runs a table of selected ranges and caret positions through TextSelectionEdit::plan and compares
 * the whole planned edit.
 */
#include "Platform/TextSelectionEdit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextSelectionEditTest, ReplacesTheFirstSelectionElseInsertsAtTheCaret)
{
    using Range = TextSelectionEdit::Range;
    struct Case {
        const char* name;
        std::vector<Range> selections;
        int caret;
        std::optional<TextSelectionEdit> expected;
    };
    // The planned range runs from low to high: {5, 2} gives 2 to 5. Empty ranges are passed over,
    // so {4, 4} before {6, 8} gives 6 to 8. With no range left, the caret is both ends, and a
    // caret of -1 leaves no plan.
    const Case cases[] = {
        {"a selection", {{2, 5}}, 5, TextSelectionEdit{2, 5, 2}},
        {"a selection made backwards", {{5, 2}}, 2, TextSelectionEdit{2, 5, 2}},
        {"the first of several", {{7, 9}, {1, 3}}, 9, TextSelectionEdit{7, 9, 7}},
        {"an empty range counts as none", {{4, 4}, {6, 8}}, 4, TextSelectionEdit{6, 8, 6}},
        {"nothing selected", {}, 3, TextSelectionEdit{3, 3, 3}},
        {"nothing selected in an empty field", {}, 0, TextSelectionEdit{0, 0, 0}},
        {"neither selection nor caret", {}, -1, std::nullopt},
        {"a broken range and no caret", {{-1, -1}}, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextSelectionEdit::plan(c.selections, c.caret), c.expected);
    }
}

} // namespace
