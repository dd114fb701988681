#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/VanelView.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QStringList clippingNames(int count)
{
    const QStringList words{QStringLiteral("Fix grammar"), QStringLiteral("Rewrite this far more politely"),
                            QStringLiteral("Summarise"), QStringLiteral("Translate to English"),
                            QStringLiteral("Explain the code step by step"), QStringLiteral("Shorter")};
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << words[i % words.size()];
    return names;
}

// The area around a vanel's centre in which its drawing is looked at, in
// panel points: wider than any drawing of it, which the test makes sure of.
QRect clippingWindow(const VanelView::Look& look, const QPointF& centre)
{
    const int half = int(std::ceil(0.9 * look.diameter)) + 40;
    return {centre.toPoint() - QPoint(half, half), QSize(2 * half, 2 * half)};
}

// The area the panel lets the vanel paint: its item keeps to it.
QRect itemArea(const VanelView::Look& look, const QPointF& centre)
{
    RingVanelItem item(QUuid::createUuid(), nullptr);
    item.place(look, centre);
    return item.geometry();
}

// The same vanel drawn with nothing to keep it in.
QImage paintedFreely(const VanelView::Look& look, const QPointF& centre, const QRect& window)
{
    return ViewRender::painting(window.size(), [&](QPainter& painter) {
        painter.translate(centre - window.topLeft());
        const double d = look.diameter;
        VanelView::paint(painter, look, QRectF(-d / 2, -d / 2, d, d));
    });
}

// Where anything at all is drawn.
QRect drawnBounds(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Every kind's vanels, with their names, their highlight and their shadow,
// are drawn whole on rings of 5, 12 and 30, resting and running (scaled up,
// highlighted): each within the area its item keeps to, and all within the
// panel.
TEST(VanelClippingTest, NoVanelOfAnyKindIsCutAtAnyRingSize)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        for (const int count : {5, 12, 30}) {
            SCOPED_TRACE(kind.rawValue().toStdString() + " " + std::to_string(count));
            auto model = RingModel::preview(RingSamples::vanelsNamed(clippingNames(count)),
                                            Bloom{kind, FlowerTint::pink}, VanelLabels::iconAndText, RingStyle{}, 1);
            RadialMenuView view(*model);
            view.refresh();
            const QSize panel = model->panelSize().toSize();
            int cut = 0;
            QStringList outside;
            for (const RingModel::Placed& placed : model->placed()) {
                const RingVanelItem* shown = view.item(placed.id);
                ASSERT_NE(shown, nullptr);
                for (const bool running : {false, true}) {
                    VanelView::Look look = shown->look();
                    look.isExecuting = running;
                    look.isHighlighted = running;
                    const QRect window = clippingWindow(look, placed.point);
                    const QRect drawn =
                        drawnBounds(paintedFreely(look, placed.point, window)).translated(window.topLeft());
                    ASSERT_TRUE(window.adjusted(1, 1, -1, -1).contains(drawn)) << "a window too small to tell";
                    if (!itemArea(look, placed.point).contains(drawn))
                        ++cut;
                    if (!QRect(QPoint(), panel).contains(drawn))
                        outside << QStringLiteral("slot %1: %2x%3 at (%4, %5)")
                                       .arg(placed.slot)
                                       .arg(drawn.width())
                                       .arg(drawn.height())
                                       .arg(drawn.x())
                                       .arg(drawn.y());
                }
            }
            EXPECT_EQ(cut, 0) << "drawings cut at their own area";
            EXPECT_TRUE(outside.isEmpty()) << "drawings reaching beyond the panel of " << panel.width() << "x"
                                           << panel.height() << ": " << outside.join(QStringLiteral("; ")).toStdString();
            ViewRender::savePng(ViewRender::widget(view, panel),
                                    QStringLiteral("ring-whole-%1-%2").arg(kind.rawValue()).arg(count));
        }
    }
}

} // namespace
