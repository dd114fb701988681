/*
 * Draws open rings into images and checks, by counting pixels, that something appears where the
 * model puts a vanel. A scene's vanels go through RingModel::preview into a model, a
 * RadialMenuView reads that model, and renderOn paints the view over a plain backdrop. The images
 * are also saved as PNGs. The counts tell that something was drawn, not that it looks right.
 */
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The palette is set before the refresh, so that the refresh already works with the new colours.
// The view is rendered to an image of its own and then laid over the backdrop, so that see-through
// parts show the backdrop's colour.
QImage renderOn(RadialMenuView& view, const QColor& backdrop, const QPalette& palette)
{
    view.setPalette(palette);
    view.refresh();
    const QImage flower = ViewRender::widget(view, view.size());
    QImage image(flower.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(backdrop);
    QPainter painter(&image);
    painter.drawImage(0, 0, flower);
    return image;
}

struct Scene {
    const char* name;
    std::vector<Vanel> vanels;
    std::optional<Vanel> group;
    FlowerTint tint;
};

std::vector<Scene> scenes()
{
    const QStringList names{QStringLiteral("Fix grammar"), QStringLiteral("Summarise"), QStringLiteral("Translate"),
                            QStringLiteral("Reply politely"), QStringLiteral("Explain code"),
                            QStringLiteral("Shorter"), QStringLiteral("Bullet points"), QStringLiteral("Tone down")};
    std::vector<Vanel> five = RingSamples::vanelsNamed(names.mid(0, 5));
    std::vector<Vanel> eight = RingSamples::vanelsNamed(names);
    // The third of the eight becomes a group, so this ring mixes a group with plain vanels.
    eight[2].actionType = ActionType(ActionType::group);
    eight[2].iconSystemName = QStringLiteral("folder");
    Vanel group = RingSamples::vanelNamed(QStringLiteral("Writing"), QStringLiteral("folder"));
    group.actionType = ActionType(ActionType::group);
    std::vector<Vanel> clips;
    const QUuid board = QUuid::createUuid();
    int slot = 0;
    for (const char* text : {"Meeting moved to 3 pm", "https://example.org/report", "Thanks, that works for me"})
        clips.push_back(Vanel::clipboardEntry(QString::fromUtf8(text), board, slot++));
    Vanel clipboard = Vanel::clipboardOpener(board, 0);
    const std::vector<Vanel> worldwide = RingSamples::vanelsNamed(
        {QStringLiteral("Rewrite this paragraph for a formal letter"), QStringLiteral("日本語に翻訳"),
         QStringLiteral("Переписать вежливо"), QStringLiteral("ترجمة إلى العربية"),
         QStringLiteral("Ελέγξτε την ορθογραφία"), QStringLiteral("Zusammenfassung")});
    // Enough vanels for several rings, so that they overlap one another.
    QStringList crowd;
    // The eight names repeat and the number keeps them apart: i = 8 gives "Fix grammar 9".
    for (int i = 0; i < 40; ++i)
        crowd << QStringLiteral("%1 %2").arg(names[i % names.size()]).arg(i + 1);
    return {
        {"one-ring", five, std::nullopt, FlowerTint::blue},
        {"two-rings", eight, std::nullopt, FlowerTint::purple},
        {"group-ring", RingSamples::vanelsNamed(names.mid(5, 3)), group, FlowerTint::green},
        {"clipboard-ring", clips, clipboard, FlowerTint::orange},
        {"long-and-worldwide-names", worldwide, std::nullopt, FlowerTint::pink},
        {"many-vanels", RingSamples::vanelsNamed(crowd), std::nullopt, FlowerTint::blue},
    };
}

TEST(RingRenderTest, OpenRingsDrawInLightAndDark)
{
    for (const Scene& scene : scenes()) {
        auto model = RingModel::preview(scene.vanels, Bloom{FlowerKind::daisy, scene.tint}, VanelLabels::iconAndText,
                                        RingStyle{}, 1);
        // The preview model comes marked as a picture; the mark is cleared so that the view treats
        // it as a ring in use.
        model->setIsPicture(false);
        model->setOpenGroup(scene.group);
        if (!scene.group)
            model->setHasSelection(true);
        RadialMenuView view(*model);
        for (const bool dark : {false, true}) {
            const QImage image = renderOn(view, dark ? QColor(30, 30, 34) : QColor(236, 236, 240),
                                          appearancePalette(QApplication::palette(), dark));
            // Every vanel draws something at its place.
            for (const RingModel::Placed& record : model->placed()) {
                const QPoint at = record.point.toPoint();
                const QRect around(at - QPoint(6, 6), QSize(12, 12));
                // Taken near the corner, which the ring must leave bare: were it covered, the
                // comparison would be with the ring's own colour.
                const QColor backdrop = image.pixelColor(2, 2);
                int differing = 0;
                // In a QRect, bottom() and right() are the last row and column inside it, so the
                // loops include them: a top of 94 and a height of 12 end at 105. Of the 144 pixels
                // in the box, more than 20 must differ.
                for (int y = around.top(); y <= around.bottom(); ++y)
                    for (int x = around.left(); x <= around.right(); ++x)
                        differing += image.pixelColor(x, y) != backdrop ? 1 : 0;
                EXPECT_GT(differing, 20) << scene.name << " " << record.vanel.name.toStdString();
            }
            ViewRender::savePng(image, QStringLiteral("ring-%1-%2").arg(QString::fromUtf8(scene.name),
                                                                        dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
}

// The dragged vanel follows the pointer above the others while the slot it
// would drop on is highlighted.
TEST(RingRenderTest, AVanelDraggedAcrossTheRingDrawsAtThePointer)
{
    const std::vector<Vanel> vanels = RingSamples::vanelsNamed(
        {QStringLiteral("Fix grammar"), QStringLiteral("Summarise"), QStringLiteral("Translate"),
         QStringLiteral("Reply politely"), QStringLiteral("Explain code")});
    auto model = RingModel::preview(vanels, Bloom{FlowerKind::daisy, FlowerTint::blue}, VanelLabels::iconAndText,
                                    RingStyle{}, 1);
    model->setIsPicture(false);
    const QPointF from = model->placed()[0].point;
    const QPointF to = model->placed()[1].point;
    // Six tenths of the way between two resting places and 12 higher, so the dragged vanel is
    // drawn where none rests.
    const QPointF pointer = from + 0.6 * (to - from) + QPointF(0, -12);
    model->setDraggingVanelID(vanels[0].id);
    model->setDragPoint(pointer);
    model->setHighlightedSlot(model->slot(pointer));
    RadialMenuView view(*model);
    const QImage image = renderOn(view, QColor(236, 236, 240), QApplication::palette());
    ViewRender::savePng(image, QStringLiteral("ring-drag-in-progress"));

    const QRect atPointer(pointer.toPoint() - QPoint(6, 6), QSize(12, 12));
    // Clears the dragged vanel alone; the highlighted slot and the drag point stay set in the
    // model. Comparing with this resting ring, not with the backdrop, keeps a vanel that already
    // reaches under the pointer from passing for the dragged one.
    model->setDraggingVanelID(std::nullopt);
    const QImage resting = renderOn(view, QColor(236, 236, 240), QApplication::palette());
    int differing = 0;
    for (int y = atPointer.top(); y <= atPointer.bottom(); ++y)
        for (int x = atPointer.left(); x <= atPointer.right(); ++x)
            differing += image.pixelColor(x, y) != resting.pixelColor(x, y) ? 1 : 0;
    EXPECT_GT(differing, 20);
}

} // namespace
