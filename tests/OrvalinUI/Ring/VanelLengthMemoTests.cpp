/*
 * Checks that a VanelLengthMemo gives the same length as VanelView::lengthToFit worked out
 * directly. Each changed question is asked between two asks of the first one, so an answer kept
 * for one question and handed to another shows up in either direction.
 */
#include "OrvalinUI/Ring/VanelLengthMemo.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <gtest/gtest.h>

namespace {

struct Question {
    const char* what;
    QStringList names;
    FlowerKind kind;
    int siblings;
    double base;
    double textScale;
    bool showsIcon;

    // The reference answer, computed without a memo.
    double fresh() const { return VanelView::lengthToFit(names, kind, siblings, base, textScale, showsIcon); }
    double asked(VanelLengthMemo& memo) const
    {
        return memo.lengthToFit(names, kind, siblings, base, textScale, showsIcon);
    }
};

const QStringList shortNames{QStringLiteral("Fix"), QStringLiteral("Explain simply")};

// Each question differs from the first in one thing that moves the fit, so a
// memo that answered from the wrong question would show it.
const Question first{"first", shortNames, FlowerKind::daisy, 8, 40, 1, true};
const std::vector<Question> changes{
    {"a longer name", {QStringLiteral("Fix"), QStringLiteral("Internationalisation")}, FlowerKind::daisy, 8, 40, 1, true},
    {"another flower", shortNames, FlowerKind::tulip, 8, 40, 1, true},
    {"more siblings", shortNames, FlowerKind::daisy, 16, 40, 1, true},
    {"another base", shortNames, FlowerKind::daisy, 8, 42, 1, true},
    {"larger text", shortNames, FlowerKind::daisy, 8, 40, 20.0 / 14, true},
    {"no icon", {QStringLiteral("Explain simply")}, FlowerKind::daisy, 5, 40, 1, false},
};

TEST(VanelLengthMemoTest, AnswersEveryChangedQuestionAfresh)
{
    for (const Question& changed : changes) {
        SCOPED_TRACE(changed.what);
        // A new memo for each change, so nothing kept for an earlier change can hide a wrong
        // answer.
        VanelLengthMemo memo;
        ASSERT_EQ(first.asked(memo), first.fresh());
        // If both questions had the same length, a stale answer would look right and the check
        // below would prove nothing.
        ASSERT_NE(changed.fresh(), first.fresh()) << "the change does not move the fit";
        EXPECT_EQ(changed.asked(memo), changed.fresh());
        // And back again.
        EXPECT_EQ(first.asked(memo), first.fresh());
    }
}

} // namespace
