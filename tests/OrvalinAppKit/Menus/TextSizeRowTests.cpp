/*
 * Checks a menu row that pairs a label with a four-way text size control. The tests build a
 * TextSizeRow, read its label and segment buttons back, and compare fonts with the application's
 * QMenu font instead of fixed sizes. Picks enter either by clicking a button or by calling
 * pickSegment, and the size comes back through the callback given at construction.
 */
#include "OrvalinAppKit/Menus/TextSizeRow.h"
#include "OrvalinUI/Text/TextScale.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

double menuFontSize()
{
    return TextScale::designPoints(QApplication::font("QMenu"));
}

// Tests index this list, so it relies on the buttons being found in the order small to larger:
// index 3 is Larger.
QList<QAbstractButton*> segments(const TextSizeRow& row)
{
    return row.control().findChildren<QAbstractButton*>();
}

TEST(TextSizeRowTest, ShowsTheFourSizesWithTheCurrentOneChosen)
{
    TextSizeRow row(TextSize::large, {});
    EXPECT_EQ(row.label().text(), QStringLiteral("Text Size"));
    EXPECT_EQ(row.accessibleName(), QStringLiteral("Text Size"));
    EXPECT_EQ(row.control().accessibleName(), QStringLiteral("Text Size"));

    QStringList titles;
    for (const QAbstractButton* segment : segments(row))
        titles.append(segment->text());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Small"), QStringLiteral("Standard"), QStringLiteral("Large"),
                                   QStringLiteral("Larger")}));
    // Large is the third title, hence index 2.
    EXPECT_EQ(row.selectedSegment(), 2);
    EXPECT_EQ(row.size(), QSize(330, 34));
    EXPECT_GE(row.minimumHeight(), 30);

    // A menu is as wide as its widest row wants.
    const QSize shown(std::max(330, row.sizeHint().width()), 34);
    ViewRender::savePng(ViewRender::widget(row, shown), QStringLiteral("text-size-row"));
}

TEST(TextSizeRowTest, FontsFollowTheMenuFontByTheSizesStep)
{
    const std::pair<TextSize, double> cases[] = {
        {TextSize::small, -1}, {TextSize::standard, 0}, {TextSize::large, 3}, {TextSize::larger, 6}};
    for (const auto& [size, step] : cases) {
        SCOPED_TRACE(rawValue(size).toStdString());
        TextSizeRow row(TextSize::standard, {});
        // Each row starts at standard, so the step must be added to the menu font: a 13 point menu
        // font gives 16 at large.
        row.restyle(size);
        EXPECT_NEAR(TextScale::designPoints(row.label().font()), menuFontSize() + step, 1e-9);
        for (const QAbstractButton* segment : segments(row))
            EXPECT_NEAR(TextScale::designPoints(segment->font()), menuFontSize() + step, 1e-9);
    }
}

TEST(TextSizeRowTest, PickingASegmentRestylesThenReportsTheSize)
{
    std::vector<TextSize> picked;
    double labelSizeWhenPicked = 0;
    // The callback is written before the row exists, so it reaches the label through this pointer,
    // which is set before the first click.
    TextSizeRow* shown = nullptr;
    TextSizeRow row(TextSize::standard, [&](TextSize size) {
        picked.push_back(size);
        labelSizeWhenPicked = TextScale::designPoints(shown->label().font());
    });
    shown = &row;

    segments(row)[3]->click();
    ASSERT_EQ(picked, std::vector<TextSize>{TextSize::larger});
    // The callback already saw the larger font, which proves that restyling comes before
    // reporting.
    EXPECT_NEAR(labelSizeWhenPicked, menuFontSize() + 6, 1e-9);
    EXPECT_EQ(row.selectedSegment(), 3);

    // No segment chosen, or an index past the last size: nothing is called.
    for (const int index : {-1, 4, 99}) {
        row.pickSegment(index);
        EXPECT_EQ(picked.size(), 1u) << index;
    }
    row.pickSegment(0);
    EXPECT_EQ(picked.back(), TextSize::small);
}

} // namespace
