#include "OrvalinCore/Models/Vanels/ActionType.h"

#include <gtest/gtest.h>

namespace {

// Action types are equal exactly when their stored strings are, whether the
// string names a known action or one this version does not know.
TEST(ActionTypeTest, EqualWhenTheirStringsAre)
{
    const auto raw = [](const char* text) { return ActionType::fromRawValue(QString::fromLatin1(text)); };
    struct Case {
        ActionType a;
        ActionType b;
        bool equal;
    };
    const Case cases[] = {
        {ActionType::insertTemplate, raw("insert_template"), true},
        {ActionType::insertTemplate, ActionType::copyToClipboard, false},
        {raw("future_action"), raw("future_action"), true},
        {raw("future_action"), raw("other_future_action"), false},
        {raw("future_action"), ActionType::unknown, false},
        {ActionType::unknown, ActionType::unknown, true},
        {raw("future_action"), ActionType::group, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a.rawValue() + u'/' + c.b.rawValue()).toStdString());
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a == c.b, c.a.rawValue() == c.b.rawValue());
    }
}

} // namespace
