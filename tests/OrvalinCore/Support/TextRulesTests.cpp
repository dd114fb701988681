/*
 * Pins which texts count as having something to see: one visible character is enough, and an empty
 * text has none.
 */
#include "OrvalinCore/Support/TextRules.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRulesTest, AVisibleCharacterIsAnyButBlanksControlsAndFormatCharacters)
{
    // U+E0041 is an invisible tag character stored as a surrogate pair, as the emoji is, so the
    // two can be told apart only by whole code points.
    const std::pair<QString, bool> cases[] = {
        {QString(), false},
        {QStringLiteral("\v"), false},
        {QStringLiteral("\f"), false},
        {QStringLiteral("\u00a0"), false},
        {QStringLiteral(" \t\r\n\u2028\u2029\u3000"), false},
        {QStringLiteral("\u200b\u200e\u200f\u202e\u2066\ufeff"), false},
        {QStringLiteral("\U000E0041"), false},
        {QStringLiteral("\u0000\u007f\u0085"), false},
        {QStringLiteral("\v x"), true},
        {QStringLiteral("."), true},
        {QStringLiteral("\U0001F600"), true},
        {QStringLiteral("\u05d0"), true},
    };
    for (const auto& [text, visible] : cases) {
        SCOPED_TRACE(text.toUtf8().toHex().toStdString());
        EXPECT_EQ(TextRules::hasVisibleCharacter(text), visible);
    }
}

} // namespace
