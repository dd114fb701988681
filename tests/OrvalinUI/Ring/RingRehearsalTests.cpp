#include "OrvalinUI/Ring/RingRehearsal.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelSprites.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"
#include "tests/Support/WindowWatch.h"

#include <QApplication>

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A ring laid out as the panel lays it out, closed, its motion reduced so
// that the first frame shows every vanel where it rests.
std::unique_ptr<RingModel> laidOut(int count, FlowerKind kind, double panel = 520, double vanelDiameter = 58)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Rewrite politely %1").arg(i + 1);
    auto model = std::make_unique<RingModel>();
    model->setReduceMotion([] { return true; });
    model->setBloom(Bloom{kind, FlowerTint::purple});
    const QPointF centre(panel / 2, panel / 2);
    model->setPanelSize(QSizeF(panel, panel));
    model->setRingCenter(centre);
    model->setButtonPoint(centre);
    model->setRingRadius(panel / 2 - 30);
    model->setVanelDiameter(vanelDiameter);
    model->setPlaced(RingSamples::lay(RingSamples::vanelsNamed(names), centre, 46, vanelDiameter));
    return model;
}

// The first frame of the ring opened in a view of its own, as the panel
// opens it.
QImage openedFrame(RingModel& model, bool findsDrawnArea)
{
    model.setIsOpen(true);
    RadialMenuView view(model);
    view.setFindsDrawnArea(findsDrawnArea);
    view.refresh();
    // With the names it places after its first frame.
    EXPECT_TRUE(QTest::qWaitFor([&view] { return !view.isPlacingNames(); }, 5000));
    return ViewRender::widget(view, view.size());
}

// The rehearsal draws what the open ring's own view draws, byte for byte, and
// makes no window on the way; the model it opened is left open.
TEST(RingRehearsalTest, TheFirstFrameIsTheOpenRingsDrawingAndNoWindowIsMade)
{
    const struct {
        int vanels;
        FlowerKind kind;
        bool findsDrawnArea;
    } cases[] = {{5, FlowerKind::daisy, true}, {30, FlowerKind::daisy, false}, {12, FlowerKind::allCases().back(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vanels) + " " + c.kind.rawValue().toStdString());
        const auto rehearsed = laidOut(c.vanels, c.kind);
        QImage frame;
        {
            const WindowWatch windows;
            frame = RingRehearsal::firstFrame(*rehearsed, c.findsDrawnArea);
            EXPECT_EQ(windows.shown, 0);
            EXPECT_EQ(windows.made, 0);
        }
        EXPECT_TRUE(rehearsed->isOpen());

        const QImage drawn = openedFrame(*laidOut(c.vanels, c.kind), c.findsDrawnArea);
        ASSERT_EQ(frame.size(), drawn.size());
        EXPECT_TRUE(frame == drawn);
        EXPECT_GT(ViewRender::coveredPixels(frame, 1), 0);
    }
}

// The rehearsal keeps no image of a vanel: they would take memory while the
// app idles. The open ring's view keeps them.
TEST(RingRehearsalTest, KeepsNoImageOfAVanel)
{
    VanelSprites::shared().clear();
    RingRehearsal::firstFrame(*laidOut(12, FlowerKind::daisy), true);
    EXPECT_EQ(VanelSprites::shared().keptBytes(), 0);

    openedFrame(*laidOut(12, FlowerKind::daisy), true);
    EXPECT_GT(VanelSprites::shared().keptBytes(), 0);
}

// A ring of more vanels than their kept images hold: its first opening in
// the layout rehearsed draws the picture the rehearsal painted, the same to
// the byte, and paints no vanel afresh, so makes no image of one.
TEST(RingRehearsalTest, ALargeRingsFirstOpeningDrawsTheRehearsedPicture)
{
    // Large vanels, named only by their icons: the images of a few hundred
    // outgrow what is kept, with no names to place.
    const auto large = [] {
        auto model = laidOut(300, FlowerKind::daisy, 1400, 190);
        model->setVanelLabels(VanelLabels::iconOnly);
        return model;
    };
    VanelSprites::shared().clear();
    RingVanelLayer::forgetKeptPictures();
    const QImage frame = RingRehearsal::firstFrame(*large(), true);
    EXPECT_EQ(VanelSprites::shared().keptBytes(), 0);

    const QImage drawn = openedFrame(*large(), true);
    EXPECT_TRUE(frame == drawn);
    EXPECT_EQ(VanelSprites::shared().keptBytes(), 0) << "its vanels were painted afresh";
}

} // namespace
