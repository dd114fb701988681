#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelSprites.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <numeric>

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

// Each vanel painted whole in place into an image of its own, the images
// laid over each other bottom up within the region.
QImage eachPaintedInPlace(QSize size, const QRegion& region, const std::vector<RingVanelItem*>& stack)
{
    return ViewRender::painting(size, [&](QPainter& painter) {
               painter.setClipRegion(region);
               for (const RingVanelItem* item : stack)
                   painter.drawImage(0, 0, ViewRender::painting(size, [&](QPainter& own) { item->paint(own); }));
           })
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage layerRender(RingVanelLayer& layer, const QRegion& region)
{
    QImage render(layer.size(), QImage::Format_ARGB32_Premultiplied);
    render.fill(Qt::transparent);
    layer.render(&render, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
    return render;
}

// The sum of every pixel's alpha.
double totalAlpha(const QImage& image)
{
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += qAlpha(image.pixel(x, y));
    return total;
}

struct LayerOfItems {
    QObject owner;
    std::vector<std::unique_ptr<RingVanelItem>> owned = variedItems(owner);
    std::vector<RingVanelItem*> stack;
    RingVanelLayer layer{nullptr};

    explicit LayerOfItems(std::size_t count)
    {
        owned.resize(std::min(count, owned.size()));
        for (const auto& item : owned)
            stack.push_back(item.get());
        layer.resize(400, 340);
        layer.setItems(stack);
    }
};

} // namespace

// A stack of many vanels is painted into an image on another thread and
// drawn at once, each vanel from an image of its own, kept for its look:
// what painting each in place draws, within a level, whether its image is
// made for the frame or was kept from an earlier one.
TEST(RingVanelLayerTest, ManyVanelsPaintedAsideDrawWhatEachPaintedInPlaceDraws)
{
    VanelSprites::shared().clear();
    LayerOfItems layer(12);
    ASSERT_GE(layer.stack.size(), RingVanelLayer::paintedAsideFrom);
    const QSize size = layer.layer.size();

    // The whole layer, and a repaint of two pieces of it away from its corner.
    const QRegion pieces = QRegion(90, 70, 150, 120) + QRegion(200, 160, 120, 90);
    for (const QRegion& region : {QRegion(QRect(QPoint(), size)), pieces, QRegion(QRect(QPoint(), size))}) {
        SCOPED_TRACE(region.boundingRect().x());
        SCOPED_TRACE(VanelSprites::shared().keptBytes());
        const QImage aside = layerRender(layer.layer, region);
        const QImage inPlace = eachPaintedInPlace(size, region, layer.stack);
        EXPECT_GT(ViewRender::coveredPixels(inPlace), region.boundingRect().width() * region.boundingRect().height() / 4);
        // Qt's own fills step gradients from where its spans are cut, which
        // its threads cut elsewhere: a level apart at most, here and there.
        EXPECT_LE(largestDifference(aside, inPlace), 1);
        if (::testing::Test::HasFailure()) {
            ViewRender::savePng(aside, QStringLiteral("layer-painted-aside"));
            ViewRender::savePng(inPlace, QStringLiteral("layer-painted-in-place"));
        }
    }
    EXPECT_GT(VanelSprites::shared().keptBytes(), 0);
}

// A vanel whose look changed in any way that shows is never drawn from the
// image kept for its old look, with many vanels or few.
TEST(RingVanelLayerTest, AVanelWhoseLookChangedIsPaintedAfresh)
{
    using Change = std::function<void(VanelView::Look&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"name", [](VanelView::Look& look) { look.name = QStringLiteral("Другое"); }},
        {"no name", [](VanelView::Look& look) { look.name.reset(); }},
        {"icon", [](VanelView::Look& look) { look.vanel.iconSystemName = QStringLiteral("folder"); }},
        {"no icon", [](VanelView::Look& look) { look.showsIcon = false; }},
        {"group", [](VanelView::Look& look) { look.vanel.actionType = ActionType(ActionType::group); }},
        {"tint", [](VanelView::Look& look) { look.bloom.tint = FlowerTint::red; }},
        {"kind", [](VanelView::Look& look) { look.bloom.kind = FlowerKind::tulip; }},
        {"fill", [](VanelView::Look& look) {
             look.style.fill = look.style.fill == RingStyle::Fill::glass ? RingStyle::Fill::color
                                                                         : RingStyle::Fill::glass;
         }},
        {"label", [](VanelView::Look& look) { look.style.label = RingStyle::Label::flower; }},
        {"scheme", [](VanelView::Look& look) {
             look.colorScheme = look.colorScheme == ColorScheme::dark ? ColorScheme::light : ColorScheme::dark;
         }},
        {"highlight", [](VanelView::Look& look) { look.isHighlighted = !look.isHighlighted; }},
        {"running", [](VanelView::Look& look) { look.isExecuting = !look.isExecuting; }},
        {"shadows", [](VanelView::Look& look) { look.castsShadows = !look.castsShadows; }},
        {"angle", [](VanelView::Look& look) { look.angle += 7; }},
        {"half a turn", [](VanelView::Look& look) { look.angle += std::numbers::pi; }},
        {"text size", [](VanelView::Look& look) { look.textScale = 1.3; }},
        {"name place", [](VanelView::Look& look) { look.nameShift += 6; }},
    };
    for (const std::size_t count : {std::size_t(12), RingVanelLayer::paintedAsideFrom - 1}) {
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            SCOPED_TRACE(count);
            VanelSprites::shared().clear();
            LayerOfItems layer(count);
            const QRegion whole(QRect(QPoint(), layer.layer.size()));
            layerRender(layer.layer, whole);
            for (RingVanelItem* item : layer.stack) {
                VanelView::Look look = item->look();
                change(look);
                item->place(look, item->centre());
            }
            const QImage render = layerRender(layer.layer, whole);
            // Few vanels are painted on the GUI thread, where Qt splits the
            // shadows' fills among its threads and rounds them a little
            // differently from one image to another: a few levels at most.
            EXPECT_LE(largestDifference(render, eachPaintedInPlace(layer.layer.size(), whole, layer.stack)), 3);
        }
    }
}

// One vanel moved half a pixel is drawn where it now stands, not from the
// image kept for it where it stood; vanels in motion are painted as they
// are, and no image is kept for a step of a motion.
TEST(RingVanelLayerTest, AMovedVanelIsPaintedWhereItStands)
{
    VanelSprites::shared().clear();
    LayerOfItems layer(12);
    const QRegion whole(QRect(QPoint(), layer.layer.size()));
    layerRender(layer.layer, whole);
    ASSERT_GT(VanelSprites::shared().keptBytes(), 0);
    for (RingVanelItem* item : layer.stack)
        item->place(item->look(), item->centre() + QPointF(0.5, -0.25));
    EXPECT_LE(largestDifference(layerRender(layer.layer, whole),
                                eachPaintedInPlace(layer.layer.size(), whole, layer.stack)),
              1);

    VanelSprites::shared().clear();
    for (RingVanelItem* item : layer.stack)
        item->moveTo(item->look(), item->centre() + QPointF(40, 0), 0.4, 0);
    const QImage moving = layerRender(layer.layer, whole);
    EXPECT_EQ(VanelSprites::shared().keptBytes(), 0);
    // Painted as they are, one over the other. The layer paints them in
    // bands, each band's painter moved by its top: gradients and turned
    // shadows round a level apart here and there.
    const QImage inPlace = ViewRender::painting(layer.layer.size(), [&](QPainter& painter) {
                               for (const RingVanelItem* item : layer.stack)
                                   item->paint(painter);
                           }).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_LE(largestDifference(moving, inPlace), 3);
}

// Names are written in the desktop's font: a vanel kept from before the
// font changed is painted afresh.
TEST(RingVanelLayerTest, AChangeOfTheDesktopsFontIsPaintedAfresh)
{
    const QFont before = QApplication::font();
    const QString family = [&] {
        for (const QString& candidate : QFontDatabase::families())
            if (QFontInfo(QFont(candidate)).family() != QFontInfo(before).family())
                return candidate;
        return QString();
    }();
    if (family.isEmpty())
        GTEST_SKIP() << "only one font family here";
    VanelSprites::shared().clear();
    LayerOfItems layer(12);
    const QRegion whole(QRect(QPoint(), layer.layer.size()));
    layerRender(layer.layer, whole);
    QFont changed = before;
    changed.setFamily(family);
    QApplication::setFont(changed);
    for (RingVanelItem* item : layer.stack)
        item->place(item->look(), item->centre());
    const QImage render = layerRender(layer.layer, whole);
    const QImage inPlace = eachPaintedInPlace(layer.layer.size(), whole, layer.stack);
    QApplication::setFont(before);
    EXPECT_LE(largestDifference(render, inPlace), 1);
}

// Vanels coming in are drawn from their images faded and small: each
// vanel faded as a whole, where painting its layers faded one by one would
// let the lower ones show through.
TEST(RingVanelLayerTest, VanelsComingInAreDrawnFadedAndSmall)
{
    VanelSprites::shared().clear();
    LayerOfItems layer(12);
    const QRegion whole(QRect(QPoint(), layer.layer.size()));
    const double full = totalAlpha(layerRender(layer.layer, whole));
    for (RingVanelItem* item : layer.stack)
        item->appear(3, 0);
    QElapsedTimer waited;
    waited.start();
    const RingVanelItem* first = layer.stack.front();
    while (first->appearance() < 0.3 && waited.elapsed() < 5000)
        QTest::qWait(1);
    const double appearance = first->appearance();
    const QImage coming = layerRender(layer.layer, whole);
    ASSERT_GE(appearance, 0.3);
    ASSERT_LT(appearance, 0.8);
    const double scale = RingVanelItem::entryScale + (1 - RingVanelItem::entryScale) * appearance;
    EXPECT_NEAR(totalAlpha(coming) / (full * appearance * scale * scale), 1, 0.1);
}

namespace {

// More vanels than their images kept can hold: 240 large ones.
struct LargeRing {
    QObject owner;
    std::vector<std::unique_ptr<RingVanelItem>> owned;
    std::vector<RingVanelItem*> stack;
    RingVanelLayer layer{nullptr};
    const QRegion whole{QRect(0, 0, 1400, 700)};

    LargeRing()
    {
        for (int i = 0; i < 240; ++i) {
            VanelView::Look look;
            look.vanel = RingSamples::vanelNamed(QStringLiteral("Vanel %1").arg(i), QStringLiteral("sparkles"));
            look.bloom = Bloom{FlowerKind::daisy, FlowerTint::blue};
            look.angle = i * 0.37;
            look.diameter = 190;
            look.siblings = 12;
            look.name = look.vanel.name;
            auto item = std::make_unique<RingVanelItem>(QUuid::createUuid(), &owner);
            item->place(look, QPointF(110 + (i % 30) * 40, 110 + (i / 30) * 60));
            stack.push_back(item.get());
            owned.push_back(std::move(item));
        }
        layer.resize(whole.boundingRect().size());
        layer.setItems(stack);
    }
};

} // namespace

// A ring whose images would not all fit within what is kept paints the
// vanels beyond it as they are, keeps no more than the bound, and draws the
// same vanels from their images at its next frame, making none anew.
TEST(RingVanelLayerTest, ARingLargerThanTheKeptImagesIsPaintedWhole)
{
    VanelSprites::shared().clear();
    RingVanelLayer::forgetKeptPictures();
    LargeRing ring;
    const qsizetype wanted = std::accumulate(ring.stack.begin(), ring.stack.end(), qsizetype(0),
                                             [](qsizetype sum, const RingVanelItem* item) {
                                                 return sum + item->spriteBytes(1);
                                             });
    ASSERT_GT(wanted, VanelSprites::byteLimit);
    const QImage first = layerRender(ring.layer, ring.whole);
    const qsizetype keptFirst = VanelSprites::shared().keptBytes();
    EXPECT_GT(keptFirst, 0);
    EXPECT_LE(keptFirst, VanelSprites::byteLimit);
    EXPECT_GT(ViewRender::coveredPixels(first), ring.whole.boundingRect().width() * ring.whole.boundingRect().height() / 2);
    const QImage next = layerRender(ring.layer, ring.whole);
    EXPECT_LE(largestDifference(next, first), 1);
    EXPECT_EQ(VanelSprites::shared().keptBytes(), keptFirst);
}

// At rest, such a ring is drawn from a picture of the whole layer; a change
// of what any vanel draws, or where, or of which vanels there are, is
// painted afresh: what a layer that kept nothing paints. A ring whose
// vanels all come from their images keeps no picture.
TEST(RingVanelLayerTest, ALargeRingsPictureIsDrawnOnlyWhileNothingInItChanges)
{
    using Change = std::function<void(LargeRing&)>;
    const auto relook = [](RingVanelItem* item, const std::function<void(VanelView::Look&)>& change) {
        VanelView::Look look = item->look();
        change(look);
        item->place(look, item->centre());
    };
    const std::vector<std::pair<const char*, Change>> changes{
        {"a name", [&](LargeRing& ring) {
             relook(ring.stack[100], [](VanelView::Look& look) { look.name = QStringLiteral("Другое"); });
         }},
        {"a highlight", [&](LargeRing& ring) {
             relook(ring.stack[5], [](VanelView::Look& look) { look.isHighlighted = true; });
         }},
        {"half a pixel", [](LargeRing& ring) {
             ring.stack[200]->place(ring.stack[200]->look(), ring.stack[200]->centre() + QPointF(0.5, 0));
         }},
        {"a whole pixel", [](LargeRing& ring) {
             ring.stack[30]->place(ring.stack[30]->look(), ring.stack[30]->centre() + QPointF(0, 1));
         }},
        {"one vanel fewer", [](LargeRing& ring) {
             std::vector<RingVanelItem*> fewer = ring.stack;
             fewer.erase(fewer.begin() + 120);
             ring.layer.setItems(fewer);
         }},
        {"a wider layer", [&](LargeRing& ring) {
             // Its picture from when the vanels on the right were cut off.
             ring.layer.resize(ring.layer.size() - QSize(100, 0));
             relook(ring.stack[0], [](VanelView::Look& look) { look.name = QStringLiteral("Другое"); });
             layerRender(ring.layer, QRegion(QRect(QPoint(), ring.layer.size())));
             ring.layer.resize(ring.layer.size() + QSize(100, 0));
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        LargeRing ring;
        layerRender(ring.layer, ring.whole);
        ASSERT_GT(ring.layer.keptPictureBytes(), 0);
        change(ring);
        const QRegion whole(QRect(QPoint(), ring.layer.size()));
        const QImage render = layerRender(ring.layer, whole);
        RingVanelLayer fresh(nullptr);
        fresh.setKeepsPicture(false);
        fresh.resize(ring.layer.size());
        fresh.setItems(ring.layer.items());
        EXPECT_LE(largestDifference(render, layerRender(fresh, whole)), 1);
    }

    LargeRing moving;
    moving.stack[10]->moveTo(moving.stack[10]->look(), moving.stack[10]->centre() + QPointF(30, 0), 0.4, 10);
    layerRender(moving.layer, moving.whole);
    EXPECT_EQ(moving.layer.keptPictureBytes(), 0) << "a picture of a ring in motion";

    LayerOfItems few(12);
    layerRender(few.layer, QRegion(QRect(QPoint(), few.layer.size())));
    EXPECT_EQ(few.layer.keptPictureBytes(), 0);
}

// A flower built again lays out the same ring in a new layer: it draws the
// picture the earlier layer kept, gone as that layer is, and a ring that
// differs in a vanel's place is painted afresh.
TEST(RingVanelLayerTest, ALayerBuiltAgainForTheSameRingDrawsTheEarlierPicture)
{
    qint64 earlierPicture = 0;
    QImage earlierRender;
    {
        LargeRing earlier;
        earlierRender = layerRender(earlier.layer, earlier.whole);
        earlierPicture = earlier.layer.keptPictureKey();
        ASSERT_GT(earlier.layer.keptPictureBytes(), 0);
    }
    LargeRing again;
    const QImage render = layerRender(again.layer, again.whole);
    EXPECT_EQ(again.layer.keptPictureKey(), earlierPicture);
    EXPECT_LE(largestDifference(render, earlierRender), 1);

    LargeRing moved;
    moved.stack[7]->place(moved.stack[7]->look(), moved.stack[7]->centre() + QPointF(0, 1));
    const QImage movedRender = layerRender(moved.layer, moved.whole);
    EXPECT_NE(moved.layer.keptPictureKey(), earlierPicture);
    RingVanelLayer fresh(nullptr);
    fresh.setKeepsPicture(false);
    fresh.resize(moved.layer.size());
    fresh.setItems(moved.layer.items());
    EXPECT_LE(largestDifference(movedRender, layerRender(fresh, moved.whole)), 1);
}
