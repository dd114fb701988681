#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Overlapping vanels of every sort of drawing: glass and colour, light and
// dark, named and not, an icon, a group's mark, a highlight and a run.
std::vector<std::unique_ptr<RingVanelItem>> variedItems(QObject& owner)
{
    const QStringList names{QStringLiteral("Fix"), QStringLiteral("要約"), QStringLiteral("ترجمة"),
                            QStringLiteral("Writing"), QStringLiteral("Reply"), QStringLiteral("Shorter")};
    std::vector<std::unique_ptr<RingVanelItem>> items;
    for (int i = 0; i < 12; ++i) {
        VanelView::Look look;
        look.vanel = RingSamples::vanelNamed(names[i % names.size()], i % 4 == 3 ? QStringLiteral("folder")
                                                                                 : QStringLiteral("sparkles"));
        if (i % 4 == 3)
            look.vanel.actionType = ActionType(ActionType::group);
        look.bloom = Bloom{i % 2 ? FlowerKind(FlowerKind::daisy) : FlowerKind::allCases().back(), FlowerTint::blue};
        look.angle = i * 30;
        look.diameter = 100 + (i % 3) * 12;
        look.siblings = 12;
        look.showsIcon = i % 5 != 4;
        if (i % 3 != 2)
            look.name = names[i % names.size()];
        look.style = RingStyle{i % 2 ? RingStyle::Fill::glass : RingStyle::Fill::color};
        look.isHighlighted = i == 1;
        look.isExecuting = i == 6;
        look.colorScheme = i % 4 < 2 ? ColorScheme::light : ColorScheme::dark;
        look.castsShadows = i % 3 == 0;
        auto item = std::make_unique<RingVanelItem>(QUuid::createUuid(), &owner);
        item->place(look, QPointF(70 + (i % 4) * 70.5, 70 + (i / 4) * 66.25));
        items.push_back(std::move(item));
    }
    return items;
}

// The most any channel of any pixel differs between the two images.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

// A stack of many vanels is painted into an image on another thread and
// drawn at once: what painting each in place draws, within a level.
TEST(RingVanelLayerTest, ManyVanelsPaintedAsideDrawWhatEachPaintedInPlaceDraws)
{
    QObject owner;
    const auto items = variedItems(owner);
    ASSERT_GE(items.size(), RingVanelLayer::paintedAsideFrom);
    const QSize size(400, 340);
    std::vector<RingVanelItem*> stack;
    for (const auto& item : items)
        stack.push_back(item.get());
    RingVanelLayer layer(nullptr);
    layer.resize(size);
    layer.setItems(stack);

    // The whole layer, and a repaint of two pieces of it away from its corner.
    const QRegion pieces = QRegion(90, 70, 150, 120) + QRegion(200, 160, 120, 90);
    for (const QRegion& region : {QRegion(QRect(QPoint(), size)), pieces}) {
        SCOPED_TRACE(region.boundingRect().x());
        QImage aside(size, QImage::Format_ARGB32_Premultiplied);
        aside.fill(Qt::transparent);
        layer.render(&aside, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        const QImage inPlace = ViewRender::painting(size, [&](QPainter& painter) {
                                   painter.setClipRegion(region);
                                   for (const RingVanelItem* item : stack)
                                       item->paint(painter);
                               }).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_GT(ViewRender::coveredPixels(inPlace), region.boundingRect().width() * region.boundingRect().height() / 4);
        // Qt's own fills step gradients from where its spans are cut, which
        // its threads cut elsewhere: a level apart at most, here and there.
        EXPECT_LE(largestDifference(aside, inPlace), 1);
        if (::testing::Test::HasFailure()) {
            ViewRender::savePng(aside, QStringLiteral("layer-painted-aside"));
            ViewRender::savePng(inPlace, QStringLiteral("layer-painted-in-place"));
        }
    }
}
