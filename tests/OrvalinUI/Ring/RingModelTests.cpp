/*
 * Checks RingModel as plain state, with no view attached: its starting values, how its writes are
 * announced, and what it works out from them, such as delays and the slot under a point. Each test
 * builds its own model, so nothing carries over from one to the next. Small builders supply
 * vanels, placed records and ring geometry. The write test takes a table of setters through one
 * shared sequence, so a new published property is covered there only once it has a row.
 */
#include "OrvalinUI/Ring/RingModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Placed = RingModel::Placed;

Vanel vanelNamed(const QString& name)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = name;
    vanel.iconSystemName = QStringLiteral("sparkles");
    return vanel;
}

// The record agrees with its vanel on identity, but its geometry is fixed: the point, the angle of
// 0.5 and the length of 58 ignore the slot and ring passed in. It suits tests that store or copy a
// record, not ones that reckon from its position.
Placed placedVanel(int slot, int ring = 0)
{
    const Vanel vanel = vanelNamed(QStringLiteral("Vanel %1").arg(slot));
    return Placed(vanel.id, vanel, QPointF(100, 40), 0.5, 58, 5, slot, ring);
}

// Two rings around (200, 200): four slots at radius 92, eight at 160.
std::vector<RadialGeometry::Ring> twoRings()
{
    return {{92, RadialGeometry::fullRingAngles(4)}, {160, RadialGeometry::fullRingAngles(8)}};
}

// Later tests lean on these defaults: the dead zone in SlotUnderAPoint comes from the button's 46,
// and the stillOld checks compare with the same values, so a changed default has to be changed
// there too.
TEST(RingModelTest, NewModelHoldsTheDefaults)
{
    RingModel model;
    EXPECT_EQ(model.bloom(), Bloom::default_);
    EXPECT_FALSE(model.isOpen());
    EXPECT_FALSE(model.isPicture());
    EXPECT_TRUE(model.placed().empty());
    EXPECT_TRUE(model.rings().empty());
    EXPECT_EQ(model.buttonPoint(), QPointF(0, 0));
    EXPECT_EQ(model.ringCenter(), QPointF(0, 0));
    EXPECT_EQ(model.dragPoint(), QPointF(0, 0));
    EXPECT_EQ(model.ringRadius(), 0);
    EXPECT_EQ(model.panelSize(), QSizeF(60, 60));
    EXPECT_EQ(model.buttonDiameter(), 46);
    EXPECT_EQ(model.vanelDiameter(), 58);
    EXPECT_EQ(model.vanelLabels(), VanelLabels::iconAndText);
    EXPECT_TRUE(model.showsPreviewOnHover());
    EXPECT_EQ(model.style().fill, RingStyle::Fill::glass);
    EXPECT_EQ(model.style().label, RingStyle::Label::automatic);
    EXPECT_EQ(model.textScale(), 1);
    EXPECT_EQ(model.labelWidth(), 96);
    EXPECT_DOUBLE_EQ(model.animationDuration(), 0.16);
    EXPECT_FALSE(model.boardName());
    EXPECT_FALSE(model.openGroup());
    EXPECT_FALSE(model.executingVanelID());
    EXPECT_FALSE(model.peekVanel());
    EXPECT_FALSE(model.errorMessage());
    EXPECT_FALSE(model.highlightedSlot());
    EXPECT_FALSE(model.draggingVanelID());
    EXPECT_FALSE(model.hasSelection());
    EXPECT_FALSE(model.isBlocked());
    EXPECT_FALSE(model.showBlockedPill());
    EXPECT_EQ(model.blockedPillY(), 0);
    EXPECT_TRUE(model.namesInside());
    EXPECT_DOUBLE_EQ(model.effectiveDuration(), 0.16);
    EXPECT_EQ(model.placementCacheCount(), 0);
}

// Every published property announces each write once, before it stores the
// value, also when the value is the one it already holds.
TEST(RingModelTest, EveryPublishedWriteAnnouncesOnceBeforeTheValueChanges)
{
    // The property name must be the notify signal's without its Changed ending, as the signal is
    // looked up by it. The value written must differ from the default, or stillOld would remain
    // true after the write and fail the row.
    struct Write {
        const char* property;
        std::function<void(RingModel&)> write;
        // Read while the announcement is delivered.
        std::function<bool(const RingModel&)> stillOld;
    };
    const Vanel group = vanelNamed(QStringLiteral("Group"));
    const QUuid id = QUuid::createUuid();
    const std::vector<Write> writes{
        {"bloom", [](RingModel& m) { m.setBloom({FlowerKind::rose, FlowerTint::blue}); },
         [](const RingModel& m) { return m.bloom() == Bloom::default_; }},
        {"isOpen", [](RingModel& m) { m.setIsOpen(true); }, [](const RingModel& m) { return !m.isOpen(); }},
        {"placed", [](RingModel& m) { m.setPlaced({placedVanel(0)}); },
         [](const RingModel& m) { return m.placed().empty(); }},
        {"buttonPoint", [](RingModel& m) { m.setButtonPoint({3, 4}); },
         [](const RingModel& m) { return m.buttonPoint().isNull(); }},
        {"ringCenter", [](RingModel& m) { m.setRingCenter({3, 4}); },
         [](const RingModel& m) { return m.ringCenter().isNull(); }},
        {"ringRadius", [](RingModel& m) { m.setRingRadius(80); }, [](const RingModel& m) { return m.ringRadius() == 0; }},
        {"rings", [](RingModel& m) { m.setRings(twoRings()); }, [](const RingModel& m) { return m.rings().empty(); }},
        {"boardName", [](RingModel& m) { m.setBoardName(QStringLiteral("Work")); },
         [](const RingModel& m) { return !m.boardName(); }},
        {"openGroup", [group](RingModel& m) { m.setOpenGroup(group); },
         [](const RingModel& m) { return !m.openGroup(); }},
        {"panelSize", [](RingModel& m) { m.setPanelSize({300, 300}); },
         [](const RingModel& m) { return m.panelSize() == QSizeF(60, 60); }},
        {"buttonDiameter", [](RingModel& m) { m.setButtonDiameter(60); },
         [](const RingModel& m) { return m.buttonDiameter() == 46; }},
        {"vanelDiameter", [](RingModel& m) { m.setVanelDiameter(96); },
         [](const RingModel& m) { return m.vanelDiameter() == 58; }},
        {"vanelLabels", [](RingModel& m) { m.setVanelLabels(VanelLabels::iconOnly); },
         [](const RingModel& m) { return m.vanelLabels() == VanelLabels::iconAndText; }},
        {"showsPreviewOnHover", [](RingModel& m) { m.setShowsPreviewOnHover(false); },
         [](const RingModel& m) { return m.showsPreviewOnHover(); }},
        {"style", [](RingModel& m) { m.setStyle({RingStyle::Fill::color, RingStyle::Label::white}); },
         [](const RingModel& m) { return m.style() == RingStyle(); }},
        {"textScale", [](RingModel& m) { m.setTextScale(20.0 / 14); }, [](const RingModel& m) { return m.textScale() == 1; }},
        {"labelWidth", [](RingModel& m) { m.setLabelWidth(120); }, [](const RingModel& m) { return m.labelWidth() == 96; }},
        {"animationDuration", [](RingModel& m) { m.setAnimationDuration(0.3); },
         [](const RingModel& m) { return m.animationDuration() == 0.16; }},
        {"executingVanelID", [id](RingModel& m) { m.setExecutingVanelID(id); },
         [](const RingModel& m) { return !m.executingVanelID(); }},
        {"peekVanel", [group](RingModel& m) { m.setPeekVanel(group); },
         [](const RingModel& m) { return !m.peekVanel(); }},
        {"errorMessage", [](RingModel& m) { m.setErrorMessage(QStringLiteral("No text")); },
         [](const RingModel& m) { return !m.errorMessage(); }},
        {"hasSelection", [](RingModel& m) { m.setHasSelection(true); }, [](const RingModel& m) { return !m.hasSelection(); }},
        {"isBlocked", [](RingModel& m) { m.setIsBlocked(true); }, [](const RingModel& m) { return !m.isBlocked(); }},
        {"highlightedSlot", [](RingModel& m) { m.setHighlightedSlot(3); },
         [](const RingModel& m) { return !m.highlightedSlot(); }},
        {"showBlockedPill", [](RingModel& m) { m.setShowBlockedPill(true); },
         [](const RingModel& m) { return !m.showBlockedPill(); }},
        {"blockedPillY", [](RingModel& m) { m.setBlockedPillY(12); }, [](const RingModel& m) { return m.blockedPillY() == 0; }},
        {"draggingVanelID", [id](RingModel& m) { m.setDraggingVanelID(id); },
         [](const RingModel& m) { return !m.draggingVanelID(); }},
        {"dragPoint", [](RingModel& m) { m.setDragPoint({5, 6}); }, [](const RingModel& m) { return m.dragPoint().isNull(); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.property);
        RingModel model;
        int announcements = 0;
        bool oldWhenAnnounced = false;
        // The lambda runs inside the setter, which is the moment when stillOld can tell whether
        // the value has been stored yet. The flag is overwritten at each announcement and would
        // turn false at the second write, so it is checked before that.
        QObject::connect(&model, &RingModel::objectWillChange, [&] {
            ++announcements;
            oldWhenAnnounced = write.stillOld(model);
        });
        // The opening bracket makes the whole signal name match, while the parameter types after
        // it can stay unknown.
        const QByteArray changed = QByteArray(write.property) + "Changed(";
        int changedIndex = -1;
        for (int i = 0; i < model.metaObject()->methodCount(); ++i) {
            if (model.metaObject()->method(i).methodSignature().startsWith(changed))
                changedIndex = i;
        }
        // An ASSERT leaves the test at once, so a name without a signal never reaches method(-1)
        // below.
        ASSERT_GE(changedIndex, 0);
        QSignalSpy values(&model, model.metaObject()->method(changedIndex));

        write.write(model);
        EXPECT_EQ(announcements, 1);
        EXPECT_TRUE(oldWhenAnnounced);
        EXPECT_EQ(values.count(), 1);
        // Shows that the value was stored, and also that stillOld can tell old from new.
        EXPECT_FALSE(write.stillOld(model));

        // The same value again: announced again, no comparison.
        write.write(model);
        EXPECT_EQ(announcements, 2);
        EXPECT_EQ(values.count(), 2);
    }
}

// Unlike the properties in the table above, this flag is stored without objectWillChange, so code
// that sets it can't count on that signal to refresh a view.
TEST(RingModelTest, WritingThePictureFlagAnnouncesNothing)
{
    RingModel model;
    QSignalSpy announcements(&model, &RingModel::objectWillChange);
    model.setIsPicture(true);
    EXPECT_TRUE(model.isPicture());
    EXPECT_EQ(announcements.count(), 0);
}

// The delay is the index times 0.012 seconds, held at 0.06 from index 5 on: 3 gives 0.036, and 40
// gives 0.06 rather than 0.48. A count of zero or less gives no delay, whatever the index.
TEST(RingModelTest, DelayGrowsTwelveMillisecondsPerVanelUpToSixty)
{
    const struct {
        int index;
        int count;
        double seconds;
    } cases[] = {{0, 8, 0}, {1, 8, 0.012}, {3, 8, 0.036}, {4, 8, 0.048}, {5, 8, 0.06}, {40, 41, 0.06},
                 {3, 0, 0}, {0, 0, 0}, {5, -1, 0}};
    RingModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
        EXPECT_NEAR(model.delay(c.index, c.count), c.seconds, 1e-12);
    }
}

// Reduced motion overrides a duration set by hand but does not overwrite it: once the function
// returns false, the 0.3 set earlier is back.
TEST(RingModelTest, ReducedMotionZeroesDurationAndEveryDelay)
{
    RingModel model;
    bool reduce = true;
    model.setReduceMotion([&] { return reduce; });
    model.setAnimationDuration(0.3);
    EXPECT_EQ(model.effectiveDuration(), 0);
    for (int index : {0, 1, 5, 40})
        EXPECT_EQ(model.delay(index, 41), 0);
    // Read afresh at every call.
    reduce = false;
    EXPECT_DOUBLE_EQ(model.effectiveDuration(), 0.3);
    EXPECT_DOUBLE_EQ(model.delay(1, 41), 0.012);
}

// A point picks its ring by distance and its slot by direction. Slots count clockwise from the
// top, ring after ring: 0 to 3 on the first, 4 to 11 on the second, 45 degrees apart, so upper
// right is 4 + 1 = 5 and straight below 4 + 4 = 8. A ring's radius is its outer limit, which is
// why 120 falls to the second ring though 92 is nearer to it than 160. Beyond the last ring,
// direction alone decides.
TEST(RingModelTest, SlotUnderAPoint)
{
    RingModel model;
    const QPointF centre(200, 200);
    model.setRingCenter(centre);
    // Sixty from the centre is outside the dead zone, so the missing slot must come from the
    // missing rings.
    EXPECT_FALSE(model.slot(centre + QPointF(0, -60))) << "no rings";

    model.setRings(twoRings());
    // The dead zone reaches half the button plus 6, here 46 / 2 + 6 = 29, and includes its edge:
    // 29 gives no slot, 29.5 does.
    const struct {
        const char* what;
        QPointF point;
        std::optional<int> slot;
    } cases[] = {
        {"the centre", centre, std::nullopt},
        {"29 away, the dead zone's edge", centre + QPointF(29, 0), std::nullopt},
        {"29.5 away, right", centre + QPointF(29.5, 0), 1},
        {"straight above on the first ring", centre + QPointF(0, -80), 0},
        {"straight right on the first ring", centre + QPointF(80, 0), 1},
        {"straight below on the first ring", centre + QPointF(0, 80), 2},
        {"straight left on the first ring", centre + QPointF(-80, 0), 3},
        {"above, between the rings", centre + QPointF(0, -120), 4},
        {"upper right on the second ring", centre + QPointF(110, -110), 5},
        {"far beyond, upper right", centre + QPointF(900, -900), 5},
        {"far beyond, below", centre + QPointF(0, 2000), 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model.slot(c.point), c.slot);
    }
}

// With a button of 80 the zone grows to 80 / 2 + 6 = 46. The point at y 54 is 46 above the centre,
// on the edge, and finds nothing; the one at 53.5 is 46.5 above and reaches slot 0.
TEST(RingModelTest, DeadZoneFollowsTheButton)
{
    RingModel model;
    model.setRingCenter({100, 100});
    model.setRings(twoRings());
    model.setButtonDiameter(80);
    EXPECT_FALSE(model.slot({100, 54}));
    EXPECT_EQ(model.slot({100, 53.5}), 0);
}

// atHub returns a changed copy: the length goes from 58 to the button's 52 and the point moves,
// while identity, slot, ring, angle and siblings carry over.
TEST(RingModelTest, AtHubPullsTheVanelToTheRingCentreAtButtonSize)
{
    RingModel model;
    // Set apart from the ring centre, so that using the wrong one of the two would show.
    model.setButtonPoint({10, 10});
    model.setRingCenter({150, 140});
    model.setButtonDiameter(52);
    const Placed placed = placedVanel(7, 1);
    const Placed hub = model.atHub(placed);
    EXPECT_EQ(hub.point, QPointF(150, 140));
    EXPECT_EQ(hub.length, 52);
    EXPECT_EQ(hub.id, placed.id);
    EXPECT_EQ(hub.slot, 7);
    EXPECT_EQ(hub.ring, 1);
    EXPECT_EQ(hub.angle, placed.angle);
    EXPECT_EQ(hub.siblings, placed.siblings);
    EXPECT_EQ(hub.vanel, placed.vanel);
}

// The answer follows the label setting at each call, so one model can be taken through the
// settings in turn.
TEST(RingModelTest, NamesAreInsideUnlessOnlyIconsShow)
{
    const std::pair<VanelLabels, bool> cases[] = {
        {VanelLabels::iconAndText, true}, {VanelLabels::textOnly, true}, {VanelLabels::iconOnly, false}};
    RingModel model;
    for (const auto& [labels, inside] : cases) {
        model.setVanelLabels(labels);
        EXPECT_EQ(model.namesInside(), inside) << rawValue(labels).toStdString();
    }
}

} // namespace
