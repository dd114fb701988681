/*
 * Checks how VanelView fits a name into a vanel, from the smallest question to the largest.
 * nameFits says whether a box of a given width and line count lies inside the flower's outline,
 * and nameRoom looks for the widest such box. fittedRoom, hyphenBreak and shownName then choose
 * between one line and two, and lengthToFit lengthens the vanel until the names fit or the cap is
 * reached. The expected values are mostly derived from the same measuring functions rather than
 * written as numbers, so they follow the font in use.
 */
#include "OrvalinUI/Ring/VanelView.h"

#include "OrvalinGlance/Flower/SingleVanelShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A string rather than a character, so that it can be joined between literals to mark where a name
// may break.
const QString shy(VanelView::softHyphen);
constexpr FlowerKind daisy = FlowerKind::daisy;

// The room in a daisy, with no name shift and a text scale of 1. The defaults describe one line
// with an icon, at angle 0 in a ring of five.
double roomOf(double length, int lines = 1, bool icon = true, double angle = 0, int siblings = 5)
{
    return VanelView::nameRoom(daisy, siblings, length, angle, 0, 1, lines, icon);
}

TEST(VanelNameFittingTest, NameWidthIsTheWiderLineWithoutSoftHyphens)
{
    const double summarize = VanelView::nameWidth(QStringLiteral("Summarize"), 1);
    EXPECT_GT(summarize, 0);
    EXPECT_EQ(VanelView::nameWidth(QString(), 1), 0);
    // A soft hyphen that is not used for a break adds no width. With a line feed the wider line
    // counts, whichever comes first.
    EXPECT_DOUBLE_EQ(VanelView::nameWidth(QStringLiteral("Sum") + shy + QStringLiteral("marize"), 1), summarize);
    EXPECT_DOUBLE_EQ(VanelView::nameWidth(QStringLiteral("Summarize\nit"), 1), summarize);
    EXPECT_DOUBLE_EQ(VanelView::nameWidth(QStringLiteral("it\nSummarize"), 1), summarize);
    EXPECT_GT(VanelView::nameWidth(QStringLiteral("Summarize"), 20.0 / 14), summarize);
}

TEST(VanelNameFittingTest, NoLengthMeansNoRoom)
{
    for (double length : {0.0, -1.0, -58.0}) {
        // Asks for the least possible, a box of width 0 on one line without an icon, so a refusal
        // can only come from the length.
        EXPECT_FALSE(VanelView::nameFits(0, 1, daisy, 5, length, 0, 0, 1, false)) << length;
        EXPECT_EQ(roomOf(length), 0) << length;
        EXPECT_EQ(roomOf(length, 2, false), 0) << length;
    }
}

TEST(VanelNameFittingTest, NoRoomWhenEvenAnEmptyBoxDoesNotFit)
{
    // A 14-point vanel cannot hold a 6-point-wide box one line high.
    EXPECT_FALSE(VanelView::nameFits(0, 1, daisy, 5, 14, 0, 0, 1, true));
    EXPECT_EQ(roomOf(14), 0);
}

// The vanels of a ring of thousands are slivers: no name box fits anywhere in
// them, and the outline itself cannot hold the smallest box's corners.
TEST(VanelNameFittingTest, ASliverOfAHugeRingHoldsNoName)
{
    for (const int siblings : {1000, 10000, 50000}) {
        for (const double length : {60.0, 200.0}) {
            for (const double angle : {0.0, 0.7, 2.9}) {
                SCOPED_TRACE(testing::Message() << siblings << " siblings, length " << length << ", angle " << angle);
                EXPECT_EQ(roomOf(length, 1, true, angle, siblings), 0);
                EXPECT_EQ(roomOf(length, 2, false, angle, siblings), 0);
                // The shift is passed twice, as the name shift and as the last argument, the
                // sideways one, so the box is also tried away from its usual place in both
                // directions at once.
                for (const double shift : {-8.0, 0.0, 8.0})
                    EXPECT_FALSE(VanelView::nameFits(0, 1, daisy, siblings, length, angle, shift, 1, false, shift));
                QPainterPath outline = SingleVanelShape(daisy, siblings, angle).path(QRectF(0, 0, length, length));
                // With winding fill, overlapping parts of the outline count as inside. Under Qt's
                // default odd-even rule an overlap could count as a hole, and a corner might be
                // missed for the wrong reason.
                outline.setFillRule(Qt::WindingFill);
                // The box centre lies 0.16 of the length from the middle, towards the angle, which
                // runs clockwise from straight up because y grows downwards. For length 200 and
                // angle 0 it is (100, 68).
                const QPointF centre(length / 2 + std::sin(angle) * 0.16 * length,
                                     length / 2 - std::cos(angle) * 0.16 * length);
                // Half of 6 is 3 and half of 15.8 is 7.9, so the rectangle is centred on that
                // point.
                const QRectF smallest(centre - QPointF(3, 7.9), QSizeF(6, 15.8));
                // Each contains() adds 0 or 1, so the sum is the number of corners inside the
                // outline. Anything below 4 means that at least one corner sticks out.
                const int held = outline.contains(smallest.topLeft()) + outline.contains(smallest.topRight())
                                 + outline.contains(smallest.bottomLeft()) + outline.contains(smallest.bottomRight());
                EXPECT_LT(held, 4);
            }
        }
    }
    // A ring of a few keeps its room.
    EXPECT_GT(roomOf(96, 1, true, 0, 5), 0);
}

// The room is the widest box that fits, found to within the bisection's last step.
TEST(VanelNameFittingTest, RoomIsTheWidestBoxThatFits)
{
    // Mixes lengths, line counts, icons and angles, so the widest-box rule is not shown for an
    // upright vanel alone.
    const struct {
        double length;
        int lines;
        bool icon;
        double angle;
    } cases[] = {{80, 1, true, 0}, {96, 1, true, 0}, {120, 2, true, 0}, {96, 1, false, 1.2}, {120, 1, false, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " lines " << c.lines << " icon " << c.icon);
        const double room = VanelView::nameRoom(daisy, 5, c.length, c.angle, 0, 1, c.lines, c.icon);
        ASSERT_GT(room, 0);
        EXPECT_LT(room, c.length);
        EXPECT_TRUE(VanelView::nameFits(room, c.lines, daisy, 5, c.length, c.angle, 0, 1, c.icon));
        // 4096 is two to the twelfth, so this is what twelve halvings of the length leave. For
        // length 96 a step is about 0.023, and a box wider than the room by two steps, about
        // 0.047, must already fail.
        const double step = c.length / 4096;
        EXPECT_FALSE(VanelView::nameFits(room + 2 * step, c.lines, daisy, 5, c.length, c.angle, 0, 1, c.icon));
    }
    // The icon and a second line each take room.
    EXPECT_GT(roomOf(96, 1, false, 1.2), roomOf(96, 1, true, 1.2));
    EXPECT_GT(roomOf(120, 1, true), roomOf(120, 2, true));
}

TEST(VanelNameFittingTest, FittedRoomTakesTwoLinesOnlyWhenTheNameNeedsThem)
{
    const double one = roomOf(96);
    const double two = roomOf(96, 2);
    // The two rooms must differ, or the checks below could not tell which line count was chosen.
    ASSERT_NE(one, two);
    // Everything but the name is the same as in roomOf(96), so the result can be compared directly
    // with the two rooms above.
    auto fitted = [](const QString& name) { return VanelView::fittedRoom(name, daisy, 5, 96, 0, 0, 1, true); };
    EXPECT_DOUBLE_EQ(fitted(QStringLiteral("Fix")), one);
    EXPECT_DOUBLE_EQ(fitted(QStringLiteral("Anextraordinarilylongword")), one) << "one word never wraps";
    EXPECT_DOUBLE_EQ(fitted(QStringLiteral("Fix it")), one) << "fits on one line";
    EXPECT_DOUBLE_EQ(fitted(QStringLiteral("Make this far more formal")), two);
    EXPECT_DOUBLE_EQ(fitted(QStringLiteral("A\nB")), two) << "a line feed always takes two lines";
}

TEST(VanelNameFittingTest, HyphenBreakChoosesTheNarrowerWiderLine)
{
    // The result is empty when there is no soft hyphen to break at, and also when the only one
    // ends the name, since the second line would then be empty.
    EXPECT_FALSE(VanelView::hyphenBreak(QStringLiteral("Summarize"), 1));
    EXPECT_FALSE(VanelView::hyphenBreak(QStringLiteral("Summarize") + shy, 1)) << "nothing after the hyphen";

    // Of the possible breaks, the one whose wider line is narrowest wins. Breaking after "Ein"
    // leaves the 21 letters of "kaufslistenverwaltung" on one line, while the later break leaves
    // 16. In the second name the first break wins, with 12 characters against the 18 of
    // "Verwaltungslisten-". Together they show that the position of the hyphen does not decide.
    const struct {
        QString name;
        QString broken;
    } cases[] = {
        {QStringLiteral("Ein") + shy + QStringLiteral("kaufs") + shy + QStringLiteral("listenverwaltung"),
         QStringLiteral("Einkaufs-\nlistenverwaltung")},
        {QStringLiteral("Verwaltungs") + shy + QStringLiteral("listen") + shy + QStringLiteral("ein"),
         QStringLiteral("Verwaltungs-\nlistenein")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VanelView::hyphenBreak(c.name, 1), c.broken);
}

TEST(VanelNameFittingTest, HyphenBreakTakesTheEarlierOnEqualWidths)
{
    // Digits share one advance, so both breaks leave a widest line of the same width.
    const QString name = QStringLiteral("1") + shy + QStringLiteral("0000") + shy + QStringLiteral("1-");
    // Each break leaves one line of five digits and a hyphen, "00001-" here and "10000-" in the
    // other. The unused soft hyphen is left out of the result.
    const QString early = QStringLiteral("1-\n00001-");
    const QString late = QStringLiteral("10000-\n1-");
    // Confirms the tie in the font in use. If the digits had different advances, this would be an
    // ordinary choice of the narrower break.
    ASSERT_DOUBLE_EQ(VanelView::nameWidth(early, 1), VanelView::nameWidth(late, 1));
    EXPECT_EQ(VanelView::hyphenBreak(name, 1), early);
}

TEST(VanelNameFittingTest, ShownNameBreaksAtAHyphenOnlyWhenRoomIsShort)
{
    const QString name = QStringLiteral("Trans") + shy + QStringLiteral("late");
    // The least room in which the name stays whole: 0.86 of its full width, plus 2 points. A name
    // 60 points wide would need 0.86 * 60 + 2 = 53.6. The cases below sit 0.01 above it, on it and
    // 0.01 under it, so they pin down both the factor and that the limit itself still counts as
    // enough.
    const double need = 0.86 * VanelView::nameWidth(QStringLiteral("Translate"), 1) + 2;
    // Besides the limit, these cover names that cannot break. Without a soft hyphen, or with one
    // only at the end, the name stays on one line even with no room at all, and a trailing soft
    // hyphen is dropped from what is shown.
    const struct {
        QString name;
        double room;
        QString shown;
    } cases[] = {
        {name, need + 0.01, QStringLiteral("Translate")},
        {name, need, QStringLiteral("Translate")},
        {name, need - 0.01, QStringLiteral("Trans-\nlate")},
        {name, 0, QStringLiteral("Trans-\nlate")},
        {QStringLiteral("Translate"), 0, QStringLiteral("Translate")},
        {name + shy, 0, QStringLiteral("Trans-\nlate")},
        {QStringLiteral("Translate") + shy, 0, QStringLiteral("Translate")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room);
        EXPECT_EQ(VanelView::shownName(c.name, c.room, 1), c.shown);
    }
}

TEST(VanelNameFittingTest, LengthToFitWithoutNamesIsTheBaseBelowTheCap)
{
    // With no names there is nothing to lengthen for, so the base comes back unchanged, even when
    // it is zero or negative. Only a base above 200 is altered: 260 gives 200.
    const std::pair<double, double> cases[] = {{58, 58}, {0, 0}, {-8, -8}, {199, 199}, {200, 200}, {260, 200}};
    for (const auto& [base, length] : cases)
        EXPECT_EQ(VanelView::lengthToFit({}, daisy, 5, base, 1, true), length) << base;
}

TEST(VanelNameFittingTest, LengthToFitStopsExactlyAtTheCap)
{
    // One long word with neither a space nor a soft hyphen cannot use a second line, so no length
    // below the cap is enough for it.
    const QStringList names{QStringLiteral("Supercalifragilisticexpialidociousnessisms")};
    EXPECT_EQ(VanelView::lengthToFit(names, daisy, 5, 58, 1, true), 200);
    // The steps from 58 run 58, 62, … 198, 202: the cap itself, not the last length tried.
    EXPECT_EQ(VanelView::lengthToFit(names, daisy, 5, 59, 1, true), 200);
}

// The first of base, base + 4, … at which every name fits at every test angle.
TEST(VanelNameFittingTest, LengthToFitIsTheFirstStepWhereEveryNameFits)
{
    // One name of each sort: a single short word, two words, and a word with a soft hyphen.
    const QStringList names{QStringLiteral("Fix"), QStringLiteral("Explain simply"),
                            QStringLiteral("Trans") + shy + QStringLiteral("late")};
    for (bool icon : {true, false}) {
        SCOPED_TRACE(icon);
        const double length = VanelView::lengthToFit(names, daisy, 8, 40, 1, icon);
        ASSERT_LT(length, 200);
        // The length must be 40 plus a whole number of steps of 4.
        EXPECT_EQ(std::fmod(length - 40, 4), 0);
        // Works the rule out again from nameFits and nameWidth, so that lengthToFit is not checked
        // against itself.
        auto everyNameFits = [&](double l) {
            for (int i = 0; i <= 5; ++i) {
                // Six angles 36 degrees apart, from 0 to 180 degrees.
                const double angle = i * std::numbers::pi / 5;
                for (const QString& name : names) {
                    // The 2 points added to the width are slack beside the name, and the two-line
                    // widths below carry the same.
                    const bool one = VanelView::nameFits(VanelView::nameWidth(name, 1) + 2, 1, daisy, 8, l, angle, 0, 1, icon);
                    // The two-line widths are written out for the three names above, so a change
                    // to that list needs a change here too. "Explain simply" counts its wider
                    // word, "Translate" its broken form, and "Fix" gets -1 because it has no
                    // second line to use.
                    const double twoWidth = name.contains(' ')
                                                ? std::max(VanelView::nameWidth(QStringLiteral("Explain"), 1),
                                                           VanelView::nameWidth(QStringLiteral("simply"), 1)) + 2
                                            : name.contains(shy) ? VanelView::nameWidth(QStringLiteral("Trans-\nlate"), 1) + 2
                                                                 : -1;
                    const bool two = twoWidth > 0 && VanelView::nameFits(twoWidth, 2, daisy, 8, l, angle, 0, 1, icon);
                    if (!one && !two)
                        return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(everyNameFits(length));
        // One step shorter must fail for some name at some angle. Without this, a length that is
        // merely long enough would pass.
        EXPECT_FALSE(everyNameFits(length - 4));
    }
    // A bigger text needs longer vanels.
    EXPECT_GT(VanelView::lengthToFit(names, daisy, 8, 40, 20.0 / 14, true), VanelView::lengthToFit(names, daisy, 8, 40, 1, true));
}

// Every name fits at every test angle on one line, or else on two: broken
// between words, or at its best soft hyphen.
bool everyNameFitsAt(const QStringList& names, FlowerKind kind, int siblings, double length, double textScale)
{
    // The same six angles from 0 to 180 degrees as in the test above, but for any names, flower,
    // ring size and text scale, always with an icon.
    for (int i = 0; i <= 5; ++i) {
        const double angle = i * std::numbers::pi / 5;
        for (const QString& name : names) {
            auto fits = [&](double width, int lines) {
                return VanelView::nameFits(width + 2, lines, kind, siblings, length, angle, 0, textScale, true);
            };
            if (fits(VanelView::nameWidth(name, textScale), 1))
                continue;
            // Empty parts are skipped so that doubled, leading or trailing spaces do not count as
            // words and turn a single word into a name of two.
            const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Stays -1 for a name that cannot take two lines, so that name fails as soon as its
            // single line does not fit.
            double twoLines = -1;
            // With spaces, the two-line width is that of the widest single word. "Tighten it up"
            // is judged by its widest word, not by words joined on a line. Soft hyphens are tried
            // only for a name of one word.
            if (words.size() >= 2) {
                for (const QString& word : words)
                    twoLines = std::max(twoLines, VanelView::nameWidth(word, textScale));
            } else if (const auto broken = VanelView::hyphenBreak(name, textScale)) {
                twoLines = VanelView::nameWidth(*broken, textScale);
            }
            if (twoLines < 0 || !fits(twoLines, 2))
                return false;
        }
    }
    return true;
}

// Many names of different widths and scripts, as a large store holds them:
// the narrowest length found is still one where each of them fits.
TEST(VanelNameFittingTest, LengthToFitHoldsForEveryNameOfALargeSet)
{
    const QStringList stems{QStringLiteral("要約"), QStringLiteral("ترجمة"), QStringLiteral("Fix"),
                            QStringLiteral("Explain simply"), QStringLiteral("Tighten it up"),
                            QStringLiteral("Über") + shy + QStringLiteral("setzen"), QStringLiteral("Ελέγξε")};
    QStringList many;
    // Seven stems and ten digits repeat together after 70 names, so the 150 hold 70 different ones
    // and many duplicates. Numbers 0 and 70, for instance, both give the first stem with a 0.
    for (int i = 0; i < 150; ++i)
        many << stems[i % stems.size()] + QString::number(i % 10);
    const struct {
        const char* name;
        QStringList names;
        FlowerKind kind;
        int siblings;
        double textScale;
    } cases[] = {
        {"many, daisy of 8", many, FlowerKind::daisy, 8, 1},
        {"many, tulip of 5", many, FlowerKind::tulip, 5, 1},
        {"many, larger text", many, FlowerKind::rose, 8, 20.0 / 14},
        {"words that need two lines", {QStringLiteral("Explain simply"), QStringLiteral("Fix"),
                                       QStringLiteral("Tighten it up")}, FlowerKind::daisy, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double length = VanelView::lengthToFit(c.names, c.kind, c.siblings, 40, c.textScale, true);
        // At the cap a length may be returned although a name does not fit, so the checks below
        // mean something only under it.
        ASSERT_LT(length, VanelView::lengthCap);
        EXPECT_TRUE(everyNameFitsAt(c.names, c.kind, c.siblings, length, c.textScale));
        // The search starts at 40, so a shorter length was never a candidate and is not tested.
        if (length - 4 >= 40) {
            EXPECT_FALSE(everyNameFitsAt(c.names, c.kind, c.siblings, length - 4, c.textScale));
        }
    }
}

} // namespace

// Rooms are kept between asks: each question that differs in one input
// alone must still get its own measure.
TEST(VanelNameFittingTest, AKeptRoomAnswersOnlyTheQuestionItWasMeasuredFor)
{
    // The inputs of nameRoom apart from the flower kind, which the loop below varies.
    struct Question {
        int siblings;
        double length;
        double angle;
        double nameShift;
        double textScale;
        int lines;
        bool showsIcon;
        double nameSide;
    };
    const Question base{5, 62, 0.6, 0, 1, 1, true, 0};
    std::vector<Question> questions{base};
    // Starts from a fresh copy of the base each time, so changes never pile up and each added
    // question differs from the base in one field.
    const auto vary = [&](auto change) {
        Question q = base;
        change(q);
        questions.push_back(q);
    };
    vary([](Question& q) { q.siblings = 12; });
    vary([](Question& q) { q.length = 74; });
    vary([](Question& q) { q.angle = 2.2; });
    vary([](Question& q) { q.nameShift = 6; });
    vary([](Question& q) { q.textScale = 1.3; });
    vary([](Question& q) { q.lines = 2; });
    vary([](Question& q) { q.showsIcon = false; });
    vary([](Question& q) { q.nameSide = -5; });
    for (const FlowerKind kind : FlowerKind::allCases()) {
        // Asked twice over, so that the second round is answered from what was kept.
        for (int round = 0; round < 2; ++round) {
            for (const Question& q : questions) {
                // Compared exactly, not nearly: a kept room must be the very value that measuring
                // gives for the same inputs.
                EXPECT_EQ(VanelView::nameRoom(kind, q.siblings, q.length, q.angle, q.nameShift, q.textScale, q.lines,
                                              q.showsIcon, q.nameSide),
                          VanelView::measuredRoom(kind, q.siblings, q.length, q.angle, q.nameShift, q.textScale,
                                                  q.lines, q.showsIcon, q.nameSide))
                    << kind.rawValue().toStdString() << " round " << round << " question "
                    << (&q - questions.data());
            }
        }
    }
}
