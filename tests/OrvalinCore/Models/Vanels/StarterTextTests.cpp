/*
 * Checks which texts come back translated and which come back as stored, for vanels and for
 * boards. The fixture keeps a bracketing translator in place while a test body runs, so a
 * translated text shows up as the same text in square brackets. The first test runs without the
 * fixture and covers lookup with no table; the second sends a table of vanels through the name and
 * template functions and then checks board names.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Support/Localized.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/BracketTranslator.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

class StarterTextTest : public ::testing::Test {
private:
    // gtest builds a new fixture object for each TEST_F, so the translator exists before the body
    // starts and goes away after it.
    InstalledBracketTranslator m_translator;
};

QString bracketed(const QString& text)
{
    return BracketTranslator::bracketed(text);
}

TEST(LocalizedTest, WithoutATableTheKeyComesBack)
{
    EXPECT_EQ(Localized::tr(QStringLiteral("Fix grammar")), QStringLiteral("Fix grammar"));
    EXPECT_EQ(Localized::tr(QString()), QString());
}

TEST_F(StarterTextTest, SystemWrittenTextsAreTranslated)
{
    const QUuid home = idOf("home");
    const Vanel starter = DefaultVanels::make(home).front();
    Vanel editedStarter = starter;
    // One change to the template is enough for the name to stay untranslated as well.
    editedStarter.templateText += QStringLiteral(" please");
    const Vanel opener = Vanel::clipboardOpener(home, 0);
    const Vanel copiedLine = Vanel::clipboardEntry(QStringLiteral("hello"), home, 1);
    Vanel packPrompt = vanel("pack", home, 2);
    // The source ID makes both texts translate; "own", built the same way without one, keeps its
    // texts.
    packPrompt.sourceID = QStringLiteral("writing.fix");
    const Vanel own = vanel("own", home, 3);
    struct Case {
        const char* what;
        Vanel vanel;
        bool nameTranslated;
        bool templateTranslated;
    };
    const Case cases[] = {
        {"untouched starter", starter, true, true},
        {"edited starter", editedStarter, false, false},
        {"clipboard opener", opener, true, false},
        {"copied line", copiedLine, false, false},
        {"pack prompt", packPrompt, true, true},
        {"own vanel", own, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarterText::name(c.vanel),
                  c.nameTranslated ? bracketed(c.vanel.name) : c.vanel.name) << c.what;
        EXPECT_EQ(StarterText::templateText(c.vanel),
                  c.templateTranslated ? bracketed(c.vanel.templateText) : c.vanel.templateText)
            << c.what;
    }
    Board packBoard = board("Pack board");
    packBoard.packID = QStringLiteral("writing");
    EXPECT_EQ(StarterText::boardName(packBoard), QStringLiteral("[Pack board]"));
    EXPECT_EQ(StarterText::boardName(board("Mine")), QStringLiteral("Mine"));
    // An empty text must stay empty even with the translator present, not turn into "[]".
    EXPECT_EQ(Localized::tr(QString()), QString());
}

} // namespace
