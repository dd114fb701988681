#include "OrvalinCore/Support/InterfaceLanguage.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// A flower's name put into a sentence: German writes every noun with a
// capital; the others, a common noun mid-sentence in lower case.
TEST(InterfaceLanguageTest, NamesInASentenceAreLowerCasedExceptInGerman)
{
    const struct {
        const char* code;
        const char* name;
        const char* shown;
    } cases[] = {
        {"en", "Cherry blossom", "cherry blossom"},
        {"de", "Kirschblüte", "Kirschblüte"},
        {"fr", "Fleur de cerisier", "fleur de cerisier"},
        {"tr", "Kiraz çiçeği", "kiraz çiçeği"},
        {"ja", "桜", "桜"},
    };
    for (const auto& c : cases) {
        InterfaceLanguage::set(QString::fromLatin1(c.code), false);
        EXPECT_EQ(InterfaceLanguage::nameInSentence(QString::fromUtf8(c.name)), QString::fromUtf8(c.shown)) << c.code;
    }
    InterfaceLanguage::set(QStringLiteral("en"), false);
}

// A name put into a right-to-left sentence is set apart from it; in a
// left-to-right interface it stays as it is.
TEST(InterfaceLanguageTest, NamesAreIsolatedOnlyInARightToLeftInterface)
{
    const QString key = QStringLiteral("Ctrl+Alt+Space");
    InterfaceLanguage::set(QStringLiteral("he"), true);
    EXPECT_EQ(UnicodeText::isolated(key), QStringLiteral("\u2068Ctrl+Alt+Space\u2069"));
    EXPECT_EQ(UnicodeText::isolated(QString()), QString());
    EXPECT_EQ(UnicodeText::isolatedEach({key, QStringLiteral("x")}),
              (QStringList{QStringLiteral("\u2068Ctrl+Alt+Space\u2069"), QStringLiteral("\u2068x\u2069")}));
    InterfaceLanguage::set(QStringLiteral("en"), false);
    EXPECT_EQ(UnicodeText::isolated(key), key);
}

} // namespace
