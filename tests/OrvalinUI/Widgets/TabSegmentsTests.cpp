#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window a tab bar sits in hands down 13 design points, as the settings
// window does at the standard text size: room to shrink to 10.5.
class TabSegmentsTest : public ::testing::Test {
protected:
    TabSegmentsTest() { window.setFont(TextScale::systemFont(TextScale::standardRootSize)); }

    static double textWidth(const QStringList& labels, double size)
    {
        const QFontMetricsF metrics(TextScale::systemFont(size));
        double sum = 0;
        for (const QString& label : labels)
            sum += metrics.horizontalAdvance(label);
        return sum;
    }

    QWidget window;
    const QStringList titles{QStringLiteral("Vanels"), QStringLiteral("Workflows"), QStringLiteral("Packs"),
                             QStringLiteral("Apps"), QStringLiteral("Clipboard"), QStringLiteral("Design"),
                             QStringLiteral("General")};
};

TEST_F(TabSegmentsTest, ShrinksHalfAPointAtATimeDownToTheFloor)
{
    auto* control = new FittingSegmentedControl(&window);
    // No width yet: the tabs are measured at the window's size, unfitted.
    control->resize(0, 30);
    for (const QString& title : titles)
        control->addTab(title);
    const double natural = control->sizeHint().width();
    const double chrome = natural - textWidth(titles, 13);
    struct Case {
        const char* name;
        double width;
        double expected;
    };
    const Case cases[]{
        {"room to spare", natural + 50, 13},
        {"exactly natural", natural, 13},
        // Whole design points: the font engine may round half a pixel away.
        {"fits at 12 but not at 13", chrome + textWidth(titles, 12), 12},
        {"not even at 11", chrome + textWidth(titles, 11) - 1, 10.5},
        {"far too narrow", 40, 10.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(control->fittingFontSize(titles, c.width), c.expected) << c.name;
}

// Qt's own default font on a desktop without a theme is 9 pt, 12 design
// points: the shrinking starts from the window's size, whatever the
// application's font, and follows the window to a larger text size, floor and all.
TEST_F(TabSegmentsTest, StartsFromTheWindowsSizeAndShrinksByTheFloorsShareOfIt)
{
    QFont small = QApplication::font();
    small.setPointSizeF(9);
    const QFont saved = QApplication::font();
    QApplication::setFont(small);
    TabSegments segments(titles, 0, [](int) {}, &window);
    FittingSegmentedControl* control = segments.control();
    struct Case {
        double windowSize;
        double floor;
    };
    for (const Case c : {Case{13, 10.5}, Case{13 * 20.0 / 14, 15}}) {
        window.setFont(TextScale::systemFont(c.windowSize));
        EXPECT_NEAR(control->standardSize(), c.windowSize, 0.01);
        EXPECT_NEAR(control->smallestSize(), c.floor, 0.01);
        ViewRender::widget(segments, QSize(40, segments.sizeHint().height()));
        EXPECT_NEAR(TextScale::designPoints(control->font()), c.floor, 0.01) << c.windowSize;
        ViewRender::widget(segments, QSize(int(control->widthAtSmallestSize()) + 400, segments.sizeHint().height()));
        EXPECT_NEAR(TextScale::designPoints(control->font()), c.windowSize, 0.01) << c.windowSize;
    }
    QApplication::setFont(saved);
}

TEST_F(TabSegmentsTest, FitsOnlyWhenTheWidthOrTheLabelsChange)
{
    QWidget& holder = window;
    auto* control = new FittingSegmentedControl(&holder);
    control->resize(0, 30);
    for (const QString& title : titles)
        control->addTab(title);
    control->fitFont();
    EXPECT_EQ(control->fittedWidth(), -1);
    EXPECT_NEAR(TextScale::designPoints(control->font()), 13, 0.01);

    const int narrow = int(control->sizeHint().width() * 0.8);
    control->resize(narrow, 30);
    control->fitFont();
    EXPECT_EQ(control->fittedWidth(), narrow);
    EXPECT_EQ(control->fittedLabels(), titles);
    const double fitted = TextScale::designPoints(control->font());
    EXPECT_LT(fitted, 13);
    EXPECT_GE(fitted, 10.5);

    // Same width, same labels: no new fit, even when the font was changed.
    control->setFont(TextScale::systemFont(20));
    control->fitFont();
    EXPECT_NEAR(TextScale::designPoints(control->font()), 20, 0.01);

    // A renamed title is fitted again at the same width.
    control->setTabText(1, QStringLiteral("Flows"));
    control->fitFont();
    EXPECT_EQ(control->fittedLabels()[1], QStringLiteral("Flows"));
    EXPECT_LT(TextScale::designPoints(control->font()), 20);
}

TEST_F(TabSegmentsTest, KeepsSegmentsAndSelectionInStepWithTheOwner)
{
    std::vector<int> chosen;
    TabSegments segments(titles, 2, [&chosen](int index) { chosen.push_back(index); });
    FittingSegmentedControl* control = segments.control();
    EXPECT_EQ(control->count(), titles.size());
    EXPECT_EQ(control->currentIndex(), 2);
    EXPECT_TRUE(chosen.empty());

    segments.apply(titles, 4);
    EXPECT_EQ(control->currentIndex(), 4);
    EXPECT_TRUE(chosen.empty());

    segments.resize(control->sizeHint().width(), segments.sizeHint().height());
    segments.setAttribute(Qt::WA_DontShowOnScreen);
    segments.show();
    QTest::mouseClick(control, Qt::LeftButton, {}, control->tabRect(1).center());
    EXPECT_EQ(chosen, std::vector<int>{1});

    const QStringList fewer{titles[0], QStringLiteral("Flows"), titles[2]};
    segments.apply(fewer, 0);
    EXPECT_EQ(control->labels(), fewer);
    EXPECT_EQ(control->currentIndex(), 0);
}

// In the dark look the chosen segment's label is in the accent colour, and
// follows the choice and a change of look; the light look keeps the style's.
TEST_F(TabSegmentsTest, InTheDarkLookTheChosenSegmentsLabelIsInTheAccent)
{
    TabSegments segments(titles, 2, [](int) {});
    FittingSegmentedControl* control = segments.control();
    const auto accented = [control] {
        std::vector<int> found;
        for (int i = 0; i < control->count(); ++i)
            if (control->tabTextColor(i).isValid())
                found.push_back(i);
        return found;
    };
    QPalette dark = control->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::Highlight, QColor(10, 132, 255));
    QPalette light = dark;
    light.setColor(QPalette::Window, QColor(236, 236, 236));

    control->setPalette(light);
    EXPECT_TRUE(accented().empty());
    control->setPalette(dark);
    EXPECT_EQ(accented(), std::vector<int>{2});
    EXPECT_EQ(control->tabTextColor(2), QColor(10, 132, 255));
    segments.apply(titles, 5);
    EXPECT_EQ(accented(), std::vector<int>{5});
    control->setPalette(light);
    EXPECT_TRUE(accented().empty());
}

TEST_F(TabSegmentsTest, IsAsTallAsAOneSegmentControl)
{
    TabSegments segments(titles, 0, {});
    QTabBar probe;
    probe.addTab(QStringLiteral("Ag"));
    EXPECT_EQ(segments.sizeHint().height(), probe.sizeHint().height());
    // No narrower than the titles whole at the floor.
    EXPECT_EQ(segments.minimumSizeHint().width(), int(std::ceil(segments.control()->widthAtSmallestSize())));
    EXPECT_GT(segments.minimumSizeHint().width(), 0);
}

} // namespace
