/*
 * Checks that fonts follow the text size chosen in the app. One shared scale holds the size and
 * signals changes; windows opt in to following it, and views state a design size that is
 * multiplied by the factor of the window they are in. The tests change the shared size and read
 * the fonts back in design points, with a tiny tolerance because the factors are fractions of 14.
 */
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The scale is shared by the whole process, so each test starts from the standard size and leaves
// it behind.
struct TextScaleTest : ::testing::Test {
    void SetUp() override { TextScale::shared().setSize(TextSize::standard); }
    void TearDown() override { TextScale::shared().setSize(TextSize::standard); }
};

double designSize(const QWidget& view)
{
    return TextScale::designPoints(view.font());
}

TEST_F(TextScaleTest, RootFontIsThirteenPointsTimesTheScale)
{
    // The factors are 13, 14, 17 and 20 over 14, so the largest root font is 13 * 20 / 14, about
    // 18.57 points.
    const std::pair<TextSize, double> cases[] = {
        {TextSize::small, 13.0 * 13 / 14},
        {TextSize::standard, 13},
        {TextSize::large, 13.0 * 17 / 14},
        {TextSize::larger, 18.571428571428573},
    };
    for (const auto& [size, points] : cases) {
        SCOPED_TRACE(rawValue(size).toStdString());
        EXPECT_NEAR(TextScale::rootFontSize(size), points, 1e-9);
        // And the font that carries it keeps the fraction.
        EXPECT_NEAR(TextScale::designPoints(TextScale::systemFont(points)), points, 1e-9);
    }
}

TEST_F(TextScaleTest, AnEqualSizeWakesNoObserver)
{
    QSignalSpy changes(&TextScale::shared(), &TextScale::sizeChanged);
    TextScale::shared().setSize(TextSize::standard);
    EXPECT_EQ(changes.count(), 0);
    TextScale::shared().setSize(TextSize::larger);
    TextScale::shared().setSize(TextSize::larger);
    // Setting the standard size again and the second change to larger both go unreported. The
    // count is asserted because the next line reads the first signal, which must exist.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().value<TextSize>(), TextSize::larger);
}

TEST_F(TextScaleTest, AFollowingWindowRerendersAtOnceWhileOpen)
{
    QWidget window;
    auto* plain = new QLabel(QStringLiteral("plain"));
    auto* caption = new QLabel(QStringLiteral("caption"));
    // Adding the labels to this layout makes the window their parent, so they are deleted along
    // with it.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(plain);
    layout->addWidget(caption);
    FollowsTextSize::apply(window);
    ScaledFont::apply(*caption, {10, QFont::Bold});

    EXPECT_NEAR(designSize(window), 13, 1e-9);
    EXPECT_NEAR(designSize(*plain), 13, 1e-9);
    EXPECT_NEAR(designSize(*caption), 10, 1e-9);
    EXPECT_EQ(caption->font().weight(), QFont::Bold);

    const std::pair<TextSize, double> cases[] = {
        {TextSize::larger, 20.0 / 14},
        {TextSize::small, 13.0 / 14},
        {TextSize::standard, 1},
    };
    // Each factor applies to the stated size and not to the last result: after larger, the small
    // step gives the caption 10 * 13 / 14, about 9.29 points, so nothing adds up over several
    // changes.
    for (const auto& [size, factor] : cases) {
        SCOPED_TRACE(rawValue(size).toStdString());
        TextScale::shared().setSize(size);
        EXPECT_NEAR(TextScale::factor(caption), factor, 1e-9);
        EXPECT_NEAR(designSize(*plain), 13 * factor, 1e-9);
        EXPECT_NEAR(designSize(*caption), 10 * factor, 1e-9);
    }
}

TEST_F(TextScaleTest, AViewOutsideAnyFollowingWindowKeepsItsStatedSize)
{
    QWidget panel;
    auto* name = new QLabel(QStringLiteral("name"), &panel);
    ScaledFont::apply(*name, {12, QFont::Normal});
    TextScale::shared().setSize(TextSize::larger);

    EXPECT_EQ(TextScale::factor(name), 1.0);
    EXPECT_NEAR(designSize(*name), 12, 1e-9);

    // Moved into a window that follows the size, it takes that window's factor.
    QWidget window;
    FollowsTextSize::apply(window);
    // The new parent alone is enough to rescale: the stated 12 points become about 17.14 without a
    // second call to ScaledFont.
    name->setParent(&window);
    EXPECT_NEAR(designSize(*name), 12 * 20.0 / 14, 1e-9);
}

TEST_F(TextScaleTest, AWindowThatStartsFollowingLateScalesTheViewsAlreadyInIt)
{
    TextScale::shared().setSize(TextSize::large);
    QWidget window;
    auto* caption = new QLabel(QStringLiteral("caption"), &window);
    ScaledFont::apply(*caption, {14, QFont::Normal});
    EXPECT_NEAR(designSize(*caption), 14, 1e-9);

    FollowsTextSize::apply(window);
    // The stated 14 points times 17 / 14 give exactly 17, even though the size was changed before
    // the window began to follow.
    EXPECT_NEAR(designSize(*caption), 17, 1e-9);
    EXPECT_NEAR(designSize(window), 13.0 * 17 / 14, 1e-9);
}

TEST_F(TextScaleTest, FontDesignsKeepTheirScaledSize)
{
    const ScaledFont::Design designs[] = {ScaledFont::Design::standard, ScaledFont::Design::serif,
                                          ScaledFont::Design::rounded, ScaledFont::Design::monospaced};
    for (const ScaledFont::Design design : designs) {
        const QFont font = ScaledFont::font({14, QFont::DemiBold, design}, 20.0 / 14);
        EXPECT_NEAR(TextScale::designPoints(font), 20, 1e-9);
        EXPECT_EQ(font.weight(), QFont::DemiBold);
    }
    EXPECT_EQ(ScaledFont::font({14, QFont::Normal, ScaledFont::Design::serif}, 1).styleHint(), QFont::Serif);
}

} // namespace
