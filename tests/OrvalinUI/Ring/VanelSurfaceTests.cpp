/*
 * Checks the parts a vanel is painted from: its surface, its vein and its name label. Surface and
 * vein are mostly asked for their geometry and opacities in a 100 × 100 square, while the shading,
 * the shadow and the highlight's outline are read from painted pixels. The label tests compute
 * what they expect from metrics of the label's own font, so they don't depend on which font the
 * machine supplies.
 */
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinUI/Ring/VanelLabel.h"
#include "OrvalinUI/Ring/VanelSurface.h"
#include "OrvalinUI/Ring/VanelVein.h"
#include "tests/Support/ViewRender.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Its centre is (50, 50) and y grows downwards, so a vanel pointing up has its base at y = 100 and
// its tip at y = 0.
const QRectF square(0, 0, 100, 100);

// The defaults give an upright vanel of five without highlight, so each test names only what it
// varies. The 100 equals the side of the squares used here; keep them in step.
VanelSurface surface(RingStyle::Fill fill, bool highlighted = false, int siblings = 5, double angle = 0)
{
    return VanelSurface(FlowerKind::daisy, FlowerTint::blue, siblings, angle, 100, fill, highlighted);
}

QImage painted(const VanelSurface& s, ColorScheme scheme = ColorScheme::light)
{
    // The margin of 30 leaves room for what is painted outside the square, such as the shadow; the
    // square itself covers 30 to 130 both ways.
    return ViewRender::painting(QSize(160, 160), [&](QPainter& p) { s.paint(p, QRectF(30, 30, 100, 100), scheme); });
}

TEST(VanelSurfaceTest, OnlyAColourFillCastsItsOwnShadow)
{
    EXPECT_DOUBLE_EQ(surface(RingStyle::Fill::color).shadowOpacity(), 0.22);
    EXPECT_DOUBLE_EQ(surface(RingStyle::Fill::glass).shadowOpacity(), 0);
}

TEST(VanelSurfaceTest, HighlightFadesRatherThanAppears)
{
    EXPECT_EQ(surface(RingStyle::Fill::color, false).highlightOpacity(), 0);
    EXPECT_EQ(surface(RingStyle::Fill::color, true).highlightOpacity(), 1);
    // The accent outline shows in the picture only when highlighted.
    auto orangeish = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Nearly opaque, strongly red and low in green and blue: the blue vanel must not
                // match, and faint edge pixels are left out by the alpha limit.
                count += c.alpha() > 200 && c.red() > 150 && c.green() < 120 && c.blue() < 80;
            }
        return count;
    };
    for (const auto fill : {RingStyle::Fill::color, RingStyle::Fill::glass}) {
        EXPECT_EQ(orangeish(painted(surface(fill, false))), 0);
        // More than 50 pixels asks for a real line and not a few stray matches.
        EXPECT_GT(orangeish(painted(surface(fill, true))), 50);
    }
}

TEST(VanelSurfaceTest, FewerThanFiveSiblingsDrawTheVanelOfFive)
{
    // Zero is included: it too must give the vanel of five and not an empty or broken outline.
    for (const int siblings : {0, 1, 3, 4}) {
        EXPECT_EQ(surface(RingStyle::Fill::color, false, siblings).outline(square),
                  surface(RingStyle::Fill::color, false, 5).outline(square))
            << siblings;
    }
    // Shows that the count does matter above five; an outline that ignored it would pass the loop
    // above.
    EXPECT_NE(surface(RingStyle::Fill::color, false, 9).outline(square),
              surface(RingStyle::Fill::color, false, 5).outline(square));
}

TEST(VanelSurfaceTest, GradientRunsFromTheBaseToTheTip)
{
    // Angles are in radians, clockwise from up: π/2 puts the base on the left edge and the tip on
    // the right. The line's first point is the base, so a reversed gradient fails.
    const struct {
        double angle;
        QLineF axis;
    } cases[] = {{0, {50, 100, 50, 0}},
                 {std::numbers::pi / 2, {0, 50, 100, 50}},
                 {std::numbers::pi, {50, 0, 50, 100}}};
    for (const auto& c : cases) {
        const QLineF axis = surface(RingStyle::Fill::color, false, 5, c.angle).axis(square);
        // Compared with a tolerance because the sine and cosine of π/2 and π are not exact in
        // floating point.
        EXPECT_NEAR(axis.x1(), c.axis.x1(), 1e-9);
        EXPECT_NEAR(axis.y1(), c.axis.y1(), 1e-9);
        EXPECT_NEAR(axis.x2(), c.axis.x2(), 1e-9);
        EXPECT_NEAR(axis.y2(), c.axis.y2(), 1e-9);
    }
}

// A colour fill is darker at the base than at the tip, and casts a shadow
// below the vanel.
TEST(VanelSurfaceTest, ColourFillShadesAlongTheAxisAndCastsAShadow)
{
    const QImage colour = painted(surface(RingStyle::Fill::color));
    // With the margin taken off, this is 88 down the square, near the base, and the next sample is
    // 15 down, near the tip; x = 80 is the middle column.
    const QColor base = colour.pixelColor(80, 118);
    const QColor tip = colour.pixelColor(80, 45);
    EXPECT_LT(base.lightness(), tip.lightness());
    // The square ends at y = 130, so whatever is covered here was painted outside it.
    const QRect belowTheVanel(60, 131, 40, 8);
    EXPECT_GT(ViewRender::coveredPixels(colour, belowTheVanel, 8), 0);
}

TEST(VanelVeinTest, VeinRunsUpTheBaseHalfToJustBeforeTheMiddle)
{
    // The rectangle is deliberately not square: the fractions apply to its 60 and not to its width
    // of 100, so the vein runs from y = 50.4 to y = 31.2.
    const QPainterPath up = VanelVein(0).path(QRectF(0, 0, 100, 60));
    // An assertion, since the lines below read both elements by index.
    ASSERT_EQ(up.elementCount(), 2);
    EXPECT_NEAR(up.elementAt(0).x, 50, 1e-9);
    EXPECT_NEAR(up.elementAt(0).y, 30 + 0.34 * 60, 1e-9);
    EXPECT_NEAR(up.elementAt(1).x, 50, 1e-9);
    EXPECT_NEAR(up.elementAt(1).y, 30 + 0.02 * 60, 1e-9);

    const QPainterPath right = VanelVein(std::numbers::pi / 2).path(square);
    EXPECT_NEAR(right.elementAt(0).x, 50 - 34, 1e-9);
    EXPECT_NEAR(right.elementAt(0).y, 50, 1e-9);
    EXPECT_NEAR(right.elementAt(1).x, 50 - 2, 1e-9);
}

TEST(VanelLabelTest, OneLineIsMeasuredUnroundedWithItsPadding)
{
    // The padding adds 12 to the width and 4 to the height. A name 20.5 wide must give 32.5, not
    // 33, as a single line isn't rounded.
    const QFontMetricsF metrics(VanelLabel::font());
    const QString name = QStringLiteral("Fix");
    const QSizeF size = VanelLabel::size(name);
    EXPECT_DOUBLE_EQ(size.width(), metrics.horizontalAdvance(name) + 12);
    EXPECT_DOUBLE_EQ(size.height(), metrics.height() + 4);
    EXPECT_EQ(VanelLabel::maximumWidth, 96);
    EXPECT_EQ(VanelLabel::font().weight(), QFont::DemiBold);
}

TEST(VanelLabelTest, LongNamesAreCappedAtTheWidthAndTwoLines)
{
    const QFontMetricsF metrics(VanelLabel::font());
    const double oneLine = std::ceil(metrics.height());
    const struct {
        QString name;
        double maximum;
    } cases[] = {
        {QStringLiteral("Rewrite this far more politely and then much shorter again please"), 96},
        {QStringLiteral("Supercalifragilisticexpialidociousnessisms"), 96},
        {QStringLiteral("Make it formal"), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QSizeF size = VanelLabel::size(c.name, c.maximum);
        // The maximum limits the text alone; the padding of 12 comes on top, so a limit of 96
        // allows 108.
        EXPECT_LE(size.width(), c.maximum + 12);
        EXPECT_GT(size.width(), 12);
        EXPECT_EQ(size.width(), std::round(size.width())) << "rounded up once wrapped";
        // Two lines: at most twice the rounded line, at least two lines rounded.
        EXPECT_LE(size.height(), 2 * oneLine + 4);
        EXPECT_GE(size.height(), std::ceil(2 * metrics.height()) + 4);
    }
}

} // namespace
