/*
 * Checks the card that shows one vanel's name and instruction with an Insert and a Copy button. An
 * instruction goes through `PeekCard::readable`, which cuts it into plain and fill-in runs, and
 * then through `PeekCard::richText`, which turns the runs into the markup the words label draws;
 * the first tests take these steps without a widget. The later ones build whole cards and look at
 * their labels, sizes, clicks and rendered pixels. Each test makes its own vanels and cards, so
 * the tests can run in any order.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Widgets/CapsuleButton.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using PeekRun = PeekCard::Run;

// Leaves `sourceID` unset, which makes the vanel count as the user's own: its texts show as
// stored. The test of translated vanels sets that field afterwards to get the other case.
Vanel userVanel(const QString& name, const QString& templateText)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = name;
    vanel.templateText = templateText;
    vanel.iconSystemName = QStringLiteral("sparkles");
    return vanel;
}

TEST(PeekCardTest, ReadableReplacesEachFillInByItsWord)
{
    struct Case {
        const char* input;
        std::vector<PeekRun> expected;
    };
    // A fill-in runs from the first `{{` to the next `}}`, so `{{a {{b}} c` gives the fill-in `a
    // {{b` and the plain rest ` c`. Its name is trimmed and matched whatever its case; an unknown
    // name such as `Date` stays as typed, though still marked as a fill-in. A `{{` without an end
    // and a `}}` without a start stay plain text, and an empty instruction gives no runs, not one
    // empty run.
    const Case cases[]{
        {"Fix the grammar.", {{"Fix the grammar.", false}}},
        {"Translate {{selection}} now",
         {{"Translate ", false}, {"the text you selected", true}, {" now", false}}},
        {"Use {{ \tClipboard }}", {{"Use ", false}, {"what you copied", true}}},
        {"{{APP}}", {{"the app you are in", true}}},
        {"On {{Date}} at {{time}}", {{"On ", false}, {"Date", true}, {" at ", false}, {"time", true}}},
        {"a{{}}b", {{"a", false}, {"", true}, {"b", false}}},
        {"Unclosed {{selection and more", {{"Unclosed {{selection and more", false}}},
        {"Closed }} first {{app}}", {{"Closed }} first ", false}, {"the app you are in", true}}},
        {"{{a {{b}} c", {{"a {{b", true}, {" c", false}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeekCard::readable(QString::fromUtf8(c.input)), c.expected) << c.input;
}

TEST(PeekCardTest, RichTextStylesFillInsAndEscapesTheRest)
{
    // The instruction's own tags and ampersand must arrive escaped while the fill-in between them
    // gets a real span, so escaping has to happen run by run, before the styling is added.
    const QString html = PeekCard::richText(PeekCard::readable(QStringLiteral("<b>{{selection}}</b> & more")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&amp; more")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-style: italic\">the text you selected</span>")));
    EXPECT_TRUE(html.contains(FlowerColors::vanelOrange().name()));
}

TEST(PeekCardTest, IsAlwaysThreeHundredWideAndScrollsOnlyTallInstructions)
{
    struct Case {
        QString name;
        QString instruction;
        bool scrolls;
    };
    // 48 characters repeated 14 times, 672 in all: enough to pass the 150 pixels that the words
    // may take before they scroll.
    const QString longText = QStringLiteral("Rewrite the paragraph so that it reads clearly. ").repeated(14);
    // The second case pairs a name of several lines with a short instruction: a tall name alone
    // must not make the words scroll.
    const Case cases[]{
        {QStringLiteral("Fix"), QStringLiteral("Fix the grammar of {{selection}}."), false},
        {QStringLiteral("A very long name that certainly needs more than one line on the card"),
         QStringLiteral("Short."), false},
        {QStringLiteral("Long"), longText, true},
    };
    for (const Case& c : cases) {
        const PeekCard card(userVanel(c.name, c.instruction), Bloom::default_, {}, {});
        EXPECT_DOUBLE_EQ(card.cardRect().width(), 300) << c.name.toStdString();
        EXPECT_EQ(card.scrollsWords(), c.scrolls) << c.name.toStdString();
        EXPECT_EQ(card.nameLabel()->text(), c.name);
        if (c.scrolls) {
            const auto* scroll = card.findChild<QScrollArea*>();
            ASSERT_TRUE(scroll);
            EXPECT_EQ(scroll->height(), 150);
            EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            // The height the whole text needs at 248 pixels of width, as opposed to the 150 the
            // scroll area shows of it.
            EXPECT_GT(card.wordsLabel()->heightForWidth(248), 150);
        } else {
            // Words that fit get no scroll area at all, rather than one with its bar hidden.
            EXPECT_EQ(card.findChild<QScrollArea*>(), nullptr);
            EXPECT_LE(card.wordsLabel()->height(), 150);
        }
    }
}

TEST(PeekCardTest, SystemWrittenVanelsShowTranslatedAndTheUsersOwnAsStored)
{
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    Vanel pack = userVanel(QStringLiteral("Summarise"), QStringLiteral("Summarise this."));
    // A source ID is enough to have a vanel translated, even though its name and text were set by
    // hand here.
    pack.sourceID = QStringLiteral("pack.writing.summarise");
    const Vanel own = userVanel(QStringLiteral("Mine"), QStringLiteral("My words."));

    EXPECT_EQ(PeekCard(starter, Bloom::default_, {}, {}).nameLabel()->text(),
              BracketTranslator::bracketed(starter.name));
    EXPECT_EQ(PeekCard::instruction(starter), BracketTranslator::bracketed(starter.templateText));
    EXPECT_EQ(PeekCard::instruction(pack), QStringLiteral("[Summarise this.]"));
    EXPECT_EQ(PeekCard(pack, Bloom::default_, {}, {}).nameLabel()->text(), QStringLiteral("[Summarise]"));
    EXPECT_EQ(PeekCard::instruction(own), QStringLiteral("My words."));
    EXPECT_EQ(PeekCard(own, Bloom::default_, {}, {}).nameLabel()->text(), QStringLiteral("Mine"));
}

TEST(PeekCardTest, InsertAndCopyRunTheirActions)
{
    int inserted = 0;
    int copied = 0;
    // The actions hold the counters by reference, so the counters are declared before the card and
    // outlive it.
    PeekCard card(userVanel(QStringLiteral("Fix"), QStringLiteral("Fix it.")), Bloom::default_,
                  [&inserted] { ++inserted; }, [&copied] { ++copied; });
    // Lets `show()` lay the card out and make its buttons clickable without a window appearing on
    // the screen.
    card.setAttribute(Qt::WA_DontShowOnScreen);
    card.show();
    QTest::mouseClick(card.insertButton(), Qt::LeftButton);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(copied, 0);
    QTest::mouseClick(card.copyButton(), Qt::LeftButton);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(card.insertButton()->look(), CapsuleButton::Look::filled);
    EXPECT_EQ(card.copyButton()->look(), CapsuleButton::Look::outlined);
    // The buttons sit left-aligned, Insert first.
    EXPECT_LT(card.insertButton()->x(), card.copyButton()->x());
    EXPECT_EQ(card.insertButton()->geometry().left(), card.nameLabel()->geometry().left());
}

TEST(PeekCardRenderTest, FillsWithTheTintsLightShade)
{
    for (const FlowerTint tint : {FlowerTint::graphite, FlowerTint::purple}) {
        PeekCard card(userVanel(QStringLiteral("Translate"),
                                QStringLiteral("Translate {{selection}} into English, keeping the tone of {{app}}.")),
                      Bloom{FlowerKind::daisy, tint}, {}, {});
        const QImage image = ViewRender::widget(card, card.sizeHint());
        const QRectF inside = card.cardRect();
        // One pixel 12 in from the right edge at half height stands for the fill; a letter drawn
        // there would break the comparison.
        const QColor seen = image.pixelColor(int(inside.right() - 12), int(inside.center().y()));
        const QColor expected = FlowerColors::shade(tint, 1.85);
        EXPECT_NEAR(seen.red(), expected.red(), 2);
        EXPECT_NEAR(seen.blue(), expected.blue(), 2);
        // Orange italics for the fill-ins appear in the words.
        bool orange = false;
        // A label's geometry is relative to its parent. It serves as image coordinates here
        // because these words are short and do not scroll; inside a scroll area it would be
        // relative to the viewport.
        const QRect words = card.wordsLabel()->geometry();
        for (int y = words.top(); y <= words.bottom() && !orange; ++y)
            for (int x = words.left(); x <= words.right() && !orange; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Wants strong red with little blue, which a grey cannot give: red 200, green 90,
                // blue 30 passes, while 160, 160, 160 fails on green and blue.
                orange = c.red() > 150 && c.green() > 60 && c.green() < 120 && c.blue() < 60;
            }
        EXPECT_TRUE(orange);
        ViewRender::savePng(image, QStringLiteral("peek-card-") + FlowerTint(tint).rawValue());
    }
    // Only saved as a picture to look at: 960 characters, for the scrolling form of the card.
    PeekCard tall(userVanel(QStringLiteral("Long"), QStringLiteral("Say it again and again. ").repeated(40)),
                  Bloom::default_, {}, {});
    ViewRender::savePng(ViewRender::widget(tall, tall.sizeHint()), QStringLiteral("peek-card-scrolling"));
}

TEST(PeekCardTest, ANameAndInstructionThatLookLikeMarkupShowAsTheyAre)
{
    for (const QString& name : OutsideText::hostile()) {
        // The same text serves as name and as instruction, and the added fill-in puts real markup
        // right beside the text that must stay escaped.
        const PeekCard card(userVanel(name, name + QStringLiteral(" {{selection}}")), Bloom{}, {}, {});
        const OutsideText::Found found = OutsideText::look(card, name);
        EXPECT_GE(found.shown, 1) << qPrintable(name);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(name) << ": " << qPrintable(found.asMarkup.join(u','));
        // The instruction is drawn as marked-up runs: its own tags arrive escaped.
        const auto* words = card.findChild<QLabel*>(QStringLiteral("peekWords"));
        // Stops the test here, since the next check reads through the pointer.
        ASSERT_NE(words, nullptr);
        EXPECT_TRUE(words->text().contains(name.toHtmlEscaped())) << qPrintable(words->text());
    }
}

} // namespace
