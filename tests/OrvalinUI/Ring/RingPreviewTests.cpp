/*
 * Checks a ring preview in two layers: the model that RingModel::preview lays out for a list of
 * vanels, and the RingPreview widget in which they can be dragged into a new order. The model
 * tests read positions and sizes straight off the result. The widget tests use ShownPreview, which
 * owns the widget and collects the orders it reports, and drive it with mouse events or by calling
 * dragBegan, dragMoved and dragEnded in that order.
 */
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingPreview.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<Vanel> fiveVanels()
{
    return RingSamples::vanelsNamed({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                     QStringLiteral("Four"), QStringLiteral("Five")});
}

std::unique_ptr<RingModel> previewOf(const std::vector<Vanel>& vanels, VanelLabels labels = VanelLabels::iconAndText)
{
    return RingModel::preview(vanels, Bloom::default_, labels, RingStyle{}, 1);
}

TEST(RingModelPreviewTest, IsAnOpenStillSquarePictureWithTheFirstVanelOnTop)
{
    const auto vanels = fiveVanels();
    const auto model = previewOf(vanels);
    EXPECT_TRUE(model->isOpen());
    EXPECT_TRUE(model->isPicture());
    EXPECT_DOUBLE_EQ(model->animationDuration(), 0);
    EXPECT_DOUBLE_EQ(model->buttonDiameter(), 46);
    const QSizeF panel = model->panelSize();
    EXPECT_DOUBLE_EQ(panel.width(), panel.height());
    EXPECT_EQ(model->ringCenter(), QPointF(panel.width() / 2, panel.height() / 2));
    EXPECT_EQ(model->buttonPoint(), model->ringCenter());
    ASSERT_EQ(model->placed().size(), 5u);
    const RingModel::Placed& first = model->placed()[0];
    EXPECT_NEAR(first.point.x(), model->ringCenter().x(), 1e-9);
    EXPECT_LT(first.point.y(), model->ringCenter().y());
    EXPECT_GT(model->placed()[1].point.x(), model->ringCenter().x());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(model->placed()[size_t(i)].slot, i);
    ASSERT_EQ(model->rings().size(), 1u);
    // A ring's radius is its outer edge, so it equals the distance to a vanel's middle plus half
    // the vanel's length: a vanel 69 long with its middle 57.5 out would give 57.5 + 34.5 = 92.
    EXPECT_NEAR(model->rings()[0].radius, first.length / 2 + std::hypot(first.point.x() - panel.width() / 2,
                                                                        first.point.y() - panel.height() / 2),
                1e-6);
}

// Names are what makes the vanels grow: with icons alone the diameter stays 58 however long a name
// is, while with text it is at least 96 here and rises for a long name.
TEST(RingModelPreviewTest, IconsAloneKeepTheSmallVanelsAndNamesGrowThem)
{
    auto vanels = fiveVanels();
    EXPECT_DOUBLE_EQ(previewOf(vanels, VanelLabels::iconOnly)->vanelDiameter(), 58);
    EXPECT_GE(previewOf(vanels)->vanelDiameter(), 96);
    vanels[0].name = QStringLiteral("Extraordinarily comprehensive summarisation");
    const double grown = previewOf(vanels)->vanelDiameter();
    EXPECT_GT(grown, previewOf(fiveVanels())->vanelDiameter());
    vanels[0].name = QStringLiteral("Incomprehensibilities overwhelmingly everywhere");
    EXPECT_DOUBLE_EQ(previewOf(vanels, VanelLabels::iconOnly)->vanelDiameter(), 58);
}

TEST(RingModelPreviewTest, NoVanelsGiveNoPlacesAndNoRings)
{
    const auto model = previewOf({});
    EXPECT_TRUE(model->placed().empty());
    EXPECT_TRUE(model->rings().empty());
}

// A preview shown offscreen as its own window.
struct ShownPreview {
    // Declared before the widget, so it is built first and destroyed last, as the widget's
    // callback writes into it. The callback holds this, so a ShownPreview must stay where it was
    // made.
    std::vector<std::vector<QUuid>> arranged;
    std::unique_ptr<RingPreview> preview;

    explicit ShownPreview(const std::vector<Vanel>& vanels)
        : preview(std::make_unique<RingPreview>(previewOf(vanels),
                                                [this](std::vector<QUuid> ids) { arranged.push_back(ids); }))
    {
        // Has to be set before show to keep the window off the screen. Showing it also creates the
        // window handle that drag sends its events to.
        preview->setAttribute(Qt::WA_DontShowOnScreen);
        preview->show();
        QApplication::processEvents();
    }

    QPointF pointOf(int i) const { return preview->model().placed()[size_t(i)].point; }

    // The model's points go to the window unconverted, which works because the preview is itself
    // the top-level window. The pointer moves in quarters: a drag of 80 sends moves at 20, 40, 60
    // and 80, so it has already arrived at the drop point before the release.
    void drag(const QPointF& from, const QPointF& to) const
    {
        QWindow* window = preview->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
        const QPointF step = (to - from) / 4;
        for (int i = 1; i <= 4; ++i) {
            QTest::mouseMove(window, (from + step * i).toPoint());
            QApplication::processEvents();
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
        QApplication::processEvents();
    }
};

// The vanel is moved, not swapped: taking the first to the third place turns 1 2 3 4 5 into 2 3 1
// 4 5, where a swap would give 3 2 1 4 5.
TEST(RingPreviewTest, DraggingTheFirstOfFiveOntoTheThirdReordersThem)
{
    const auto vanels = fiveVanels();
    ShownPreview shown(vanels);
    shown.drag(shown.pointOf(0), shown.pointOf(2));
    ASSERT_EQ(shown.arranged.size(), 1u);
    EXPECT_EQ(shown.arranged[0],
              (std::vector<QUuid>{vanels[1].id, vanels[2].id, vanels[0].id, vanels[3].id, vanels[4].id}));
    EXPECT_FALSE(shown.preview->model().draggingVanelID().has_value());
    EXPECT_FALSE(shown.preview->model().highlightedSlot().has_value());
}

TEST(RingPreviewTest, DropsThatChangeNothingReportNothing)
{
    const auto vanels = fiveVanels();
    ShownPreview shown(vanels);
    const QPointF centre = shown.preview->model().ringCenter();
    struct Case {
        const char* name;
        QPointF to;
    };
    // Thirty further out in the same direction, so the pointer really travels while the slot under
    // it stays the first.
    const QPointF offset = shown.pointOf(0) + QPointF(0, -30);
    const Case cases[]{
        {"its own slot", offset},
        {"the dead zone around the button", centre + QPointF(10, 0)},
    };
    for (const Case& c : cases) {
        shown.drag(shown.pointOf(0), c.to);
        EXPECT_TRUE(shown.arranged.empty()) << c.name;
        EXPECT_FALSE(shown.preview->model().draggingVanelID().has_value()) << c.name;
        EXPECT_FALSE(shown.preview->model().highlightedSlot().has_value()) << c.name;
    }
    // A drag reported for a vanel that is not on the ring changes nothing.
    shown.preview->dragBegan(QUuid::createUuid());
    EXPECT_FALSE(shown.preview->model().draggingVanelID().has_value());
    shown.preview->dragEnded();
    EXPECT_TRUE(shown.arranged.empty());
}

TEST(RingPreviewTest, TheDraggedVanelFollowsThePointerAndMarksTheSlotUnderIt)
{
    const auto vanels = fiveVanels();
    ShownPreview shown(vanels);
    shown.preview->dragBegan(vanels[0].id);
    EXPECT_EQ(shown.preview->model().dragPoint(), shown.pointOf(0));
    shown.preview->dragMoved(shown.pointOf(3));
    EXPECT_EQ(shown.preview->model().highlightedSlot(), std::optional<int>(3));
    QApplication::processEvents();
    shown.preview->menuView()->refresh();
    // The last item in the drawing order is painted over the others, so the dragged vanel stays
    // visible as it crosses them. The refresh comes first to bring that order up to date with the
    // model.
    EXPECT_EQ(shown.preview->menuView()->drawingOrder().last(),
              static_cast<QObject*>(shown.preview->menuView()->item(vanels[0].id)));
    shown.preview->dragEnded();
    EXPECT_EQ(shown.arranged.size(), 1u);
    // Taps, the button and the ring's menu do nothing in a preview.
    EXPECT_FALSE(shown.preview->menuView()->showsCatcher());
}

} // namespace
