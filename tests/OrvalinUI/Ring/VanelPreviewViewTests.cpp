/*
 * Checks the card that tells what a vanel will do before it is used. The static functions come
 * first: title words the action, preview gives the body as plain and filled-in parts, and text
 * joins the two. The remaining tests build the card itself, render it at its fixed width and look
 * at the document row, the accent colour and the limit of fourteen lines. Most vanels here are
 * named "Tidy", and that name appears in the expected sentences.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinUI/Ring/VanelPreviewView.h"
#include "OrvalinUI/Widgets/FilledText.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "tests/OrvalinUI/Ring/AccentPixels.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Part = TemplatePreview::Part;

// The default template holds one placeholder, so a test can see whether the action fills it in or
// shows it raw.
Vanel vanelOf(ActionType::Case action, const QString& templateText = QStringLiteral("Fix {{selection}} now"))
{
    return storedVanel(QStringLiteral("Tidy"), templateText, ActionType(action));
}

// A vanel to be listed inside a group. The name and slot are what the list depends on, so the
// template is a mere filler.
Vanel member(const QString& name, qint64 slot)
{
    Vanel vanel = storedVanel(name, QStringLiteral("x"));
    vanel.slot = slot;
    return vanel;
}

// The card as it is shown, on a plain plate of the window colour.
QImage rendered(VanelPreviewView& card, const QString& file)
{
    // Scaled fonts are set when a view is polished, before it is measured.
    card.ensurePolished();
    // The height follows from the fixed width, so the card is drawn at the size it asks for.
    const QSize size(int(VanelPreviewView::cardWidth), card.heightForWidth(int(VanelPreviewView::cardWidth)));
    const QImage content = ViewRender::widget(card, size);
    QImage plate(size, QImage::Format_ARGB32_Premultiplied);
    plate.fill(card.palette().color(QPalette::Window));
    // The painter is a temporary that ends with this statement, so the plate is finished before it
    // is saved.
    QPainter(&plate).drawImage(0, 0, content);
    EXPECT_FALSE(ViewRender::savePng(plate, file).isEmpty());
    // Returns the card without the plate, so the pixels counted by the tests are the card's own
    // and not the background's.
    return content;
}

TEST(VanelPreviewViewTest, TheTitleSaysWhatTheVanelDoes)
{
    // An action that is not recognised, here "summon_dragons", gets the general wording, "types",
    // instead of an empty title.
    const struct {
        ActionType action;
        const char* title;
    } cases[] = {
        {ActionType::insertTemplate, "What Tidy types"},
        {ActionType::replaceSelection, "What Tidy types over your selection"},
        {ActionType::copyToClipboard, "What Tidy copies"},
        {ActionType::openURL, "The link Tidy opens"},
        {ActionType::launchApp, "The app Tidy opens"},
        {ActionType::runShortcut, "The Shortcut Tidy runs"},
        {ActionType::aiTransform, "What Tidy types"},
        {ActionType::chain, "What Tidy types"},
        {ActionType::fromRawValue(QStringLiteral("summon_dragons")), "What Tidy types"},
        {ActionType::group, "What is inside Tidy"},
    };
    for (const auto& c : cases) {
        Vanel vanel = storedVanel(QStringLiteral("Tidy"), QStringLiteral("x"), c.action);
        EXPECT_EQ(VanelPreviewView::title(vanel), QString::fromUtf8(c.title)) << c.action.rawValue().toStdString();
    }
    // A name holding the placeholder's own characters is put in as it stands.
    EXPECT_EQ(VanelPreviewView::title(storedVanel(QStringLiteral("50%@ off"), QStringLiteral("x"))),
              QStringLiteral("What 50%@ off types"));
}

TEST(VanelPreviewViewTest, ThePreviewShowsFillWordsOnlyForTemplatesThatRunAsText)
{
    // What a template that runs as text shows: the placeholder gives way to words describing it,
    // kept as a part of their own so that they can be coloured.
    const std::vector<Part> filled{Part::text(QStringLiteral("Fix ")), Part::fill(QStringLiteral("the text you selected")),
                                   Part::text(QStringLiteral(" now"))};
    const std::vector<Part> raw{Part::text(QStringLiteral("Fix {{selection}} now"))};
    // Links, AI prompts and chains keep the braces as written. A placeholder that is never closed
    // stays ordinary text even in a template that is filled in.
    const struct {
        ActionType::Case action;
        QString templateText;
        std::vector<Part> parts;
    } cases[] = {
        {ActionType::insertTemplate, QStringLiteral("Fix {{selection}} now"), filled},
        {ActionType::replaceSelection, QStringLiteral("Fix {{selection}} now"), filled},
        {ActionType::copyToClipboard, QStringLiteral("Fix {{selection}} now"), filled},
        {ActionType::aiTransform, QStringLiteral("Fix {{selection}} now"), raw},
        {ActionType::chain, QStringLiteral("Fix {{selection}} now"), raw},
        {ActionType::openURL, QStringLiteral("https://example.org/{{selection}}"),
         {Part::text(QStringLiteral("https://example.org/{{selection}}"))}},
        {ActionType::insertTemplate, QStringLiteral("Fix {{selection now"),
         {Part::text(QStringLiteral("Fix {{selection now"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateText.toStdString());
        EXPECT_EQ(VanelPreviewView::preview(vanelOf(c.action, c.templateText), {}), c.parts);
    }
}

TEST(VanelPreviewViewTest, AGroupListsItsVanelsBySlotOrSaysItIsEmpty)
{
    // The sentence holds the group's own name, since that is what must be chosen to put a prompt
    // inside it.
    const Vanel group = vanelOf(ActionType::group);
    const QString nothing = QStringLiteral("Nothing yet. Edit a prompt and choose Tidy under Group.");
    EXPECT_EQ(VanelPreviewView::preview(group, {}), std::vector<Part>{Part::text(nothing)});
    // Given out of order, with two members in slot 1. Sorting by slot must keep those two in the
    // order given, so "Second" comes before "Also second".
    const std::vector<Vanel> inside{member(QStringLiteral("Third"), 2), member(QStringLiteral("First"), 0),
                                    member(QStringLiteral("Second"), 1), member(QStringLiteral("Also second"), 1)};
    EXPECT_EQ(VanelPreviewView::preview(group, inside),
              std::vector<Part>{Part::text(QStringLiteral("First\nSecond\nAlso second\nThird"))});
    // The flower never passes members, so the plain text of a group is always the empty sentence.
    EXPECT_EQ(VanelPreviewView::text(group), QStringLiteral("What is inside Tidy\n\n") + nothing);
}

TEST(VanelPreviewViewTest, PlainTextIsTheTitleABlankLineAndTheText)
{
    // In plain text the filled-in words join the rest of the sentence with nothing to mark them.
    EXPECT_EQ(VanelPreviewView::text(vanelOf(ActionType::insertTemplate)),
              QStringLiteral("What Tidy types\n\nFix the text you selected now"));
    EXPECT_EQ(VanelPreviewView::text(vanelOf(ActionType::openURL, QStringLiteral("https://example.org"))),
              QStringLiteral("The link Tidy opens\n\nhttps://example.org"));
}

TEST(VanelPreviewViewTest, AStarterShowsItsTranslatedNameAndText)
{
    // Must be in place before the text is asked for, so that translated strings come back in
    // brackets and can be told from the stored English.
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    // The translated name and text are expected of a starter the user has not changed, so that is
    // settled first.
    ASSERT_TRUE(DefaultVanels::isUntouchedStarter(starter));
    const QString text = VanelPreviewView::text(starter);
    EXPECT_TRUE(text.contains(BracketTranslator::bracketed(starter.name))) << text.toStdString();
    EXPECT_FALSE(text.contains(starter.templateText)) << "the stored English text is not shown";
}

TEST(VanelPreviewViewTest, TheDocumentRowNamesTheFileAndGivesWayInTheMiddle)
{
    // Has no linked document, so the card must not create the row at all.
    Vanel plain = vanelOf(ActionType::insertTemplate);
    VanelPreviewView without(plain, {});
    EXPECT_EQ(without.sourceLabel(), nullptr);

    Vanel linked = plain;
    linked.linkedDocument =
        LinkedDocument{QStringLiteral("/home/me/Documents/Quarterly planning notes for the whole team, final.docx"), {}};
    VanelPreviewView card(linked, {});
    // Rendering gives the card its final size. The shown text and the geometry read below depend
    // on it.
    rendered(card, QStringLiteral("vanel-preview-document"));
    ASSERT_NE(card.sourceLabel(), nullptr);
    // text() keeps the whole file name, without its folders, while shownText() is what is left
    // after shortening to the width of the row.
    EXPECT_EQ(card.sourceLabel()->text(),
              QStringLiteral("From Quarterly planning notes for the whole team, final.docx"));
    const QString shown = card.sourceLabel()->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("From Quarterly"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("final.docx"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(card.width(), int(VanelPreviewView::cardWidth));
    // The card keeps the height it asks for, and every row fits inside it.
    EXPECT_EQ(card.height(), card.heightForWidth(int(VanelPreviewView::cardWidth)));
    EXPECT_EQ(card.sizeHint(), card.size());
    // The bottom padding must stay free below the text, so the last line neither touches nor
    // crosses the edge of the card.
    EXPECT_LE(card.previewText()->geometry().bottom() + VanelPreviewView::padding, card.height());
    EXPECT_GE(card.previewText()->height(), card.previewText()->heightForWidth(card.previewText()->width()));
}

TEST(VanelPreviewViewTest, FillWordsAreOrangeAndTheTextStopsAtFourteenLines)
{
    VanelPreviewView filled(vanelOf(ActionType::insertTemplate), {});
    VanelPreviewView raw(vanelOf(ActionType::aiTransform), {});
    // The same template under two actions: filled in, it shows accent-coloured words, while the
    // raw one must not have a single accent pixel.
    EXPECT_GT(accentPixels(rendered(filled, QStringLiteral("vanel-preview-template"))), 20);
    EXPECT_EQ(accentPixels(rendered(raw, QStringLiteral("vanel-preview-ai"))), 0);

    // The width left for the text once the padding is taken off both sides.
    const int inner = int(VanelPreviewView::cardWidth - 2 * VanelPreviewView::padding);
    QStringList lines;
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    // Lengths on both sides of the limit. Fourteen lines are still shown whole. With fifteen the
    // last shown line is the fourteenth, with an ellipsis added to it.
    const struct {
        int lines;
        int shown;
        bool cut;
    } cases[] = {{13, 13, false}, {14, 14, false}, {15, 14, true}, {20, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        VanelPreviewView card(vanelOf(ActionType::insertTemplate, lines.mid(0, c.lines).join(QLatin1Char('\n'))), {});
        const QStringList shown = card.previewText()->shownLines(inner);
        ASSERT_EQ(shown.size(), c.shown);
        EXPECT_EQ(shown.first(), QStringLiteral("Line 1"));
        EXPECT_EQ(shown.last(), c.cut ? QStringLiteral("Line 14") + QChar(0x2026) : lines[c.shown - 1]);
        // Dividing the height by the lines shown, not the lines given, proves that the hidden ones
        // take up no space. For 20 lines the height is divided by 14.
        const int lineHeight = card.previewText()->heightForWidth(inner) / c.shown;
        EXPECT_NEAR(lineHeight, card.previewText()->fontMetrics().lineSpacing(), 2);
    }
    // Compares nothing in the picture. It checks that a group's card renders and that its image
    // can be saved.
    VanelPreviewView group(vanelOf(ActionType::group),
                           {member(QStringLiteral("Fix"), 0), member(QStringLiteral("Translate"), 1)});
    rendered(group, QStringLiteral("vanel-preview-group"));
}

} // namespace
