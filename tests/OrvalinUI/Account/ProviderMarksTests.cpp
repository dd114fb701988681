/*
 * Checks two provider marks and the block of sign-in buttons. The geometry tests compare numbers
 * for small frames, the painting test reads single pixels of a large picture, and the button test
 * clicks a disabled and then an enabled block. Expected arc colours come from the code under test,
 * so the painting test pins where each colour lies, not which colour it is.
 */
#include "OrvalinUI/Account/GoogleMark.h"
#include "OrvalinUI/Account/MicrosoftMark.h"
#include "OrvalinUI/Account/ProviderButtons.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(GoogleMarkTest, ItsRingAndBarFitTheSmallerSideOfTheFrame)
{
    // Each frame has a smaller side of 16: the line is a fifth of it, 3.2, and the radius (16 -
    // 3.2) / 2 = 6.4 keeps the stroke inside. The centre stays at (8, 8) even in the 40 by 16
    // frame, so the mark is not centred there.
    struct Case {
        QSizeF frame;
        double side;
    };
    for (const Case& c : {Case{{16, 16}, 16}, Case{{40, 16}, 16}, Case{{16, 30}, 16}}) {
        const GoogleMark::Geometry shape = GoogleMark::geometry(c.frame);
        EXPECT_DOUBLE_EQ(shape.lineWidth, 3.2);
        EXPECT_DOUBLE_EQ(shape.radius, 6.4);
        EXPECT_EQ(shape.centre, QPointF(8, 8));
        EXPECT_DOUBLE_EQ(shape.bar.left(), 8);
        EXPECT_DOUBLE_EQ(shape.bar.right(), 16);
        EXPECT_DOUBLE_EQ(shape.bar.top(), 6.4);
        EXPECT_DOUBLE_EQ(shape.bar.bottom(), 9.6);
    }
}

TEST(GoogleMarkTest, TheRingIsOpenAboveTheBarOnTheRight)
{
    const QImage image = ViewRender::painting(QSize(160, 160), [](QPainter& painter) {
        GoogleMark::paint(painter, QSizeF(160, 160));
    });
    ViewRender::savePng(image, QStringLiteral("google-mark"));
    // On the ring's middle line: angles grow downward on the screen.
    const auto ringAt = [&](double degrees) {
        const double radians = degrees * M_PI / 180;
        // At side 160 the ring covers 48 to 80 pixels from the centre and the bar y 64 to 96. 330
        // degrees gives y = 48, above the bar; 20 degrees gives about 102, just below it.
        return image.pixelColor(qRound(80 + 64 * std::cos(radians)), qRound(80 + 64 * std::sin(radians)));
    };
    EXPECT_EQ(ringAt(330).alpha(), 0);
    EXPECT_EQ(ringAt(20).rgb(), GoogleMark::arcs()[0].colour.rgb());
    EXPECT_EQ(ringAt(90).rgb(), GoogleMark::arcs()[1].colour.rgb());
    EXPECT_EQ(ringAt(170).rgb(), GoogleMark::arcs()[2].colour.rgb());
    EXPECT_EQ(ringAt(260).rgb(), GoogleMark::arcs()[3].colour.rgb());
    EXPECT_EQ(image.pixelColor(120, 80).rgb(), GoogleMark::barColour().rgb());
    EXPECT_EQ(image.pixelColor(80, 100).alpha(), 0);
}

TEST(MicrosoftMarkTest, FourEqualCellsCentredWithAGapBetween)
{
    // A gap of 1.5 leaves (16 - 1.5) / 2 = 7.25 per cell, so the second cell starts at 8.75.
    const auto cells = MicrosoftMark::cells(QSizeF(16, 16));
    EXPECT_EQ(cells[0].rect, QRectF(0, 0, 7.25, 7.25));
    EXPECT_EQ(cells[1].rect, QRectF(8.75, 0, 7.25, 7.25));
    EXPECT_EQ(cells[2].rect, QRectF(0, 8.75, 7.25, 7.25));
    EXPECT_EQ(cells[3].rect, QRectF(8.75, 8.75, 7.25, 7.25));
    EXPECT_EQ(cells[0].colour, QColor::fromRgbF(0.95f, 0.31f, 0.13f));
    EXPECT_EQ(cells[3].colour, QColor::fromRgbF(1.0f, 0.73f, 0.0f));
    // The spare width is split evenly: (30 - 16) / 2 = 7.
    const auto wide = MicrosoftMark::cells(QSizeF(30, 16));
    EXPECT_EQ(wide[0].rect.topLeft(), QPointF(7, 0));
}

TEST(ProviderButtonsTest, ADisabledBlockIgnoresClicksButKeepsItsMarks)
{
    QStringList chosen;
    ProviderButtons block([&](SignInProvider provider) { chosen << rawValue(provider); });
    block.setEnabled(false);
    for (const SignInProvider provider : {SignInProvider::apple, SignInProvider::google, SignInProvider::microsoft}) {
        QPushButton* button = block.button(provider);
        ASSERT_NE(button, nullptr);
        button->click();
        const QImage mark = button->icon().pixmap(QSize(16, 16), 2, QIcon::Disabled).toImage();
        EXPECT_GT(ViewRender::coveredPixels(mark, 128), 100) << rawValue(provider).toStdString();
    }
    EXPECT_TRUE(chosen.isEmpty());
    block.setEnabled(true);
    // A single entry after this click also shows that the earlier clicks were dropped, not held
    // back.
    block.button(SignInProvider::microsoft)->click();
    EXPECT_EQ(chosen, QStringList({QStringLiteral("microsoft")}));
}

} // namespace
