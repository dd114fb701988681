/*
 * Draws vanels of the radial menu into images and checks the pixels. The whole-ring tests fill a
 * RingModel through ringOf, turn each placed vanel into a VanelView::Look with lookFor and paint
 * them through ringPicture; what they save has no reference picture to be compared with, so the
 * looks themselves are left to the eye. Two other tests paint the same vanel twice with one thing
 * changed and examine where the pictures differ. The last one bypasses the model and sets up its
 * looks by hand.
 */
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/VanelLabel.h"
#include "OrvalinUI/Ring/VanelView.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using Placed = RingModel::Placed;

// Spliced into a name, this marks a place where the name may be broken; a hyphen appears only if
// the break is taken.
const QString renderShy(VanelView::softHyphen);

// Short, long, unbreakable and non-Latin names side by side, so that neighbouring vanels need very
// different fitting. The order matters: ringOf turns the fifth entry, here the Arabic one, into a
// group.
QStringList mixedNames()
{
    return {QStringLiteral("Fix"),
            QStringLiteral("Rewrite everything far more politely please"),
            QStringLiteral("Zusammen") + renderShy + QStringLiteral("fassung") + renderShy
                + QStringLiteral("schreiben"),
            QStringLiteral("要約する"),
            QStringLiteral("ترجمة النص"),
            QStringLiteral("🙂 Friendly"),
            QStringLiteral("👩‍💻👩‍💻👩‍💻👩‍💻👩‍💻👩‍💻👩‍💻👩‍💻"),
            QStringLiteral("Перевести на английский"),
            QStringLiteral("Tone"),
            QStringLiteral("Supercalifragilisticexpialidocious"),
            QStringLiteral("สรุปข้อความ"),
            QStringLiteral("Ask")};
}

// Names that must wrap or be cut: emoji sequences and flags against a word,
// and right-to-left sentences, one of them with Latin words inside.
QStringList hardNames()
{
    // The fifth entry, the sentence with Markdown in it, becomes the group in ringOf, so it is
    // fitted in a vanel that also carries a group's mark.
    return {QStringLiteral("👨‍👩‍👧‍👦👩‍👩‍👦👨‍👨‍👧‍👧🧑‍🤝‍🧑👨‍👩‍👧 plans"),
            QStringLiteral("🇫🇷🇩🇪🇯🇵🇧🇷🇨🇦🇮🇹🇪🇸 trips"),
            QStringLiteral("👍🏽👍🏿👋🏻✋🏾👏🏼🙏🏽👌🏿 thanks"),
            QStringLiteral("لخّص هذا النص بالتفصيل الممل من فضلك وبسرعة"),
            QStringLiteral("لخص هذا Markdown Markdown بالتفصيل الممل من فضلك"),
            QStringLiteral("סכם את הטקסט הזה בבקשה בפירוט רב מאוד"),
            QStringLiteral("Summarize النص بالتفصيل الممل من فضلك وبسرعة")};
}

// The look the radial menu gives a placed vanel: its name where the model
// places it.
VanelView::Look lookFor(RingModel& model, const Placed& placed, ColorScheme scheme)
{
    // Text, shift, side, clearance and scale are all taken from this one answer. They describe a
    // single fitted place, so mixing them with values from another placement would draw the name
    // where it was not fitted.
    const RingModel::NamePlacement where = model.namePlacement(placed);
    VanelView::Look look;
    look.vanel = placed.vanel;
    look.bloom = model.bloom();
    look.angle = placed.angle;
    look.diameter = placed.length;
    look.siblings = placed.siblings;
    look.showsIcon = model.vanelLabels() != VanelLabels::textOnly;
    // When names are not shown inside the vanels, look.name stays unset and the vanel is painted
    // without one. Otherwise the text chosen by the placement wins, and the vanel's own name from
    // StarterText is the fallback.
    if (model.namesInside())
        look.name = where.text.value_or(StarterText::name(placed.vanel));
    look.style = model.style();
    look.textScale = model.textScale();
    look.nameShift = where.shift;
    look.nameSide = where.side;
    look.nameClear = where.clear;
    look.nameScale = where.scale;
    look.colorScheme = scheme;
    return look;
}

// Where two pictures of the same size differ.
std::vector<QPoint> differingPixels(const QImage& a, const QImage& b)
{
    // The bounds come from the first picture alone, so the second must be at least as large.
    // Pixels are compared whole, alpha included, and equal pictures give an empty list.
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                points.emplace_back(x, y);
        }
    }
    return points;
}

QRectF squareOf(const Placed& placed)
{
    // The point is the vanel's centre while QRectF wants the top left corner: a length of 96 at
    // (310, 310) gives a square starting at (262, 262).
    return {placed.point.x() - placed.length / 2, placed.point.y() - placed.length / 2, placed.length, placed.length};
}

// Outer rings first: the inner vanels lie on top of them.
QImage ringPicture(RingModel& model, ColorScheme scheme, int zoom = 1)
{
    // The size in layout units. Zoom enlarges the image and the painter's scale together, so a
    // zoom of 2 gives 1240 × 1240 pixels with the same layout drawn in finer detail.
    const QSize size(620, 620);
    return ViewRender::painting(size * zoom, [&](QPainter& painter) {
        painter.scale(zoom, zoom);
        painter.fillRect(QRect(QPoint(), size), scheme == ColorScheme::dark ? QColor(28, 28, 30) : QColor(214, 224, 236));
        // A copy, so that sorting for painting leaves the model's own order alone.
        std::vector<Placed> order = model.placed();
        // Stable, so vanels of the same ring keep the model's order and overlap the same way in
        // every run.
        std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) { return a.ring > b.ring; });
        for (const Placed& placed : order)
            VanelView::paint(painter, lookFor(model, placed, scheme), squareOf(placed));
    });
}

RingModel& ringOf(RingModel& model, const QStringList& names, RingStyle style, const Bloom& bloom,
                  double diameter = 96)
{
    // The caller owns the model; the reference handed back is that same object, which lets the
    // call stand directly inside ringPicture.
    model.setBloom(bloom);
    model.setStyle(style);
    std::vector<Vanel> vanels = RingSamples::vanelsNamed(names);
    // Needs at least five names, since the fifth vanel is changed without a check of the size.
    vanels[4].actionType = ActionType(ActionType::group);
    vanels[4].iconSystemName = QStringLiteral("folder");
    // (310, 310) is the middle of the 620 × 620 picture that ringPicture paints; changing one
    // without the other would push the ring off centre.
    model.setPlaced(RingSamples::lay(vanels, QPointF(310, 310), 46, diameter));
    return model;
}

TEST(VanelRenderTest, FullRingOfMixedNames)
{
    const struct {
        const char* file;
        RingStyle style;
        Bloom bloom;
        ColorScheme scheme;
    } pictures[] = {
        {"ring-glass-light", {RingStyle::Fill::glass, RingStyle::Label::automatic}, Bloom::default_, ColorScheme::light},
        {"ring-glass-dark", {RingStyle::Fill::glass, RingStyle::Label::automatic}, {FlowerKind::tulip, FlowerTint::purple}, ColorScheme::dark},
        {"ring-colour-light", {RingStyle::Fill::color, RingStyle::Label::automatic}, {FlowerKind::sunflower, FlowerTint::yellow}, ColorScheme::light},
        {"ring-colour-dark", {RingStyle::Fill::color, RingStyle::Label::white}, {FlowerKind::rose, FlowerTint::blue}, ColorScheme::dark},
    };
    for (const auto& p : pictures) {
        // A new model for each picture, so that no bloom, style or placement carries over from the
        // one before.
        RingModel model;
        const QImage image = ringPicture(ringOf(model, mixedNames(), p.style, p.bloom), p.scheme);
        EXPECT_GT(ViewRender::coveredPixels(image), 0);
        EXPECT_FALSE(ViewRender::savePng(image, QString::fromLatin1(p.file)).isEmpty());
    }
    for (const auto& [file, scheme] : {std::pair{"ring-hard-names", ColorScheme::light},
                                       std::pair{"ring-hard-names-dark", ColorScheme::dark}}) {
        RingModel hard;
        const QImage image = ringPicture(ringOf(hard, hardNames(), {RingStyle::Fill::color, RingStyle::Label::automatic},
                                                {FlowerKind::daisy, FlowerTint::blue}),
                                         scheme, 2);
        EXPECT_FALSE(ViewRender::savePng(image, QString::fromLatin1(file)).isEmpty());
    }
}

// Vanels grown until every name fits, as the panel sizes them.
TEST(VanelRenderTest, RingGrownToFitItsNames)
{
    const QStringList names{QStringLiteral("Fix grammar"), QStringLiteral("要約する"), QStringLiteral("🙂 Friendly"),
                            QStringLiteral("Trans") + renderShy + QStringLiteral("late"), QStringLiteral("ترجمة"),
                            QStringLiteral("Reply"), QStringLiteral("Explain simply")};
    const Bloom bloom{FlowerKind::daisy, FlowerTint::green};
    // The result replaces ringOf's default diameter of 96, so the ring is laid out with vanels of
    // the length found for these names.
    const double diameter = VanelView::lengthToFit(names, bloom.kind, 5, 58, 1, true);
    // A length equal to the cap could mean that growing was stopped before every name fitted. Only
    // a smaller one shows that the names themselves decided it.
    ASSERT_LT(diameter, VanelView::lengthCap);
    RingModel model;
    const QImage image = ringPicture(ringOf(model, names, {RingStyle::Fill::color, RingStyle::Label::automatic}, bloom, diameter),
                                     ColorScheme::light);
    EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("ring-fitted")).isEmpty());
}

// Every pixel the name adds lies on its vanel: the picture with the name
// against the same vanel without it.
TEST(VanelRenderTest, NoNameIsDrawnOutsideItsVanel)
{
    // Both lists run at the normal text size and at 20/14, about 1.43 times as large, where names
    // have less room to spare.
    for (const auto& [names, textScale] : {std::pair{mixedNames(), 1.0}, std::pair{mixedNames(), 20.0 / 14},
                                           std::pair{hardNames(), 1.0}, std::pair{hardNames(), 20.0 / 14}}) {
        RingModel model;
        model.setTextScale(textScale);
        ringOf(model, names, {RingStyle::Fill::color, RingStyle::Label::black}, {FlowerKind::daisy, FlowerTint::yellow});
        for (const Placed& placed : model.placed()) {
            SCOPED_TRACE(placed.vanel.name.toStdString());
            VanelView::Look named = lookFor(model, placed, ColorScheme::light);
            // Set before the copy below, so both looks lack the icon. An icon's size and place
            // depend on whether there is a name, so with icons on the pictures would also differ
            // by a moved icon.
            named.showsIcon = false;
            VanelView::Look bare = named;
            bare.name.reset();
            // The margin of 20 on each side catches anything painted beyond the vanel's square;
            // without it the image edge would cut such pixels off and they would go uncounted.
            const QRectF square(20, 20, placed.length, placed.length);
            const QSize size(int(placed.length) + 40, int(placed.length) + 40);
            const QImage with = ViewRender::painting(size, [&](QPainter& p) { VanelView::paint(p, named, square); });
            const QImage without = ViewRender::painting(size, [&](QPainter& p) { VanelView::paint(p, bare, square); });
            // The outline has to be the one that is painted: fewer than five siblings are drawn
            // with the vanel of five, hence the same minimum here.
            const QPainterPath outline =
                SingleVanelShape(named.bloom.kind, std::max(placed.siblings, 5), placed.angle).path(square);
            const std::vector<QPoint> differing = differingPixels(with, without);
            int outside = 0;
            for (const QPoint& at : differing) {
                // Antialiased edges may touch the pixel next to the outline.
                const QRectF pixel(at.x() - 0.5, at.y() - 0.5, 2, 2);
                // Adds one when the widened pixel neither meets the outline nor lies within it.
                // For a difference at (30, 40) the square tested runs from 29.5 to 31.5 across and
                // from 39.5 to 41.5 down.
                outside += !outline.intersects(pixel) && !outline.contains(pixel);
            }
            // Guards the count below, which would also be zero if the name were not painted at
            // all.
            EXPECT_FALSE(differing.empty()) << "the name is drawn";
            EXPECT_EQ(outside, 0);
        }
    }
}

// A group's mark goes below the name without moving it: beside the same
// vanel that is no group, the pictures differ only below the name's box.
TEST(VanelRenderTest, GroupMarkLeavesTheNameWhereItWasFitted)
{
    VanelView::Look plain;
    plain.vanel = RingSamples::vanelNamed(QStringLiteral("Work"), QStringLiteral("folder"));
    plain.bloom = {FlowerKind::daisy, FlowerTint::orange};
    plain.diameter = 96;
    plain.name = plain.vanel.name;
    plain.style = {RingStyle::Fill::color, RingStyle::Label::black};
    VanelView::Look group = plain;
    // Changed after the copy, so the action type is the one thing in which the two looks differ.
    group.vanel.actionType = ActionType(ActionType::group);

    const QRectF square(20, 20, 96, 96);
    const QSize size(136, 136);
    const QImage withoutMark = ViewRender::painting(size, [&](QPainter& p) { VanelView::paint(p, plain, square); });
    const QImage withMark = ViewRender::painting(size, [&](QPainter& p) { VanelView::paint(p, group, square); });
    // The fitted box: centred 0.16 × the length out along the axis (up),
    // one line of 1.2 × 11.5 points with a point above and below.
    const double boxBottom = square.center().y() - 0.16 * 96 + 11.5 * 1.2 / 2 + 1;
    // With the centre at 68, the box ends at 68 − 15.36 + 6.9 + 1 = 60.54. A difference in row 60
    // therefore counts as touching the name, and one in row 61 does not.
    const std::vector<QPoint> differing = differingPixels(withoutMark, withMark);
    const auto aboveBoxBottom =
        std::count_if(differing.begin(), differing.end(), [&](const QPoint& at) { return at.y() < boxBottom; });
    EXPECT_FALSE(differing.empty()) << "the mark is drawn";
    EXPECT_EQ(aboveBoxBottom, 0) << "the icon and the name stay where they were fitted";
}

TEST(VanelRenderTest, SingleVanelLooks)
{
    // Built in a lambda so that the vanel can be const although its action type is set after it is
    // made. It must outlive the table below, which keeps a pointer to it.
    const Vanel group = [] {
        Vanel v = RingSamples::vanelNamed(QStringLiteral("Work"), QStringLiteral("folder"));
        v.actionType = ActionType(ActionType::group);
        return v;
    }();
    // Each look gets a cell of 130: the vanel's 96 with 17 on either side.
    const int cell = 130;
    const struct {
        bool showsIcon;
        bool named;
        bool highlighted;
        bool executing;
        RingStyle::Fill fill;
        const Vanel* vanel;
    } looks[] = {
        {true, true, false, false, RingStyle::Fill::glass, nullptr},
        {true, true, true, false, RingStyle::Fill::glass, nullptr},
        {true, true, false, true, RingStyle::Fill::color, nullptr},
        {false, true, false, false, RingStyle::Fill::color, nullptr},
        {true, false, false, false, RingStyle::Fill::color, &group},
        {false, false, false, false, RingStyle::Fill::glass, &group},
    };
    const Vanel plain = RingSamples::vanelNamed(QStringLiteral("Polish"), QStringLiteral("wand.and.stars"));
    const QImage image = ViewRender::painting(QSize(cell * int(std::size(looks)), cell), [&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, cell * int(std::size(looks)), cell), QColor(214, 224, 236));
        for (size_t i = 0; i < std::size(looks); ++i) {
            VanelView::Look look;
            // A null pointer in the table stands for the ordinary vanel.
            look.vanel = looks[i].vanel ? *looks[i].vanel : plain;
            look.bloom = {FlowerKind::daisy, FlowerTint::orange};
            look.diameter = 96;
            look.showsIcon = looks[i].showsIcon;
            if (looks[i].named)
                look.name = look.vanel.name;
            look.style.fill = looks[i].fill;
            look.isHighlighted = looks[i].highlighted;
            look.isExecuting = looks[i].executing;
            // The cells run left to right: the third look, with i = 2, starts at 2 × 130 + 17 =
            // 277.
            VanelView::paint(painter, look, QRectF(i * cell + 17, 17, 96, 96));
        }
    });
    EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("vanel-looks")).isEmpty());
}

} // namespace
