#include "OrvalinUI/Ring/VanelView.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const QString viewShy(VanelView::softHyphen);

VanelView::Look lookNamed(const QString& name)
{
    VanelView::Look look;
    look.vanel = RingSamples::vanelNamed(name);
    look.name = name;
    look.diameter = 96;
    return look;
}

TEST(VanelViewTest, ScaleGrowsWhileHighlightedAndMoreWhileRunning)
{
    const struct {
        bool highlighted;
        bool executing;
        double scale;
    } cases[] = {{false, false, 1}, {true, false, 1.05}, {false, true, 1.1}, {true, true, 1.1}};
    for (const auto& c : cases) {
        VanelView::Look look;
        look.isHighlighted = c.highlighted;
        look.isExecuting = c.executing;
        EXPECT_DOUBLE_EQ(VanelView::displayScale(look), c.scale) << c.highlighted << c.executing;
    }
}

TEST(VanelViewTest, StackPutsTheNameOnTheAxisPointWithTheIconAboveAndTheMarkBelow)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* what;
        double angle;
        double diameter;
        bool named;
        bool icon;
        double shift;
        double side;
        QPointF offset;
        bool group = false;
    } cases[] = {
        // 0.16 × 96 = 15.36 outward; the lift is (min(18.24, 21) + 2) / 2 = 10.12.
        {"up, icon and name", 0, 96, true, true, 0, 0, {0, -15.36 - 10.12}},
        {"up, name only", 0, 96, true, false, 0, 0, {0, -15.36}},
        {"right, shifted", pi / 2, 96, true, false, 4, 0, {19.36, 0}},
        {"down, beside the axis", pi, 96, true, false, 0, 6, {-6, 15.36}},
        // No name: 0.26 × the diameter, plus the shift.
        {"up, no name", 0, 58, false, false, 3, 0, {0, -(0.26 * 58 + 3)}},
        {"up, icon only", 0, 58, false, true, 0, 0, {0, -0.26 * 58}},
        // The icon is capped at 21: (21 + 2) / 2.
        {"large", 0, 160, true, true, 0, 0, {0, -0.16 * 160 - 11.5}},
        // A group's mark below the name lowers the stack by half its
        // height and spacing, (min(12.48, 11) + 2) / 2 = 6.5, so that the
        // name stays where it was fitted.
        {"group, icon and name", 0, 96, true, true, 0, 0, {0, -15.36 - 10.12 + 6.5}, true},
        {"group, name only", pi, 96, true, false, 0, 0, {0, 15.36 + 6.5}, true},
        {"group, icon only", 0, 58, false, true, 0, 0, {0, -0.26 * 58}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VanelView::Look look;
        if (c.group)
            look.vanel.actionType = ActionType(ActionType::group);
        look.angle = c.angle;
        look.diameter = c.diameter;
        look.showsIcon = c.icon;
        if (c.named)
            look.name = QStringLiteral("Fix");
        look.nameShift = c.shift;
        look.nameSide = c.side;
        const QPointF offset = VanelView::stackOffset(look);
        EXPECT_NEAR(offset.x(), c.offset.x(), 1e-9);
        EXPECT_NEAR(offset.y(), c.offset.y(), 1e-9);
    }
}

TEST(VanelViewTest, IconIsSmallerBesideAName)
{
    EXPECT_DOUBLE_EQ(VanelView::iconSize(58, true), 58 * 0.19);
    EXPECT_DOUBLE_EQ(VanelView::iconSize(58, false), 58 * 0.24);
    EXPECT_DOUBLE_EQ(VanelView::iconSize(200, true), 21);
    EXPECT_DOUBLE_EQ(VanelView::iconSize(200, false), 21);
}

TEST(VanelViewTest, ClearNameBesideTheAxisIsNeverHyphenBroken)
{
    const QString name = QStringLiteral("Zusammen") + viewShy + QStringLiteral("fassung");
    VanelView::Look look = lookNamed(name);
    look.diameter = 40;
    look.nameClear = true;
    look.nameSide = 4;
    look.nameScale = 0.86;
    const VanelView::ShownText shown = VanelView::shownText(look);
    EXPECT_EQ(shown.text, QStringLiteral("Zusammenfassung"));
    EXPECT_DOUBLE_EQ(shown.maximumWidth, VanelView::nameWidth(QStringLiteral("Zusammenfassung"), 1) * 0.86 + 2);

    // On the axis the same name in the same small vanel breaks at its hyphen,
    // and may take the two-line room.
    look.nameSide = 0;
    const VanelView::ShownText onAxis = VanelView::shownText(look);
    EXPECT_EQ(onAxis.text, QStringLiteral("Zusammen-\nfassung"));
    EXPECT_DOUBLE_EQ(onAxis.maximumWidth, VanelView::nameRoom(FlowerKind::daisy, 5, 40, 0, 0, 1, 2, true));
}

// A daisy's vanel where a box of two lines fits nowhere on the axis but one
// of one line does: two lines would draw nothing, so the name stays on one
// line in the one-line room, cut where it must be.
TEST(VanelViewTest, NameStaysOnOneLineWhereTwoLinesHaveNoRoom)
{
    const struct {
        const char* what;
        QString name;
        double angle;
        QString shown;
    } cases[] = {
        {"a hyphen break",
         QStringLiteral("Zusammen") + viewShy + QStringLiteral("fassung") + viewShy + QStringLiteral("schreiben"),
         2.513, QStringLiteral("Zusammenfassungschreiben")},
        {"words", QStringLiteral("Rewrite everything far more politely please"), 1.1,
         QStringLiteral("Rewrite everything far more politely please")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VanelView::Look look = lookNamed(c.name);
        look.diameter = 117;
        look.angle = c.angle;
        const double oneLine = VanelView::nameRoom(FlowerKind::daisy, 5, 117, c.angle, 0, 1, 1, true);
        ASSERT_EQ(VanelView::nameRoom(FlowerKind::daisy, 5, 117, c.angle, 0, 1, 2, true), 0);
        ASSERT_GT(oneLine, 0);
        const VanelView::ShownText shown = VanelView::shownText(look);
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_DOUBLE_EQ(shown.maximumWidth, oneLine);
        EXPECT_EQ(shown.lineLimit, 1);
    }
}

TEST(VanelViewTest, ShownTextWidthIsTheFittedRoom)
{
    VanelView::Look look = lookNamed(QStringLiteral("Fix"));
    const VanelView::ShownText shown = VanelView::shownText(look);
    EXPECT_EQ(shown.text, QStringLiteral("Fix"));
    EXPECT_DOUBLE_EQ(shown.maximumWidth,
                     VanelView::fittedRoom(QStringLiteral("Fix"), FlowerKind::daisy, 5, 96, 0, 0, 1, true));
}

TEST(VanelViewTest, WidgetHitsOnlyInsideTheVanel)
{
    VanelView::Look look = lookNamed(QStringLiteral("Fix"));
    VanelView view(look);
    view.setGeometry(VanelView::frame(look, QPointF(100, 100)).toAlignedRect());
    const QPointF centre = view.square().center();
    EXPECT_TRUE(view.hitTest(centre));
    EXPECT_TRUE(view.hitTest(centre + QPointF(0, -40))) << "towards the tip";
    EXPECT_FALSE(view.hitTest(centre + QPointF(40, 40))) << "beside the vanel";
    EXPECT_FALSE(view.hitTest(QPointF(1, 1)));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Fix"));
}

// The reach is kept between asks: a question that differs from an earlier one
// in any one thing it depends on must be answered afresh, not with what the
// earlier look got.
TEST(VanelViewTest, KeptReachIsTheMeasuredOneForEveryLookAskedAfterAnother)
{
    // The name's stack pushed out past the outline, so that the name's parts
    // bound the drawing too.
    VanelView::Look base = lookNamed(QStringLiteral("Fix"));
    base.angle = 0.6;
    base.nameShift = 24;
    const QRectF square(-48, -48, 96, 96);
    struct Question {
        const char* what;
        VanelView::Look look;
        QRectF square;
        // The earlier question it differs from in one thing.
        size_t like = 0;
    };
    std::vector<Question> questions{{"base", base, square}};
    const auto vary = [&](const char* what, auto change, size_t like = 0) {
        Question q{what, questions[like].look, questions[like].square, like};
        change(q.look, q.square);
        questions.push_back(q);
    };
    vary("kind", [](VanelView::Look& l, QRectF&) { l.bloom.kind = FlowerKind::allCases().back(); });
    vary("siblings", [](VanelView::Look& l, QRectF&) { l.siblings = 12; });
    vary("angle", [](VanelView::Look& l, QRectF&) { l.angle = 2.2; });
    vary("diameter", [](VanelView::Look& l, QRectF& s) {
        l.diameter = 74;
        s = QRectF(-37, -37, 74, 74);
    });
    vary("square", [](VanelView::Look&, QRectF& s) { s.translate(10, 0); });
    vary("no name", [](VanelView::Look& l, QRectF&) { l.name.reset(); });
    vary("name that wraps", [](VanelView::Look& l, QRectF&) { l.name = QStringLiteral("Fix it"); });
    vary("text scale", [](VanelView::Look& l, QRectF&) { l.textScale = 1.3; });
    vary("name shift", [](VanelView::Look& l, QRectF&) { l.nameShift = 30; });
    vary("no icon", [](VanelView::Look& l, QRectF&) { l.showsIcon = false; });
    vary("highlighted", [](VanelView::Look& l, QRectF&) { l.isHighlighted = true; });
    vary("running", [](VanelView::Look& l, QRectF&) { l.isExecuting = true; });
    // A group's mark lies below the name: the stack pushed inward past the outline.
    vary("inward", [](VanelView::Look& l, QRectF&) { l.nameShift = -70; });
    const size_t inward = questions.size() - 1;
    vary("inward group", [](VanelView::Look& l, QRectF&) { l.vanel.actionType = ActionType::group; }, inward);
    // A name placed clear beside the axis is as wide as it is written.
    vary("clear beside the axis", [](VanelView::Look& l, QRectF&) {
        l.name = QStringLiteral("Fix the grammar of this letter");
        l.nameClear = true;
        l.nameSide = 5;
    });
    const size_t clear = questions.size() - 1;
    vary("clear, smaller", [](VanelView::Look& l, QRectF&) { l.nameScale = 0.86; }, clear);

    // Asked twice over, so that the second round is answered from what was kept.
    for (int round = 0; round < 2; ++round) {
        for (const Question& q : questions) {
            const QRectF measured = VanelView::measuredReach(q.look, q.square);
            if (&q != &questions.front()) {
                const Question& like = questions[q.like];
                EXPECT_NE(measured, VanelView::measuredReach(like.look, like.square)) << q.what << " changes nothing";
            }
            EXPECT_EQ(VanelView::reach(q.look, q.square), measured) << q.what << ", round " << round;
        }
    }

    // Another application font measures the names afresh.
    const QFont appFont = QApplication::font();
    const VanelView::Look& wide = questions[clear].look;
    const QRectF before = VanelView::reach(wide, square);
    QFont spaced = appFont;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QApplication::setFont(spaced);
    const QRectF measured = VanelView::measuredReach(wide, square);
    const QRectF kept = VanelView::reach(wide, square);
    QApplication::setFont(appFont);
    EXPECT_NE(measured, before);
    EXPECT_EQ(kept, measured);
}

TEST(VanelViewTest, NameFontIsSemiboldAtElevenAndAHalfTimesTheScale)
{
    for (const double scale : {13.0 / 14, 1.0, 20.0 / 14}) {
        const QFont font = VanelView::nameFont(scale);
        EXPECT_EQ(font.weight(), QFont::DemiBold);
        EXPECT_NEAR(QFontInfo(font).pixelSize(), std::lround(11.5 * scale), 1) << scale;
    }
}

} // namespace
