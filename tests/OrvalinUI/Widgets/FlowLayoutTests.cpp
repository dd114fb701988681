/*
 * Checks the wrapping arithmetic of the flow layout first as pure functions, then through real
 * widgets. One table feeds both measuring and placing, so the reported size and the child
 * positions are held to the same rows. The widget test repeats the 60 by 20 chips of the first
 * case with one more chip that is hidden.
 */
#include "OrvalinUI/Widgets/FlowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct FlowCase {
    const char* name;
    // Without a width nothing wraps; with one, the measured size reports that width even if a
    // child is wider.
    std::optional<double> width;
    std::vector<QSizeF> children;
    double spacing;
    QSizeF size;
    std::vector<QPointF> origins;
};

// In the first case two chips need 60 + 6 + 60 = 126 of 130, and a third would need 192, so it
// wraps to y = 20 + 6 = 26 and the height is 46. The spacing serves both between children and
// between rows.
const FlowCase flowCases[] = {
    {"three chips in a width that fits two",
     130,
     {{60, 20}, {60, 20}, {60, 20}},
     6,
     {130, 46},
     {{0, 0}, {66, 0}, {0, 26}}},
    {"no width keeps one row",
     std::nullopt,
     {{60, 20}, {30, 24}, {45, 10}},
     5,
     {145, 24},
     {{0, 0}, {65, 0}, {100, 0}}},
    {"a wide first child sits alone at full size",
     50,
     {{80, 20}, {10, 10}},
     4,
     {50, 34},
     {{0, 0}, {0, 24}}},
    {"a child ending exactly on the edge stays on its row",
     126,
     {{60, 20}, {60, 20}},
     6,
     {126, 20},
     {{0, 0}, {66, 0}}},
    {"rows narrower than the width still report the width",
     400,
     {{60, 20}},
     6,
     {400, 20},
     {{0, 0}}},
    {"a shorter child shares the row's top edge; the row is as tall as its tallest",
     100,
     {{40, 30}, {40, 10}, {40, 10}},
     5,
     {100, 45},
     {{0, 0}, {45, 0}, {0, 35}}},
    {"no children", 130, {}, 6, {130, 0}, {}},
    {"no children and no width", std::nullopt, {}, 6, {0, 0}, {}},
};

TEST(FlowLayoutTest, MeasuresAndPlacesLikeWordsInAParagraph)
{
    for (const FlowCase& c : flowCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlowLayout::measure(c.width, c.children, c.spacing), c.size);
        // Placing happens in the rectangle the parent grants, wherever it lies.
        const QPointF corner(7, 11);
        // A missing width becomes one so large that no row can fill it.
        const QRectF granted(corner, QSizeF(c.width.value_or(1e9), 500));
        std::vector<QPointF> expected;
        for (const QPointF& origin : c.origins)
            expected.push_back(origin + corner);
        EXPECT_EQ(FlowLayout::place(granted, c.children, c.spacing), expected);
    }
}

TEST(FlowLayoutTest, WrapsRealWidgetsAtTheirIdealSizeAndSkipsHiddenOnes)
{
    QWidget container;
    auto* layout = new FlowLayout(6, &container);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> chips;
    for (int i = 0; i < 4; ++i) {
        auto* chip = new QWidget;
        chip->setFixedSize(60, 20);
        layout->addWidget(chip);
        chips.push_back(chip);
    }
    chips[1]->hide();

    EXPECT_TRUE(layout->hasHeightForWidth());
    EXPECT_EQ(layout->heightForWidth(130), 46);
    // Three visible chips on one row: 3 × 60 + 2 × 6 = 192; counting the hidden one would give
    // 258.
    EXPECT_EQ(layout->sizeHint(), QSize(192, 20));

    layout->setGeometry(QRect(0, 0, 130, 46));
    EXPECT_EQ(chips[0]->geometry(), QRect(0, 0, 60, 20));
    EXPECT_EQ(chips[2]->geometry(), QRect(66, 0, 60, 20));
    EXPECT_EQ(chips[3]->geometry(), QRect(0, 26, 60, 20));
}

} // namespace
