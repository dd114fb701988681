/*
 * Checks the two flower drawings that show usage, UsageBloomView and AIFlowerView, through the
 * numbers behind them and through painted pixels. Static helpers are compared with tables of vanel
 * lengths, opacities and spans. The pixel tests paint a view straight into an image, without a
 * window, and read colour or alpha at spots where a vanel, centre or dot must or must not be.
 * Several also save their picture so that it can be looked at.
 */
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Usage/AIFlowerView.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

const double nan_ = std::numeric_limits<double>::quiet_NaN();

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // A fatal failure leaves just this helper, which is enough to keep the loop from indexing past
    // the end of actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << "vanel " << i;
}

TEST(UsageBloomViewTest, VanelLengthsShrinkClockwiseFromTheTop)
{
    struct Case {
        double percent;
        int count;
        bool down;
        std::vector<double> lengths;
    };
    // Usage is taken from the vanels in order. 30 % of 5 vanels is 1.5, so counting down the first
    // is gone, the second is half length and three are whole; counting up gives 1, 0.5 and then
    // nothing. Values below 0 act as 0, those above 100 as 100, and NaN as 0.
    const Case cases[] = {
        {50, 8, true, {0, 0, 0, 0, 1, 1, 1, 1}},
        {30, 5, true, {0, 0.5, 1, 1, 1}},
        {30, 5, false, {1, 0.5, 0, 0, 0}},
        {0, 5, true, {1, 1, 1, 1, 1}},
        {100, 5, true, {0, 0, 0, 0, 0}},
        {0, 5, false, {0, 0, 0, 0, 0}},
        {100, 6, false, {1, 1, 1, 1, 1, 1}},
        {-10, 5, true, {1, 1, 1, 1, 1}},
        {150, 5, true, {0, 0, 0, 0, 0}},
        {nan_, 5, true, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Failures are reported from inside expectNear, so the trace is what tells which case they
        // belong to.
        SCOPED_TRACE(std::to_string(c.percent) + (c.down ? " down" : " up"));
        expectNear(UsageBloomView::vanelLengths(c.percent, c.count, c.down), c.lengths);
    }
}

TEST(UsageBloomViewTest, CentreFadesWithUsage)
{
    struct Case {
        double percent;
        bool down;
        double opacity;
    };
    // The opacity runs in a straight line from 0.28 to 1 with the share shown: at 50 % it is 0.28
    // + 0.72 * 0.5 = 0.64. The centre therefore stays visible on a spent flower.
    const Case cases[] = {
        {0, true, 1},    {100, true, 0.28}, {50, true, 0.64},  {0, false, 0.28},
        {100, false, 1}, {-10, true, 1},    {150, true, 0.28}, {-10, false, 0.28},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UsageBloomView::centreOpacity(c.percent, c.down), c.opacity, 1e-9) << c.percent << c.down;
}

TEST(UsageBloomViewTest, DotColours)
{
    using Dot = UsageBloomView::Dot;
    EXPECT_FALSE(UsageBloomView::color(Dot::none));
    EXPECT_EQ(UsageBloomView::color(Dot::minor), QColor::fromRgbF(0.96f, 0.62f, 0.1f));
    EXPECT_EQ(UsageBloomView::color(Dot::major), QColor::fromRgbF(0.88f, 0.2f, 0.16f));
    EXPECT_EQ(UsageBloomView::color(Dot::maintenance), QColor::fromRgbF(0.2f, 0.48f, 0.92f));
}

QImage bloomImage(const UsageBloomView& view, QSize size)
{
    return ViewRender::painting(size, [&](QPainter& painter) { view.paint(painter, QRectF(QPointF(), size)); });
}

TEST(UsageBloomViewTest, DrawsInTheTopLeftSquareWithItsDot)
{
    const UsageBloomView withDot(Bloom{FlowerKind::daisy, FlowerTint::blue}, 20, UsageBloomView::Dot::major, true);
    const QImage wide = bloomImage(withDot, QSize(80, 40));
    // The dot's rim is centred on its edge, which touches the square's sides.
    EXPECT_TRUE(QRect(0, 0, 41, 41).contains(ViewRender::coveredBounds(wide)));
    // Reaching column 39 shows that the dot does touch the side, which the containment check alone
    // would not.
    EXPECT_GE(ViewRender::coveredBounds(wide).right(), 39);
    // The dot's centre, at 0.81 of the side, in its colour.
    EXPECT_EQ(QColor(wide.pixel(32, 32)).rgb(), UsageBloomView::color(UsageBloomView::Dot::major)->rgb());

    const UsageBloomView noDot(Bloom{FlowerKind::daisy, FlowerTint::blue}, 20, UsageBloomView::Dot::none, true);
    const QImage plain = bloomImage(noDot, QSize(40, 80));
    EXPECT_TRUE(QRect(0, 0, 40, 40).contains(ViewRender::coveredBounds(plain)));
    EXPECT_NE(QColor(plain.pixel(32, 32)).rgb(), UsageBloomView::color(UsageBloomView::Dot::major)->rgb());
}

TEST(UsageBloomViewTest, UsedVanelsLeaveOnlyTheFaintBackdrop)
{
    // A daisy at 50 %: counting down, the four vanels from the top clockwise
    // are gone (up, and the three on the right); counting up, only they show.
    const QRect top(46, 0, 8, 25);
    const QRect right(62, 0, 38, 100);
    const QRect left(0, 0, 38, 100);
    for (const bool down : {true, false}) {
        const UsageBloomView half(Bloom{FlowerKind::daisy, FlowerTint::red}, 50, UsageBloomView::Dot::none, down);
        const QImage image = bloomImage(half, QSize(100, 100));
        ViewRender::savePng(image, down ? QStringLiteral("usage-bloom-daisy-50-down")
                                        : QStringLiteral("usage-bloom-daisy-50-up"));
        const int strongTop = ViewRender::coveredPixels(image, top, 128);
        const int strongRight = ViewRender::coveredPixels(image, right, 128);
        const int strongLeft = ViewRender::coveredPixels(image, left, 128);
        EXPECT_EQ(strongTop > 50, !down);
        EXPECT_EQ(strongRight > 500, !down);
        EXPECT_EQ(strongLeft > 500, down);
        // The used side must have no strong pixel at all; the checks above would let a few
        // through.
        EXPECT_EQ(strongTop + strongRight == 0, down);
        EXPECT_EQ(strongLeft == 0, !down);
        // The backdrop still shows the whole flower, faintly.
        EXPECT_GT(ViewRender::coveredPixels(image, down ? right : left, 20), 500);
    }
}

TEST(AIFlowerViewTest, PercentageIsClampedOnTheWayIn)
{
    const UsageFlower flower;
    struct Case {
        double given;
        double kept;
    };
    // The value is clamped when the view is made, so percentUsed reads back within 0 to 100: NaN
    // becomes 0 and infinity 100.
    const Case cases[] = {{-5, 0}, {nan_, 0}, {130, 100}, {42, 42}, {std::numeric_limits<double>::infinity(), 100}};
    for (const Case& c : cases)
        EXPECT_EQ(AIFlowerView(flower, c.given, false, false).percentUsed(), c.kept) << c.given;
}

TEST(AIFlowerViewTest, VanelSpansByKind)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        // Hibiscus has a span of its own, plumeria and pansy share one, and the remaining kinds
        // use the last value. A new kind is held to that last value until it gets a branch here.
        const double expected = kind == FlowerKind::hibiscus ? 1.3823007675795091
                                : kind == FlowerKind::plumeria || kind == FlowerKind::pansy ? 1.1938052083641213
                                                                                             : 1.0807078728348891;
        EXPECT_NEAR(AIFlowerView::vanelSpan(kind), expected, 1e-12) << kind.rawValue().toStdString();
    }
}

QImage aiFlowerImage(const AIFlowerView& view, QSize size)
{
    return ViewRender::painting(size, [&](QPainter& painter) { view.paint(painter, QRectF(QPointF(), size)); });
}

TEST(AIFlowerViewTest, UsedFifthsShrinkAndLeaveGhosts)
{
    UsageFlower flower;
    flower.kind = FlowerKind::daisy;
    flower.tint = FlowerTint::blue;
    // Vanel 0 points up, vanel 2 down and to the right; probe near their tips.
    const QPoint tip0(50, 8);
    // Five vanels stand 72 degrees apart, so vanel 2 points 2 * 72 - 90 = 54 degrees below the
    // horizontal, or 0.9425 rad. At 42 from the centre this gives pixel (74, 83).
    const QPoint tip2(50 + int(42 * std::cos(0.9425)), 50 + int(42 * std::sin(0.9425)));
    struct Case {
        double percent;
        int tip0Alpha;
        int tip2Alpha;
    };
    // At 30 %, 1.5 of the five vanels are used: the tip of vanel 0 shows just the ghost, with an
    // alpha of 46, while vanel 2 is untouched at 255. At 100 % both tips show ghosts.
    const Case cases[] = {{0, 255, 255}, {30, 46, 255}, {100, 46, 46}};
    for (const Case& c : cases) {
        const QImage image = aiFlowerImage(AIFlowerView(flower, c.percent, false, false), QSize(100, 100));
        ViewRender::savePng(image, QStringLiteral("ai-flower-%1").arg(c.percent));
        EXPECT_NEAR(qAlpha(image.pixel(tip0)), c.tip0Alpha, 3) << c.percent;
        EXPECT_NEAR(qAlpha(image.pixel(tip2)), c.tip2Alpha, 3) << c.percent;
    }
}

TEST(AIFlowerViewTest, TroubleAndDimmedTurnGrey)
{
    UsageFlower flower;
    flower.tint = FlowerTint::green;
    struct Case {
        bool trouble;
        bool dimmed;
        bool grey;
        bool dot;
    };
    // Either flag turns the flower grey, but only trouble adds the dot, also when both are set.
    const Case cases[] = {
        {false, false, false, false}, {false, true, true, false}, {true, false, true, true}, {true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trouble) + std::to_string(c.dimmed));
        // Wider than tall: the flower's square is centred, from x = 50 to 150.
        const QImage image = aiFlowerImage(AIFlowerView(flower, 0, c.trouble, c.dimmed), QSize(200, 100));
        EXPECT_EQ(qAlpha(image.pixel(30, 50)), 0);
        EXPECT_EQ(QColor(image.pixel(100, 50)).rgb(),
                  (c.grey ? AIFlowerView::greyCentre() : FlowerColors::shade(FlowerTint::green, 0.6)).rgb());
        EXPECT_EQ(QColor(image.pixel(100, 10)).rgb(),
                  (c.grey ? AIFlowerView::grey() : FlowerColors::color(FlowerTint::green)).rgb());
        // The dot sits in the lower right corner of the square, not of the canvas.
        EXPECT_EQ(QColor(image.pixel(150 - 18, 100 - 18)).rgb() == AIFlowerView::troubleDot().rgb(), c.dot);
        // The canvas's own corner stays clear; the dot was probed at (132, 82).
        EXPECT_EQ(qAlpha(image.pixel(190, 90)), 0);
    }
}

TEST(UsageFlowerRenderTest, EveryKindAtSeveralUsages)
{
    const auto kinds = FlowerKind::allCases();
    const double usages[] = {0, 30, 70, 100};
    const int cell = 56;
    // One column per kind and four rows: three blooms at 0, 30 and 70 %, then an AIFlowerView at
    // 40 %.
    const QSize size(int(kinds.size()) * cell, 4 * cell);
    // The bottom row takes no direction, so it looks the same on both sheets while the bloom rows
    // differ.
    for (const bool down : {true, false}) {
        const QImage sheet = ViewRender::painting(size, [&](QPainter& painter) {
            painter.fillRect(QRect(QPoint(), size), QColor(246, 246, 246));
            for (size_t k = 0; k < kinds.size(); ++k) {
                for (int u = 0; u < 4; ++u) {
                    // The remainders vary the details along the columns: tints repeat after eight
                    // kinds, dots after four, and in the bottom row trouble, dimmed and neither
                    // take turns.
                    const Bloom bloom{kinds[k], FlowerTint::allCases()[k % 8]};
                    const QRectF frame(k * cell + 4, u * cell + 4, cell - 8, cell - 8);
                    if (u == 3)
                        AIFlowerView(UsageFlower{true, kinds[k], bloom.tint}, 40, k % 3 == 0, k % 3 == 1)
                            .paint(painter, frame);
                    else
                        UsageBloomView(bloom, usages[u], UsageBloomView::Dot(k % 4), down).paint(painter, frame);
                }
            }
        });
        EXPECT_FALSE(ViewRender::savePng(sheet, down ? QStringLiteral("usage-flowers-down")
                                                     : QStringLiteral("usage-flowers-up"))
                         .isEmpty());
    }
}

} // namespace
