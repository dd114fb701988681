/*
 * Puts a long title beside a fixed control in a real row and checks how many lines it takes as the
 * row narrows.
 */
#include "OrvalinUI/Widgets/OneLineFirstLabel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A title beside a fixed control, as a settings row lays them out.
struct TitledRow {
    QWidget row;
    OneLineFirstLabel* title = new OneLineFirstLabel(QStringLiteral("Open your vanels from the keyboard"), &row);

    TitledRow()
    {
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(title);
        auto* control = new QWidget(&row);
        control->setFixedSize(160, 20);
        layout->addWidget(control);
        layout->addStretch(1);
        // Showing the row activates its layout without putting a window on the screen.
        row.setAttribute(Qt::WA_DontShowOnScreen);
        row.show();
    }

    int lines(int rowWidth)
    {
        // The height must follow from the width, since a wrapped title needs a taller row.
        row.resize(rowWidth, row.layout()->heightForWidth(rowWidth));
        return int(std::lround(title->height() / QFontMetricsF(title->font()).lineSpacing()));
    }
};

TEST(OneLineFirstLabelTest, KeepsToOneLineWhileTheRowHasRoomAndWrapsWhenItHasNot)
{
    TitledRow shown;
    const int oneLine = int(QFontMetricsF(shown.title->font()).horizontalAdvance(shown.title->text()));
    EXPECT_EQ(shown.lines(oneLine + 300), 1);
    EXPECT_GE(shown.title->width(), oneLine);
    // The control takes 160 of the extra 170, leaving the title at most half its one-line width
    // plus 10.
    EXPECT_GE(shown.lines(oneLine / 2 + 170), 2);
    EXPECT_LE(shown.row.minimumSizeHint().width(), oneLine / 2 + 170);
    EXPECT_EQ(shown.title->textFormat(), Qt::PlainText);
}

} // namespace
