/*
 * Checks that headings are put in capitals by the rules of the launch language, and left alone in
 * languages whose script has no capitals. There even Latin words inside the title stay as written.
 */
#include "OrvalinGlance/Language/TextDirection.h"
#include "OrvalinUI/Text/HeadingText.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadingTextTest, CapitalsAsTheLanguageWritesThemOrNoneWhereTheScriptHasNone)
{
    const struct {
        const char* language;
        const char* title;
        const char* shown;
    } cases[] = {
        {"en", "Your vanels", "YOUR VANELS"},
        {"tr", "Çiçeğiniz · İş akışlarınız", "ÇİÇEĞİNİZ · İŞ AKIŞLARINIZ"},
        {"de", "Ihre Prompts in Claude Desktop", "IHRE PROMPTS IN CLAUDE DESKTOP"},
        {"zh-Hans", "你的 Vanel", "你的 Vanel"},
        {"ja", "Claude Desktop のプロンプト", "Claude Desktop のプロンプト"},
        {"hi", "आपका AI", "आपका AI"},
        {"ar", "الذكاء الاصطناعي Claude", "الذكاء الاصطناعي Claude"},
    };
    for (const auto& c : cases) {
        // The language decides the result: in Turkish a dotted i becomes İ, while ı becomes I.
        TextDirection::applyForLaunchLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(HeadingText::shown(QString::fromUtf8(c.title)), QString::fromUtf8(c.shown)) << c.language;
    }
    // The language outlives the test, so English is put back.
    TextDirection::applyForLaunchLanguage(QStringLiteral("en"));
}

} // namespace
