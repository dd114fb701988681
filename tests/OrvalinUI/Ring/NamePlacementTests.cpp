/*
 * Checks where a vanel's name is placed, as a shift along its axis, a side step across it, an
 * optional two-line text and a scale. Most cases lay sample rings, give them to a RingModel and
 * read namePlacement; several then build a NamePlacementSearch over the same list to show that
 * better places were not available. The model stores placements under text keys, and
 * placementCacheCount tells whether an answer was stored afresh or reused. Counts therefore depend
 * on the calls made before them on the same model.
 */
#include "OrvalinUI/Ring/NamePlacementSearch.h"
#include "OrvalinUI/Ring/RingBand.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/VanelView.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"

#include <gtest/gtest.h>

namespace {

using Placed = RingModel::Placed;
using NamePlacement = RingModel::NamePlacement;

const QPointF centre(300, 300);

QStringList tenNames()
{
    return {QStringLiteral("Fix"),     QStringLiteral("Reply"),  QStringLiteral("Shorten"), QStringLiteral("Tone"),
            QStringLiteral("Explain"), QStringLiteral("Polish"), QStringLiteral("Draft"),   QStringLiteral("List"),
            QStringLiteral("Sum"),     QStringLiteral("Ask")};
}

// A model holding two rings of five.
struct TwoRings {
    RingModel model;

    explicit TwoRings(double diameter = 58, const QStringList& names = tenNames())
    {
        model.setPlaced(RingSamples::lay(RingSamples::vanelsNamed(names), centre, 46, diameter));
    }
    // Slots 0 to 4 are the inner ring and 5 to 9 the outer one. The reference points into the
    // model's list, so a test that replaces the list and still needs the vanel copies it first.
    const Placed& at(int slot) const { return model.placed()[size_t(slot)]; }
};

TEST(NamePlacementTest, CandidatesRunFromTheAxisOutwards)
{
    const auto offsets = NamePlacementSearch::candidates(58);
    // Eight shifts, 0 to 28 in steps of 4, times nine sides, −16 to 16, make 72.
    ASSERT_EQ(offsets.size(), 72u);
    // Ordered by shift plus the size of the side step: 0, then the three that sum to 4, then the
    // five that sum to 8. Within one sum the smaller side step comes first, and the negative side
    // before the positive.
    const std::vector<std::pair<double, double>> first{{0, 0}, {4, 0}, {0, -4}, {0, 4}, {8, 0},
                                                       {4, -4}, {4, 4}, {0, -8}, {0, 8}, {12, 0}};
    EXPECT_EQ(std::vector(offsets.begin(), offsets.begin() + 10), first);
    EXPECT_EQ(offsets.back(), std::make_pair(28.0, 16.0));
    // A negative length admits not even the axis itself, while a length of 0 still leaves that one
    // place.
    EXPECT_TRUE(NamePlacementSearch::candidates(-2).empty());
    EXPECT_EQ(NamePlacementSearch::candidates(0), (std::vector<std::pair<double, double>>{{0, 0}}));
}

TEST(NamePlacementTest, KeysNameEveryInputTheResultDependsOn)
{
    Vanel vanel = RingSamples::vanelNamed(QStringLiteral("Fix it"));
    vanel.id = QUuid(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));
    const Placed placed(vanel.id, vanel, {10, 10}, 0.7854, 58.6, 6, 3, 1);
    // Four entries against six siblings, so the keys below show which of the two counts each one
    // uses.
    const std::vector<Placed> list(4, placed);
    const NamePlacementSearch search(list, FlowerKind::daisy, VanelLabels::textOnly, 1);
    // The length 58.6 is cut to 58 and the angle 0.7854 is written in thousandths as 785; the 6 is
    // the sibling count. Label mode is absent, so changing it keeps front placements.
    EXPECT_EQ(search.frontKey(placed), QStringLiteral("front-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D-58-785-6-daisy-1.0-Fix it"));
    // Here the 4 is the size of the whole list, since an outer name depends on the vanels around
    // it, and the label mode is part of the key.
    EXPECT_EQ(search.outerKey(placed), QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D-58-785-4-daisy-textOnly-1.0-Fix it"));

    const std::pair<double, QString> scales[] = {{1, QStringLiteral("1.0")}, {0.86, QStringLiteral("0.86")},
                                                 {2, QStringLiteral("2.0")}, {13.0 / 14, QStringLiteral("0.9285714285714286")}};
    // A whole scale keeps one decimal, so 1 reads as 1.0.
    for (const auto& [value, text] : scales)
        EXPECT_EQ(NamePlacementSearch::scaleText(value), text);
    // Fractions are cut towards zero.
    const Placed backwards(vanel.id, vanel, {10, 10}, -0.0019, -0.5, 6, 3, 1);
    // −0.0019 in thousandths is −1.9, cut to −1, and the length −0.5 is cut to 0; rounding down
    // would give −2 and −1.
    EXPECT_EQ(search.frontKey(backwards), QStringLiteral("front-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D-0--1-6-daisy-1.0-Fix it"));
}

TEST(NamePlacementTest, UncoveredVanelsGetTheFrontPlacement)
{
    TwoRings rings;
    const NamePlacement inner = rings.model.namePlacement(rings.at(0));
    EXPECT_TRUE(inner.clear);
    EXPECT_EQ(inner.side, 0);
    EXPECT_FALSE(inner.text);
    EXPECT_EQ(inner.scale, 1);

    // A vanel of ring 2 with nothing on ring 1 is covered by nothing either.
    std::vector<Placed> placed = rings.model.placed();
    for (Placed& p : placed) {
        // Raises the outer ring from 1 to 2 and leaves ring 1 empty, with everything else about
        // the vanel as it was.
        if (p.ring == 1)
            p = Placed(p.id, p.vanel, p.point, p.angle, p.length, p.siblings, p.slot, 2);
    }
    rings.model.setPlaced(placed);
    const NamePlacement lonely = rings.model.namePlacement(rings.at(7));
    EXPECT_TRUE(lonely.clear);
    EXPECT_EQ(lonely.side, 0);
    // One entry for slot 0 and one for slot 7: the first outlived the change of list.
    EXPECT_EQ(rings.model.placementCacheCount(), 2);
}

TEST(NamePlacementTest, LabelModesThatSkipTheSearch)
{
    TwoRings rings;
    const double fallback = rings.at(0).length * 0.15;
    const struct {
        VanelLabels labels;
        int slot;
        // In order: shift, side, clear, text and scale. An outer vanel showing only its icon gets
        // the fallback shift and is reported as not clear.
        NamePlacement expected;
    } cases[] = {
        {VanelLabels::iconOnly, 0, {0, 0, true, std::nullopt, 1}},
        {VanelLabels::iconOnly, 6, {fallback, 0, false, std::nullopt, 1}},
        {VanelLabels::textOnly, 0, {0, 0, true, std::nullopt, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << rawValue(c.labels).toStdString() << " slot " << c.slot);
        rings.model.setVanelLabels(c.labels);
        EXPECT_EQ(rings.model.namePlacement(rings.at(c.slot)), c.expected);
        // The model is shared by all rows, so a placement stored by an earlier row would show here
        // too.
        EXPECT_EQ(rings.model.placementCacheCount(), 0);
    }
}

TEST(NamePlacementTest, FrontPlacementMovesAlongTheAxisInItsOrder)
{
    // A name that has room where it stands stays there.
    TwoRings rings;
    EXPECT_EQ(rings.model.namePlacement(rings.at(0)).shift, 0);

    // A long name: among 0, −4, 4, −8, 8, … within 0.15 × the length.
    std::vector<Placed> placed = rings.model.placed();
    const Vanel longName = RingSamples::vanelNamed(QStringLiteral("Rewrite everything politely"));
    placed[1] = Placed(longName.id, longName, placed[1].point, placed[1].angle, 58, 5, 1, 0);
    const Vanel small = RingSamples::vanelNamed(QStringLiteral("Rewrite everything politely"));
    // 0.15 × 26 is 3.9, less than a single step of 4.
    placed[2] = Placed(small.id, small, placed[2].point, placed[2].angle, 26, 5, 2, 0);
    rings.model.setPlaced(placed);
    const double shift = rings.model.namePlacement(rings.at(1)).shift;
    // 0.15 × 58 is 8.7, which admits steps of 4 and 8 but not 12.
    EXPECT_TRUE(shift == 0 || shift == -4 || shift == 4 || shift == -8 || shift == 8) << shift;
    // At length 26 no offset is tried.
    EXPECT_EQ(rings.model.namePlacement(rings.at(2)).shift, 0);
}

// A daisy's inner vanel lying nearly flat has no room on its axis: the icon
// row above a box on the axis leaves the vanel's upper edge at every shift.
// A long name that needs two lines finds none on the axis at more angles.
// Such a name moves across the axis instead; a name that has room somewhere
// on the axis keeps its place there.
TEST(NamePlacementTest, NameWithNoRoomOnTheAxisMovesAcrossIt)
{
    const double length = 117;
    const QString shortName = QStringLiteral("Fix");
    const QString longName = QStringLiteral("Rewrite everything far more politely please");
    // 1.2566 and 5.0265 are one and four fifths of a full turn, where a ring of five puts two of
    // its vanels if it starts at 0. The angles around them mark where the axis begins and ceases
    // to have room.
    const struct {
        double angle;
        // A reference, so that the loop can tell the two names apart by address.
        const QString& name;
        bool across;
    } cases[] = {
        {1.1, shortName, false},   {1.2, shortName, true},    {1.2566, shortName, true}, {1.3, shortName, true},
        {1.4, shortName, false},   {4.88, shortName, false},  {4.98, shortName, true},   {5.0265, shortName, true},
        {5.18, shortName, false},  {0, longName, false},      {1.1, longName, true},     {1.2566, longName, true},
        {5.0265, longName, true},  {5.18, longName, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.name.toStdString());
        // Asks the view for the room it would give the name at this place; a result above 0 means
        // the name can show there.
        auto roomAt = [&](double shift, double side) {
            return VanelView::fittedRoom(c.name, FlowerKind::daisy, 5, length, c.angle, shift, 1, true, side);
        };
        bool axisHasRoom = false;
        for (const double shift : NamePlacementSearch::axisShifts(length))
            axisHasRoom |= roomAt(shift, 0) > 0;
        // Confirms the row's premise with the view's own measure first; without it the checks on
        // the model's answer would prove nothing.
        ASSERT_EQ(axisHasRoom, !c.across);

        RingModel model;
        const Vanel vanel = RingSamples::vanelNamed(c.name);
        const Placed placed(vanel.id, vanel, centre, c.angle, length, 5, 0, 0);
        // A lone vanel on ring 0 is covered by nothing, so the model takes the front placement.
        model.setPlaced({placed});
        const NamePlacement found = model.namePlacement(placed);
        const double room = roomAt(found.shift, found.side);
        EXPECT_GT(room, 0) << "the name shows";
        if (&c.name == &shortName) {
            // The short name must fit unshortened at the smallest scale the view uses. The long
            // one is asked only to show.
            EXPECT_GE(room, VanelView::nameWidth(c.name, 1) * VanelView::smallestNameScale) << "whole";
        }
        EXPECT_EQ(found.side != 0, c.across);
        EXPECT_EQ(found.clear, !c.across) << "a name moved across the axis is fitted by the view";
        EXPECT_FALSE(found.text);
        EXPECT_EQ(found.scale, 1);
    }
}

TEST(NamePlacementTest, ShortNameOfAnOuterVanelIsClearAtTheFirstCandidate)
{
    TwoRings rings(96);
    // Expects the plain name at full size on the axis with no shift, the first candidate of all,
    // for each of the five outer slots.
    for (int slot = 5; slot < 10; ++slot)
        EXPECT_EQ(rings.model.namePlacement(rings.at(slot)), (NamePlacement{0, 0, true, std::nullopt, 1})) << slot;
}

// The outer vanel peeks out between two inner ones: its name fits only
// shrunk. Nothing is clear at a wider margin, nor at full size at the margin
// found, however far from the axis.
TEST(NamePlacementTest, WiderMarginsThenFullSizeComeFirst)
{
    TwoRings rings;
    const RingModel::Placed& outer = rings.at(5);
    const NamePlacement found = rings.model.namePlacement(outer);
    ASSERT_TRUE(found.clear);
    EXPECT_EQ(found.scale, 0.86);
    // Built over the model's own list with the settings its answer rests on, so that single
    // candidates can be tested directly.
    const NamePlacementSearch search(rings.model.placed(), FlowerKind::daisy, VanelLabels::iconAndText, 1);
    const std::optional<QString> texts[] = {std::nullopt, search.alternativeText(outer.vanel.name)};
    // Stays −1 if the place found is clear at none of the margins, which the assertion after the
    // loop catches.
    double margin = -1;
    for (const double m : NamePlacementSearch::margins) {
        if (search.nameIsClear(outer, found.shift, found.side, m, found.text, found.scale)) {
            margin = m;
            break;
        }
    }
    ASSERT_GE(margin, 0);
    // Goes through all candidates with both texts. At wider margins neither size may be clear, and
    // at the margin found full size may not be, which leaves 0.86 as the answer only after
    // everything preferred to it has failed.
    for (const auto& [shift, side] : NamePlacementSearch::candidates(outer.length)) {
        for (const auto& text : texts) {
            for (const double m : NamePlacementSearch::margins) {
                if (m > margin) {
                    EXPECT_FALSE(search.nameIsClear(outer, shift, side, m, text, 1));
                    EXPECT_FALSE(search.nameIsClear(outer, shift, side, m, text, 0.86));
                }
            }
            EXPECT_FALSE(search.nameIsClear(outer, shift, side, margin, text, 1)) << shift << "," << side;
        }
    }
}

TEST(NamePlacementTest, AlternativeTextIsTheNarrowerTwoLineSplit)
{
    const std::vector<Placed> none;
    const NamePlacementSearch search(none, FlowerKind::daisy, VanelLabels::iconAndText, 1);
    const QString shy(VanelView::softHyphen);
    // A single word without a soft hyphen has nowhere to break, and blanks around it do not count
    // as a place.
    EXPECT_FALSE(search.alternativeText(QStringLiteral("Summarize")));
    EXPECT_FALSE(search.alternativeText(QStringLiteral("   ")));
    EXPECT_FALSE(search.alternativeText(QStringLiteral(" Summarize ")));
    // A soft hyphen turns into a visible one where the line breaks there.
    EXPECT_EQ(search.alternativeText(QStringLiteral("Trans") + shy + QStringLiteral("late")), QStringLiteral("Trans-\nlate"));
    // The run of two spaces is one break, and leaves no blank on either line.
    EXPECT_EQ(search.alternativeText(QStringLiteral("Fix  it")), QStringLiteral("Fix\nit"));

    const QString first = QStringLiteral("Make\nit much shorter");
    const QString second = QStringLiteral("Make it much\nshorter");
    // A split is as wide as its longer line, so these two outer splits are compared first to show
    // that the choice does not simply fall on the first one.
    const bool secondIsNarrower = VanelView::nameWidth(second, 1) < VanelView::nameWidth(first, 1);
    ASSERT_TRUE(secondIsNarrower);
    EXPECT_EQ(search.alternativeText(QStringLiteral("Make it much shorter")), QStringLiteral("Make it\nmuch shorter"))
        << "the middle split is narrower than either";
    // With spaces to break at, the soft hyphen is dropped and not used as a break.
    EXPECT_EQ(search.alternativeText(QStringLiteral("Make") + shy + QStringLiteral(" it much shorter")),
              QStringLiteral("Make it\nmuch shorter"))
        << "soft hyphens go first";
    // Three words: the first over the other two, or the first two over the last.
    EXPECT_EQ(search.alternativeText(QStringLiteral("Summarize in brief")), QStringLiteral("Summarize\nin brief"));
    EXPECT_EQ(search.alternativeText(QStringLiteral("in brief Summarize")), QStringLiteral("in brief\nSummarize"));
}

// Too wide for one line anywhere in the vanel: the two-line text is tried,
// after the plain name at each margin and scale, and carried in the result.
TEST(NamePlacementTest, TwoLineTextWhenThePlainNameFitsNowhere)
{
    QStringList names = tenNames();
    // Slot 6 is on the outer ring, so this name goes through the full search.
    names[6] = QStringLiteral("Summarize Everything");
    TwoRings rings(96, names);
    const RingModel::Placed& outer = rings.at(6);
    const NamePlacement found = rings.model.namePlacement(outer);
    EXPECT_TRUE(found.clear);
    EXPECT_EQ(found.text, QStringLiteral("Summarize\nEverything"));

    const NamePlacementSearch search(rings.model.placed(), FlowerKind::daisy, VanelLabels::iconAndText, 1);
    // Tries the plain name at 0.86, the easier of the two sizes, over all candidates and margins,
    // so the two-line text was not chosen while a plain one would have fitted.
    for (const auto& [shift, side] : NamePlacementSearch::candidates(outer.length)) {
        for (const double margin : NamePlacementSearch::margins)
            EXPECT_FALSE(search.nameIsClear(outer, shift, side, margin, std::nullopt, 0.86));
    }
}

TEST(NamePlacementTest, IconPointsAreTestedOnlyWhenTheIconShows)
{
    TwoRings rings;
    const Placed& outer = rings.at(5);
    const NamePlacementSearch withIcon(rings.model.placed(), FlowerKind::daisy, VanelLabels::iconAndText, 1);
    const NamePlacementSearch textOnly(rings.model.placed(), FlowerKind::daisy, VanelLabels::textOnly, 1);
    // Counts places that are clear for the text but not for text and icon. Without at least one,
    // the comparison in the loop would hold even if the icon were never tested.
    int onlyWithoutIcon = 0;
    for (const auto& [shift, side] : NamePlacementSearch::candidates(outer.length)) {
        const bool icon = withIcon.nameIsClear(outer, shift, side, 0, std::nullopt, 1);
        const bool text = textOnly.nameIsClear(outer, shift, side, 0, std::nullopt, 1);
        EXPECT_FALSE(icon && !text) << "the icon only adds points to test";
        onlyWithoutIcon += text && !icon;
    }
    EXPECT_GT(onlyWithoutIcon, 0);
}

// Names placed for a ring before it is shown are the ones its showing
// finds: nothing is placed again, and each is what placing it then gives.
TEST(NamePlacementTest, NamesPlacedAheadAreTheOnesTheShownRingUses)
{
    TwoRings shown;
    TwoRings ahead;
    const std::vector<Placed> ring = ahead.model.placed();
    // Emptied so that the names can come only from the list passed in, as before a ring is shown.
    ahead.model.setPlaced({});
    ahead.model.placeNamesAhead(ring, 0, 4);
    EXPECT_EQ(ahead.model.placementCacheCount(), 4);
    // The range runs past the ten vanels and stops at the last one; the four already placed stay
    // stored.
    ahead.model.placeNamesAhead(ring, 4, 100);
    EXPECT_EQ(ahead.model.placementCacheCount(), int(ring.size()));

    ahead.model.setPlaced(ring);
    for (int slot = 0; slot < int(ring.size()); ++slot) {
        SCOPED_TRACE(slot);
        // The second model searched its names the usual way, while the ring was set, so equality
        // means placing ahead changes no result.
        EXPECT_EQ(ahead.model.namePlacement(ahead.at(slot)), shown.model.namePlacement(shown.at(slot)));
    }
    // Still ten: reading the names of the shown ring stored nothing new.
    EXPECT_EQ(ahead.model.placementCacheCount(), int(ring.size()));
}

// A ring of slivers has no room for a name: placing its names ahead
// searches for none, and keeps none.
TEST(NamePlacementTest, NoNameIsPlacedAheadForARingOfSlivers)
{
    QStringList names;
    // Makes exactly as many vanels as it takes for the ring to count as slivers, the smallest such
    // ring.
    for (int i = 0; i < RingBand::sliversFrom; ++i)
        names << QStringLiteral("Vanel %1").arg(i);
    RingModel model;
    const std::vector<Placed> ring = RingSamples::layOneRing(RingSamples::vanelsNamed(names), centre);
    model.placeNamesAhead(ring, 0, ring.size());
    EXPECT_EQ(model.placementCacheCount(), 0);
}

TEST(NamePlacementTest, SameKeyReusesThePlacementAndChangesSearchAfresh)
{
    TwoRings rings;
    // Copied, not referred to, because the model's list is replaced further down while these are
    // still used.
    const Placed outer = rings.at(6);
    const Placed inner = rings.at(1);
    const NamePlacement first = rings.model.namePlacement(outer);
    const NamePlacement front = rings.model.namePlacement(inner);
    ASSERT_EQ(rings.model.placementCacheCount(), 2);

    // Inner vanels moved, their number unchanged: the stored placements answer.
    std::vector<Placed> moved = rings.model.placed();
    for (Placed& p : moved) {
        // Shifts the inner ring 40 to the right. Positions are not part of a key, so even an outer
        // name, which was fitted around these vanels, is answered from the store.
        if (p.ring == 0)
            p = Placed(p.id, p.vanel, p.point + QPointF(40, 0), p.angle, p.length, p.siblings, p.slot, p.ring);
    }
    rings.model.setPlaced(moved);
    EXPECT_EQ(rings.model.namePlacement(outer), first);
    EXPECT_EQ(rings.model.namePlacement(inner), front);
    EXPECT_EQ(rings.model.placementCacheCount(), 2);

    // The two flags follow the keys: text scale and flower kind are in both, label mode and vanel
    // count only in the outer one, and tint in neither.
    const struct {
        const char* change;
        std::function<void(RingModel&)> apply;
        bool outerFresh;
        bool frontFresh;
    } changes[] = {
        {"text scale", [](RingModel& m) { m.setTextScale(17.0 / 14); }, true, true},
        {"flower kind", [](RingModel& m) { m.setBloom({FlowerKind::tulip, FlowerTint::graphite}); }, true, true},
        {"tint", [](RingModel& m) { m.setBloom({FlowerKind::daisy, FlowerTint::red}); }, false, false},
        {"label mode", [](RingModel& m) { m.setVanelLabels(VanelLabels::textOnly); }, true, false},
        {"vanel count",
         [](RingModel& m) {
             auto p = m.placed();
             const Vanel extra = RingSamples::vanelNamed(QStringLiteral("More"));
             // The eleventh vanel changes the list size that outer keys hold, but not the sibling
             // count of the inner vanel.
             p.emplace_back(extra.id, extra, QPointF(0, 0), 0, 58, 5, int(p.size()), 1);
             m.setPlaced(p);
         },
         true, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // A new model for each row keeps one change from affecting the next.
        TwoRings fresh;
        fresh.model.namePlacement(outer);
        fresh.model.namePlacement(inner);
        c.apply(fresh.model);
        // Read after the change, so the comparisons measure only what the following calls add,
        // whatever the change itself did to the store.
        const int primed = fresh.model.placementCacheCount();
        fresh.model.namePlacement(outer);
        EXPECT_EQ(fresh.model.placementCacheCount(), primed + (c.outerFresh ? 1 : 0));
        const int searched = fresh.model.placementCacheCount();
        fresh.model.namePlacement(inner);
        EXPECT_EQ(fresh.model.placementCacheCount(), searched + (c.frontFresh ? 1 : 0));
    }

    // A front placement follows the sibling count.
    const Placed fewer(inner.id, inner.vanel, inner.point, inner.angle, inner.length, 4, inner.slot, inner.ring);
    const int before = rings.model.placementCacheCount();
    rings.model.namePlacement(fewer);
    EXPECT_EQ(rings.model.placementCacheCount(), before + 1);
}

// Clipboard entries get a fresh id each time the clipboard ring opens.
TEST(NamePlacementTest, CacheStaysBoundedWhenTheClipboardRingOpensAThousandTimes)
{
    RingModel model;
    const QUuid board = QUuid::createUuid();
    const QStringList clips{QStringLiteral("meeting at 4"), QStringLiteral("https://example.org/a"),
                            QStringLiteral("thanks!"), QStringLiteral("42"), QStringLiteral("see you")};
    for (int open = 0; open < 1000; ++open) {
        std::vector<Vanel> vanels;
        // New entries on each opening bring new ids and so new keys: 1000 openings of five ask for
        // 5000 placements that can never be reused.
        for (int i = 0; i < clips.size(); ++i)
            vanels.push_back(Vanel::clipboardEntry(clips[i], board, i));
        model.setPlaced(RingSamples::lay(vanels, centre));
        for (const Placed& placed : model.placed())
            model.namePlacement(placed);
        ASSERT_LE(model.placementCacheCount(), RingModel::placementCacheLimit);
    }
    // Exactly at the limit, not merely below it: the store fills up and stays full instead of
    // being emptied when the ring changes.
    EXPECT_EQ(model.placementCacheCount(), RingModel::placementCacheLimit);
}

// A ring with more vanels than the limit keeps every one of its names placed,
// so that opening it again places none afresh.
TEST(NamePlacementTest, CacheHoldsEveryNameOfARingLargerThanTheLimit)
{
    // One laid vanel lends its place, angle and length to all the others, which differ in id, name
    // and slot.
    const Placed first = RingSamples::lay(RingSamples::vanelsNamed({QStringLiteral("Fix")}), centre).front();
    std::vector<Placed> ring;
    // Runs up to and including the limit, giving one vanel more than it.
    for (int i = 0; i <= RingModel::placementCacheLimit; ++i) {
        const Vanel vanel = RingSamples::vanelNamed(QStringLiteral("Name ") + QString::number(i));
        ring.emplace_back(vanel.id, vanel, first.point, first.angle, first.length, first.siblings, i, 0);
    }
    RingModel model;
    model.setPlaced(ring);
    for (const Placed& placed : model.placed())
        model.namePlacement(placed);
    EXPECT_EQ(model.placementCacheCount(), int(ring.size()));
    // Closed in between, as every opening is.
    model.setPlaced({});
    model.setPlaced(ring);
    // Read without asking for a name again, so it shows that neither emptying the ring nor setting
    // it anew threw placements out.
    EXPECT_EQ(model.placementCacheCount(), int(ring.size()));
}

} // namespace
