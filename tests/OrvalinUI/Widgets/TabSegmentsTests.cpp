#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/QStringPrinter.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The suite's standard font is 13 pt while a test runs, as on a desktop
// whose standard size leaves room to shrink.
class TabSegmentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = QApplication::font();
        QFont standard = m_saved;
        standard.setPointSizeF(13);
        QApplication::setFont(standard);
    }
    void TearDown() override { QApplication::setFont(m_saved); }

    static double textWidth(const QStringList& labels, double size)
    {
        QFont font = QApplication::font();
        font.setPointSizeF(size);
        double sum = 0;
        for (const QString& label : labels)
            sum += QFontMetricsF(font).horizontalAdvance(label);
        return sum;
    }

    const QStringList titles{QStringLiteral("Vanels"), QStringLiteral("Workflows"), QStringLiteral("Packs"),
                             QStringLiteral("Apps"), QStringLiteral("Clipboard"), QStringLiteral("Design"),
                             QStringLiteral("General")};

private:
    QFont m_saved;
};

TEST_F(TabSegmentsTest, ShrinksHalfAPointAtATimeDownToTheFloor)
{
    FittingSegmentedControl control;
    for (const QString& title : titles)
        control.addTab(title);
    const double natural = control.sizeHint().width();
    const double chrome = natural - textWidth(titles, 13);
    struct Case {
        const char* name;
        double width;
        double expected;
    };
    const Case cases[]{
        {"room to spare", natural + 50, 13},
        {"exactly natural", natural, 13},
        {"fits at 11.5 but not at 12", chrome + textWidth(titles, 11.5), 11.5},
        {"not even at 11", chrome + textWidth(titles, 11) - 1, 10.5},
        {"far too narrow", 40, 10.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(control.fittingFontSize(titles, c.width), c.expected) << c.name;
}

TEST_F(TabSegmentsTest, FitsOnlyWhenTheWidthOrTheLabelsChange)
{
    QWidget holder;
    auto* control = new FittingSegmentedControl(&holder);
    control->resize(0, 30);
    for (const QString& title : titles)
        control->addTab(title);
    control->fitFont();
    EXPECT_EQ(control->fittedWidth(), -1);
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 13);

    const int narrow = int(control->sizeHint().width() * 0.8);
    control->resize(narrow, 30);
    control->fitFont();
    EXPECT_EQ(control->fittedWidth(), narrow);
    EXPECT_EQ(control->fittedLabels(), titles);
    const double fitted = control->font().pointSizeF();
    EXPECT_LT(fitted, 13);
    EXPECT_GE(fitted, 10.5);

    // Same width, same labels: no new fit, even when the font was changed.
    QFont other = control->font();
    other.setPointSizeF(20);
    control->setFont(other);
    control->fitFont();
    EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 20);

    // A renamed title is fitted again at the same width.
    control->setTabText(1, QStringLiteral("Flows"));
    control->fitFont();
    EXPECT_EQ(control->fittedLabels()[1], QStringLiteral("Flows"));
    EXPECT_LT(control->font().pointSizeF(), 20);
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
    EXPECT_EQ(segments.minimumSizeHint().width(), 0);
}

} // namespace
