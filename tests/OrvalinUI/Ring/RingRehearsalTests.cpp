#include "OrvalinUI/Ring/RingRehearsal.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/VanelSprites.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"
#include "tests/Support/WindowWatch.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A ring laid out as the panel lays it out, closed, its motion reduced so
// that the first frame shows every vanel where it rests.
std::unique_ptr<RingModel> laidOut(int count, FlowerKind kind)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Rewrite politely %1").arg(i + 1);
    auto model = std::make_unique<RingModel>();
    model->setReduceMotion([] { return true; });
    model->setBloom(Bloom{kind, FlowerTint::purple});
    const QPointF centre(260, 260);
    model->setPanelSize(QSizeF(520, 520));
    model->setRingCenter(centre);
    model->setButtonPoint(centre);
    model->setRingRadius(230);
    model->setPlaced(RingSamples::lay(RingSamples::vanelsNamed(names), centre));
    return model;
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

        const auto shown = laidOut(c.vanels, c.kind);
        shown->setIsOpen(true);
        RadialMenuView view(*shown);
        view.setFindsDrawnArea(c.findsDrawnArea);
        view.refresh();
        const QImage drawn = ViewRender::widget(view, view.size());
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

    const auto shown = laidOut(12, FlowerKind::daisy);
    shown->setIsOpen(true);
    RadialMenuView view(*shown);
    view.setFindsDrawnArea(true);
    view.refresh();
    ViewRender::widget(view, view.size());
    EXPECT_GT(VanelSprites::shared().keptBytes(), 0);
}

} // namespace
