/*
 * Checks the lines VanelView::fitName makes of a name for a given width and line limit. The first
 * tests read the lines back as text: they must continue the name in whole user-perceived
 * characters, stay within the width and carry an ellipsis only where the name is cut. Another
 * paints the cut line and looks at the pixels, because the side on which the ellipsis appears
 * depends on the reading direction and cannot be seen in the string. The last ones check that
 * direction and that a kept fit is not reused under another application font.
 */
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinUI/Ring/VanelView.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QStringList>

namespace {

const QChar ellipsis(0x2026);

// Names whose characters are made of several code points, and names written
// right to left.
const QStringList sampleNames{
    QStringLiteral("Family \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F469\u200D\U0001F469\u200D"
                   "\U0001F466\U0001F468\u200D\U0001F468\u200D\U0001F467\u200D\U0001F467\U0001F9D1\u200D\U0001F91D"
                   "\u200D\U0001F9D1\U0001F468\u200D\U0001F469\u200D\U0001F467"),
    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F468\u200D\U0001F469\u200D"
                   "\U0001F467\u200D\U0001F466\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F468"
                   "\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
                   "\U0001F466\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
    QStringLiteral("Trips \U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EF\U0001F1F5\U0001F1E7\U0001F1F7\U0001F1E8"
                   "\U0001F1E6\U0001F1EE\U0001F1F9\U0001F1EA\U0001F1F8\U0001F1EC\U0001F1E7\U0001F1F3\U0001F1F1"),
    QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EF\U0001F1F5\U0001F1E7\U0001F1F7\U0001F1E8\U0001F1E6"
                   "\U0001F1EE\U0001F1F9\U0001F1EA\U0001F1F8\U0001F1EC\U0001F1E7\U0001F1F3\U0001F1F1\U0001F1F5\U0001F1F9"),
    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F469\u200D\U0001F469\u200D"
                   "\U0001F466\U0001F468\u200D\U0001F468\u200D\U0001F467\u200D\U0001F467\U0001F9D1\u200D\U0001F91D"
                   "\u200D\U0001F9D1\U0001F468\u200D\U0001F469\u200D\U0001F467 plans"),
    QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EF\U0001F1F5\U0001F1E7\U0001F1F7\U0001F1E8\U0001F1E6"
                   "\U0001F1EE\U0001F1F9\U0001F1EA\U0001F1F8 trips"),
    QStringLiteral("\U0001F44D\U0001F3FD\U0001F44D\U0001F3FF\U0001F44B\U0001F3FB\u270B\U0001F3FE\U0001F44F\U0001F3FC"
                   "\U0001F64F\U0001F3FD\U0001F44C\U0001F3FF thanks"),
    QStringLiteral("Thanks \U0001F44D\U0001F3FD\U0001F44D\U0001F3FF\U0001F44B\U0001F3FB\u270B\U0001F3FE\U0001F44F"
                   "\U0001F3FC\U0001F64F\U0001F3FD\U0001F44C\U0001F3FF\U0001F91D\U0001F3FB"),
    QStringLiteral("\u0644\u062E\u0651\u0635 \u0647\u0630\u0627 \u0627\u0644\u0646\u0635 \u0628\u0627\u0644\u062A"
                   "\u0641\u0635\u064A\u0644 \u0627\u0644\u0645\u0645\u0644 \u0645\u0646 \u0641\u0636\u0644\u0643 "
                   "\u0648\u0628\u0633\u0631\u0639\u0629"),
    QStringLiteral("\u0627\u0633\u062A\u0631\u0627\u062A\u064A\u062C\u064A\u0627\u062A\u0647\u0645\u0627\u0644\u0645"
                   "\u0633\u062A\u0642\u0628\u0644\u064A\u0629\u0627\u0644\u0637\u0648\u064A\u0644\u0629"),
    QStringLiteral("\u05E1\u05DB\u05DD \u05D0\u05EA \u05D4\u05D8\u05E7\u05E1\u05D8 \u05D4\u05D6\u05D4 \u05D1\u05D1"
                   "\u05E7\u05E9\u05D4 \u05D1\u05E4\u05D9\u05E8\u05D5\u05D8 \u05E8\u05D1 \u05DE\u05D0\u05D5\u05D3"),
};

// Takes off at most one ellipsis, which is a single QChar, so chopping one removes all of it.
QString withoutEllipsis(const QString& line)
{
    return line.endsWith(ellipsis) ? line.chopped(1) : line;
}

// Takes its argument by value because remove() edits the string in place, and the caller's name
// must stay as it is.
QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Whether the characters of `part` follow one another, whole, in `whole`
// from the character at `from` on.
bool wholeCharactersAt(const QStringList& whole, qsizetype from, const QStringList& part)
{
    // Checked before any indexing, so a line that runs past the end of the name gives false
    // instead of reading out of range. An empty part is accepted, as nothing in it can disagree.
    if (from + part.size() > whole.size())
        return false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (whole[from + i] != part[i])
            return false;
    }
    return true;
}

// Every line, its ellipsis and the spaces at breaks aside, continues the name
// where the line before it stopped, in whole user-perceived characters.
void expectWholeCharactersInOrder(const QString& name, const VanelView::FittedName& fitted)
{
    // Spaces go from both the name and the lines, since a break between words may swallow one. The
    // list holds whole user-perceived characters, so a family emoji joined from several code
    // points is a single entry, and half of it would match nothing.
    const QStringList characters = UnicodeText::characters(withoutSpaces(name));
    // Counts the characters shown so far. For "Fix the text" broken into "Fix the" and "text" it
    // goes from 0 to 6 and then to 10, the size of the name without spaces.
    qsizetype at = 0;
    for (qsizetype i = 0; i < fitted.lines.size(); ++i) {
        const QString& line = fitted.lines[i];
        const bool last = i == fitted.lines.size() - 1;
        SCOPED_TRACE(testing::Message() << "line " << i << ": " << line.toStdString());
        if (!last) {
            EXPECT_FALSE(line.endsWith(ellipsis)) << "only the last line is cut";
        }
        const QStringList part = UnicodeText::characters(withoutSpaces(withoutEllipsis(line)));
        // A fatal failure leaves only this helper. The test that called it goes on to its width
        // checks.
        ASSERT_TRUE(wholeCharactersAt(characters, at, part)) << "a character was split or skipped";
        // Moves on only after a match, so the next line must begin exactly where this one ended.
        at += part.size();
    }
    // A fitted name must have used up all its characters. A cut one must end in the ellipsis,
    // unless there are no lines or the last is empty, when there is nothing to mark.
    if (fitted.fits) {
        EXPECT_EQ(at, characters.size()) << "a fitted name shows all of itself";
    } else if (!fitted.lines.isEmpty() && !fitted.lines.last().isEmpty()) {
        EXPECT_TRUE(fitted.lines.last().endsWith(ellipsis)) << "a cut name ends, in reading order, with the ellipsis";
    }
}

TEST(VanelNameLinesTest, LinesBreakAndCutOnlyBetweenWholeCharacters)
{
    for (const QString& name : sampleNames) {
        // Moving the width one point at a time shifts the place of the cut, which gives it many
        // chances to land inside a character of several code points. With 25 widths, two line
        // limits and eleven names this makes 550 fits.
        for (double width = 96; width <= 120; width += 1) {
            for (int lineLimit : {1, 2}) {
                SCOPED_TRACE(testing::Message() << name.toStdString() << " width " << width << " lines " << lineLimit);
                const VanelView::FittedName fitted = VanelView::fitName(name, 1, width, lineLimit);
                // Fatal, because more lines than the limit would make the checks that follow
                // pointless.
                ASSERT_LE(fitted.lines.size(), lineLimit);
                expectWholeCharactersInOrder(name, fitted);
                // Measured in the font that came back with the lines, as the two belong together.
                // The 0.01 allows for rounding in the sum of the advances.
                const QFontMetricsF metrics(fitted.font);
                for (const QString& line : fitted.lines)
                    EXPECT_LE(metrics.horizontalAdvance(line), width + 0.01) << line.toStdString();
            }
        }
    }
}

// Top and bottom of the drawn pixels in a band of columns.
std::pair<int, int> inkRows(const QImage& image, int left, int right)
{
    // Both start outside the image, so the first drawn pixel replaces them. A band with no ink
    // keeps these values, and bottom minus top is then negative: -31 for an image 30 high.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // The band is clamped to the image, so a caller may ask for columns beyond its edges.
        for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x) {
            // Leaves out the faint pixels that smoothing puts around a glyph. Alpha runs up to
            // 255.
            if (qAlpha(image.pixel(x, y)) > 40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

// A cut name's ellipsis stands where its reading ends: at the left of a
// right-to-left name, at the right of a left-to-right one, whatever the
// direction of the words the cut line starts with. The ellipsis is a low run
// of dots, while the letters at the other end rise above it.
TEST(VanelNameLinesTest, TheEllipsisStandsWhereTheNameEnds)
{
    // Starts in Arabic, so the name reads right to left, yet its second line begins with a Latin
    // word. The name below is the mirror case.
    const QString arabicThenLatin = QStringLiteral("\u0644\u062E\u0635 \u0647\u0630\u0627 Markdown Markdown "
                                                   "\u0628\u0627\u0644\u062A\u0641\u0635\u064A\u0644 "
                                                   "\u0627\u0644\u0645\u0645\u0644 \u0645\u0646 \u0641\u0636\u0644\u0643");
    const QString latinThenArabic = QStringLiteral("Summarize \u0627\u0644\u0646\u0635 \u0628\u0627\u0644\u062A"
                                                   "\u0641\u0635\u064A\u0644 \u0627\u0644\u0645\u0645\u0644 "
                                                   "\u0645\u0646 \u0641\u0636\u0644\u0643 \u0648\u0628\u0633\u0631\u0639\u0629");
    // The samples 8, 9 and 10 are taken by position: an Arabic phrase, one long Arabic word and a
    // Hebrew phrase. A new sample placed before them would shift these cases and the direction
    // test below.
    const struct {
        QString name;
        int lineLimit;
        // The cut line starts with a word of the other direction.
        QString cutLineStart;
        bool ellipsisAtLeft;
    } cases[] = {
        {sampleNames[8], 1, {}, true},
        {sampleNames[9], 1, {}, true},
        {sampleNames[10], 1, {}, true},
        {arabicThenLatin, 2, QStringLiteral("Markdown"), true},
        {QStringLiteral("Summarize this long text thoroughly"), 1, {}, false},
        {latinThenArabic, 2, QStringLiteral("\u0628\u0627\u0644\u062A\u0641\u0635\u064A\u0644"), false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const VanelView::FittedName fitted = VanelView::fitName(c.name, 1, 100, c.lineLimit);
        // The name must really be cut, and must use all its allowed lines, or there would be no
        // ellipsis in the expected place to look for.
        ASSERT_FALSE(fitted.fits);
        ASSERT_EQ(fitted.lines.size(), c.lineLimit);
        const QString line = fitted.lines.last();
        ASSERT_TRUE(line.endsWith(ellipsis)) << line.toStdString();
        // Makes sure the mixed cases do begin the cut line with the other direction. Otherwise
        // they would pass even if the first word of the line decided the side.
        ASSERT_TRUE(line.startsWith(c.cutLineStart)) << line.toStdString();
        const QSize size(140, 30);
        const QImage image = ViewRender::painting(size, [&](QPainter& painter) {
            painter.setFont(fitted.font);
            painter.setPen(Qt::black);
            // Painted with the direction of the whole name. Qt left to judge the line alone would
            // go by its own first letters, and the ellipsis of a mixed name could land on the
            // wrong side.
            painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), line, VanelView::nameLineOption(fitted.direction));
        });
        ViewRender::savePng(image, QStringLiteral("vanel-name-cut-%1").arg(index++));
        const QRect ink = ViewRender::coveredBounds(image, 40);
        ASSERT_FALSE(ink.isEmpty());
        // Slightly narrower than the ellipsis, so the band does not reach into the letter next to
        // it. An advance of 12.4 gives 12 - 2 = 10.
        const int dots = int(QFontMetricsF(fitted.font).horizontalAdvance(ellipsis)) - 2;
        // Both bands are measured from the outermost ink, not from the edges of the image, so the
        // side to which the line is aligned does not matter.
        const auto [leftTop, leftBottom] = inkRows(image, ink.left(), ink.left() + dots);
        const auto [rightTop, rightBottom] = inkRows(image, ink.right() - dots, ink.right());
        const int leftHeight = leftBottom - leftTop;
        const int rightHeight = rightBottom - rightTop;
        if (c.ellipsisAtLeft) {
            // The end with the dots must be lower by more than 2 pixels, so a small difference
            // between two letters is not taken for an ellipsis. Heights of 1 and 9 pass, as 1 is
            // below 7.
            EXPECT_LT(leftHeight, rightHeight - 2);
        } else {
            EXPECT_LT(rightHeight, leftHeight - 2);
        }
    }
}

TEST(VanelNameLinesTest, NamesReadInTheirOwnDirection)
{
    EXPECT_EQ(VanelView::fitName(sampleNames[8], 1, 100, 2).direction, Qt::RightToLeft);
    EXPECT_EQ(VanelView::fitName(sampleNames[10], 1, 100, 2).direction, Qt::RightToLeft);
    // The emoji in this sample follow a Latin word, so it reads left to right.
    EXPECT_EQ(VanelView::fitName(sampleNames[0], 1, 100, 2).direction, Qt::LeftToRight);
    // An emoji has no direction of its own: the first letter decides.
    EXPECT_EQ(VanelView::fitName(QStringLiteral("\U0001F600 ") + sampleNames[10], 1, 100, 2).direction,
              Qt::RightToLeft);
}

} // namespace

// Fitted names are kept for the next opening; one fitted under another font
// of the app's is fitted afresh, in that font.
TEST(VanelNameLinesTest, AKeptFitFollowsTheAppsFont)
{
    // The font belongs to the whole application, so it is remembered here and put back for the
    // tests that run after this one.
    const QFont before = QApplication::font();
    const QString name = QStringLiteral("Summarise the meeting notes for the team");
    // At this width, with two lines, the breaks depend on the widths of the letters, which is what
    // lets the other font show in the lines.
    const VanelView::FittedName first = VanelView::fitName(name, 1, 70, 2);
    const VanelView::FittedName again = VanelView::fitName(name, 1, 70, 2);
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_EQ(again.font, first.font);

    QFont narrow = before;
    narrow.setFamily(QStringLiteral("DejaVu Sans Mono"));
    QApplication::setFont(narrow);
    const VanelView::FittedName other = VanelView::fitName(name, 1, 70, 2);
    // Put back before the checks, and before the last fit, which asks the first question again
    // under the first font.
    QApplication::setFont(before);
    // QFontInfo reports the font really in use, not the one asked for, so the check needs DejaVu
    // Sans Mono to be installed.
    EXPECT_EQ(QFontInfo(other.font).family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_NE(other.lines, first.lines);
    // The fit made under the other font must not have taken the place of this one.
    EXPECT_EQ(VanelView::fitName(name, 1, 70, 2).font, first.font);
}
