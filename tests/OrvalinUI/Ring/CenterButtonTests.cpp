/*
 * Checks the ring's centre button in three parts: how a press becomes a tap or a drag, what its
 * look works out to, and which pixels it paints. The gesture tests call pressChanged and
 * pressEnded directly and compare the callbacks, logged in order, with a list of words. The
 * drawing tests give a button a CenterButtonView, render it and measure alpha and colour. Each
 * picture is also compared with a second look that differs in one respect, such as being blocked,
 * open or without a shadow.
 */
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Ring/CenterButton.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// What the gesture reported, one word per callback.
struct GestureLog {
    // Declared before the button, whose callbacks write into it. They hold a pointer to this log,
    // so it must not be moved once built.
    std::vector<std::string> events;
    CenterButton button{[this] { events.push_back("tap"); },
                        [this](QPointF p) { events.push_back(describe("began", p)); },
                        [this](QPointF p) { events.push_back(describe("moved", p)); },
                        [this] { events.push_back("ended"); }};

    // Coordinates are cut to whole numbers, so a point at 110.01 is logged as 110.
    static std::string describe(const char* word, QPointF p)
    {
        return std::string(word) + " " + std::to_string(int(p.x())) + "," + std::to_string(int(p.y()));
    }
};

// The changes are passed on in order, the first one being where the press starts; the release
// follows by itself and is not listed.
struct PressCase {
    const char* name;
    std::vector<QPointF> changes;
    std::vector<std::string> expected;
};

// A drag begins only when the distance from the start is greater than 10. The change that crosses
// the line reports both "began" and "moved", and the release then gives "ended" instead of "tap".
TEST(CenterButtonTest, TellsATapFromADragAtTheThreshold)
{
    // The distance is measured in a straight line: {106, 108} is 6 across and 8 down from the
    // start, exactly 10, and so still a tap, while {9, 12} is 15 away from {0, 0} and drags.
    const std::vector<PressCase> cases{
        {"held in place", {{100, 100}, {100, 100}, {100, 100}}, {"tap"}},
        {"exactly 10 away is no drag", {{100, 100}, {110, 100}, {106, 108}}, {"tap"}},
        {"just beyond 10 is a drag",
         {{100, 100}, {110.01, 100}},
         {"began 110,100", "moved 110,100", "ended"}},
        {"diagonal 6-8-10 stays a tap, 9-12 drags",
         {{0, 0}, {6, 8}, {9, 12}},
         {"began 9,12", "moved 9,12", "ended"}},
        {"back inside reports nothing, out again moves without a second began",
         {{100, 100}, {120, 100}, {105, 100}, {130, 100}},
         {"began 120,100", "moved 120,100", "moved 130,100", "ended"}},
        {"the start is the first change, not a later one",
         {{100, 100}, {108, 100}, {116, 100}},
         {"began 116,100", "moved 116,100", "ended"}},
    };
    for (const PressCase& c : cases) {
        GestureLog log;
        for (const QPointF& p : c.changes)
            log.button.pressChanged(p);
        log.button.pressEnded();
        EXPECT_EQ(log.events, c.expected) << c.name;
        // The release must clear both the drag flag and the start, or the next press would be
        // measured from the old place.
        EXPECT_FALSE(log.button.didDrag()) << c.name;
        EXPECT_FALSE(log.button.dragStart().has_value()) << c.name;
    }
}

TEST(CenterButtonTest, EachPressStartsAfresh)
{
    GestureLog log;
    log.button.pressChanged({0, 0});
    log.button.pressChanged({50, 0});
    log.button.pressEnded();
    // A new press far from the last one: its own start, so no drag.
    log.button.pressChanged({300, 300});
    // Only 5 from its own start but far from the first press, so a start left over from before
    // would turn this tap into a drag.
    log.button.pressChanged({305, 300});
    log.button.pressEnded();
    EXPECT_EQ(log.events, (std::vector<std::string>{"began 50,0", "moved 50,0", "ended", "tap"}));
}

TEST(CenterButtonViewTest, SizesFollowTheDiameter)
{
    CenterButtonView look;
    // At 46 the icon is 0.4 of the diameter, 18.4, and the dot sits 0.33 of it, 15.18, to the
    // right and upwards, where y is negative. The hit shape is a circle of radius 23: 22.9 lies
    // inside, but {17, 17} is about 24.04 away and outside, though a square of 46 would hold it.
    look.diameter = 46;
    EXPECT_DOUBLE_EQ(look.groupIconSize(), 18.4);
    EXPECT_NEAR(look.dotOffset().x(), 15.18, 1e-9);
    EXPECT_NEAR(look.dotOffset().y(), -15.18, 1e-9);
    EXPECT_TRUE(look.hitShape({0, 0}).contains(QPointF(22.9, 0)));
    EXPECT_FALSE(look.hitShape({0, 0}).contains(QPointF(17, 17)));
}

TEST(CenterButtonViewTest, TheDotShowsOnlyWhileClosedWithASelection)
{
    struct Case {
        bool hasSelection;
        bool isOpen;
        bool dot;
    };
    // The dot needs a selection and a closed ring; the last two cases each take one of these away.
    for (const Case& c : std::vector<Case>{{true, false, true}, {true, true, false}, {false, false, false}}) {
        CenterButtonView look;
        look.hasSelection = c.hasSelection;
        look.isOpen = c.isOpen;
        EXPECT_EQ(look.showsDot(), c.dot) << c.hasSelection << c.isOpen;
    }
}

// Draws a look on a button of its own with empty callbacks, since nothing is pressed. The default
// duration of 0 means the picture is not caught halfway through a crossfade.
QImage render(const CenterButtonView& look, double duration = 0)
{
    CenterButton button({}, {}, {}, {});
    button.setLook(look, duration);
    return ViewRender::widget(button, button.size());
}

// The strongest alpha over the image: the flower's opaque heart, or less when dimmed.
int strongestAlpha(const QImage& image, const QRect& area)
{
    int most = 0;
    // QRect's right and bottom are its last column and row, hence the inclusive bounds; the area
    // must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, qAlpha(image.pixel(x, y)));
    return most;
}

TEST(CenterButtonRenderTest, BlockedDimsTheFlowerButNeitherTheDotNorAGroupIcon)
{
    CenterButtonView plain;
    plain.bloom = {FlowerKind::daisy, FlowerTint::blue};
    plain.hasSelection = true;
    CenterButtonView blocked = plain;
    blocked.isBlocked = true;

    const QImage shown = render(plain);
    const QImage dimmed = render(blocked);
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    // A square of 8 by 8 pixels around the middle, small enough to stay in the flower's heart.
    const QRect heart(middle - QPoint(4, 4), QSize(8, 8));
    EXPECT_EQ(strongestAlpha(shown, heart), 255);
    // At 0.35, with a little of its own shadow showing through.
    EXPECT_GE(strongestAlpha(dimmed, heart), int(0.35 * 255));
    // Together the two limits allow an alpha from 89 to 119 out of 255.
    EXPECT_LE(strongestAlpha(dimmed, heart), int(0.47 * 255));

    // The dot's centre is opaque orange in both.
    const QPoint dot = middle + QPoint(int(std::lround(0.33 * 46)), -int(std::lround(0.33 * 46)));
    // 0.33 * 46 is 15.18, so the sample lies 15 pixels to the right of the middle and 15 above it.
    for (const QImage& image : {shown, dimmed}) {
        const QColor colour = image.pixelColor(dot);
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_NEAR(colour.red(), FlowerColors::vanelOrange().red(), 2);
        EXPECT_NEAR(colour.green(), FlowerColors::vanelOrange().green(), 2);
    }

    CenterButtonView group = plain;
    group.groupIcon = QStringLiteral("folder");
    CenterButtonView blockedGroup = group;
    blockedGroup.isBlocked = true;
    // The two pictures must match pixel for pixel, so blocking changes nothing about a group's
    // icon.
    EXPECT_EQ(render(group), render(blockedGroup));
    // Two blank pictures would also be equal, so this makes sure that something was really drawn.
    EXPECT_GT(ViewRender::coveredPixels(render(group), 128), 20);

    ViewRender::savePng(shown, QStringLiteral("centre-button"));
    ViewRender::savePng(dimmed, QStringLiteral("centre-button-blocked"));
    ViewRender::savePng(render(group), QStringLiteral("centre-button-group"));
}

// Where the window is cut to what it draws, the button keeps the pixels the
// flower or a group's icon paints solidly, none the icon leaves clear (they
// showed as a black square), and casts no shadow (it showed as a black rim).
TEST(CenterButtonRenderTest, ItsDrawnShapeIsWhatItPaintsSolidlyWithoutAShadow)
{
    CenterButtonView flower;
    flower.bloom = {FlowerKind::sunflower, FlowerTint::purple};
    CenterButtonView group;
    group.isOpen = true;
    group.groupIcon = QStringLiteral("folder");
    for (CenterButtonView look : {flower, group}) {
        SCOPED_TRACE(look.groupIcon.value_or(QStringLiteral("flower")).toStdString());
        look.castsShadow = false;
        CenterButton button({}, {}, {}, {});
        button.setLook(look);
        const QImage image = ViewRender::widget(button, button.size());
        QImage shape(image.size(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        // The painter does not smooth edges unless told to, so each pixel falls either inside the
        // shape or outside it.
        QPainter painter(&shape);
        painter.fillPath(button.drawnShape(), Qt::black);
        painter.end();
        // The shape grown by two pixels on every side, a block of 5 by 5 around each of its
        // pixels, to leave room for the soft edges of the drawing.
        QRegion near;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(shape.pixel(x, y)))
                    near += QRect(x - 2, y - 2, 5, 5);
        int inside = 0;
        // Counts pixels within the shape that are hardly painted, with an alpha below 64; these
        // are the ones that would turn black in a cut window.
        int faintInside = 0;
        // Counts pixels that are visibly painted, at an alpha of 8 or more, but lie beyond the
        // grown shape and would be cut off.
        int drawnAway = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (qAlpha(shape.pixel(x, y))) {
                    ++inside;
                    faintInside += alpha < 64;
                }
                drawnAway += alpha >= 8 && !near.contains(QPoint(x, y));
            }
        }
        // An empty shape would have no faint pixels either, so it must first be shown to cover a
        // real area.
        EXPECT_GT(inside, 100);
        EXPECT_EQ(faintInside, 0);
        EXPECT_EQ(drawnAway, 0);

        // The same button with its shadow back, held against the area found without it, so what
        // now lies outside that area is the shadow.
        look.castsShadow = true;
        button.setLook(look);
        const QImage shadowed = ViewRender::widget(button, button.size());
        int shadowAway = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shadowAway += qAlpha(shadowed.pixel(x, y)) >= 8 && !near.contains(QPoint(x, y));
        EXPECT_GT(shadowAway, 0) << "where windows are blended the shadow stays";
    }
}

TEST(CenterButtonRenderTest, OpeningTheRingHidesTheDot)
{
    CenterButtonView closed;
    closed.hasSelection = true;
    CenterButtonView open = closed;
    open.isOpen = true;
    const QImage withDot = render(closed);
    const QImage withoutDot = render(open);
    // The same place as the dot's centre in the test above, 15 right and 15 up from the middle.
    const QPoint dot(withDot.width() / 2 + 15, withDot.height() / 2 - 15);
    EXPECT_EQ(withDot.pixelColor(dot).red(), FlowerColors::vanelOrange().red());
    EXPECT_NE(withoutDot.pixelColor(dot), withDot.pixelColor(dot));
}

TEST(CenterButtonTest, SwappingFacesCrossfadesOnlyWithADuration)
{
    CenterButton button({}, {}, {}, {});
    CenterButtonView group;
    group.groupIcon = QStringLiteral("folder");
    button.setLook(group, 0);
    EXPECT_FALSE(button.isSwappingFaces());
    // Going back from the group's icon to the flower changes the face, and with a duration the
    // swap is still under way when it is asked about.
    button.setLook(CenterButtonView(), 0.2);
    EXPECT_TRUE(button.isSwappingFaces());
    // A change that keeps the face does not start a swap.
    CenterButton other({}, {}, {}, {});
    // A selection only adds the dot; the flower stays the face, so even with a duration there is
    // nothing to fade.
    CenterButtonView selected;
    selected.hasSelection = true;
    other.setLook(selected, 0.2);
    EXPECT_FALSE(other.isSwappingFaces());
}

} // namespace
