/*
 * Runs GlanceText::filled over one table of format, arguments and expected text. Each row takes
 * the same path, so a new rule needs only a new row, and the format is printed on failure to tell
 * which row broke.
 */
#include "OrvalinGlance/Style/GlanceText.h"

#include <gtest/gtest.h>

namespace {

TEST(GlanceTextTest, FillsPlaceholdersInTurnAndLeavesOtherPercentSignsAlone)
{
    struct Case {
        QString format;
        QStringList arguments;
        QString expected;
    };
    // Both "%@" and "%lld" take the next argument, whatever it holds: "%@%lld" with a and b gives
    // "ab". A placeholder with no argument left stays as written, and spare arguments are dropped.
    // "%%" is no escape, so "%%@" with x gives "%x".
    const Case cases[] = {
        {QStringLiteral("Inserts the %@ instruction"), {QStringLiteral("Fix it")}, QStringLiteral("Inserts the Fix it instruction")},
        {QStringLiteral("%lld of %lld"), {QStringLiteral("3"), QStringLiteral("9")}, QStringLiteral("3 of 9")},
        {QStringLiteral("%@%lld"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("ab")},
        {QStringLiteral("100% sure, %@"), {QStringLiteral("yes")}, QStringLiteral("100% sure, yes")},
        {QStringLiteral("%ll and %l@ stay"), {QStringLiteral("x")}, QStringLiteral("%ll and %l@ stay")},
        {QStringLiteral("%%@"), {QStringLiteral("x")}, QStringLiteral("%x")},
        {QStringLiteral("%@ and %@"), {QStringLiteral("one")}, QStringLiteral("one and %@")},
        {QStringLiteral("only %@"), {QStringLiteral("one"), QStringLiteral("two")}, QStringLiteral("only one")},
        // An argument's own placeholders are not filled again.
        {QStringLiteral("%@ %@"), {QStringLiteral("%@"), QStringLiteral("b")}, QStringLiteral("%@ b")},
        {QStringLiteral("ends with %"), {QStringLiteral("x")}, QStringLiteral("ends with %")},
        {QString(), {QStringLiteral("x")}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlanceText::filled(c.format, c.arguments), c.expected) << c.format.toStdString();
}

} // namespace
