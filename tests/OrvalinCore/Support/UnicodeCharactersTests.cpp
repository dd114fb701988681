#include "OrvalinCore/Support/UnicodeText.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeTextTest, SplitsIntoUserPerceivedCharacters)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString decomposed = QStringLiteral("e\u0301");
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a\r\nb\nc"), {"a", "\r\n", "b", "\n", "c"}},
        {QStringLiteral("\r\r"), {"\r", "\r"}},
        {family + decomposed + QStringLiteral("\t"), {family, decomposed, "\t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(UnicodeText::characters(c.text), c.expected);
    }
}

} // namespace
