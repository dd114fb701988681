#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "tests/OrvalinAppKit/Flower/FlowerDesk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

// One vanel on a ring in a frame of `size`, its centre at the frame's.
FlowerPlacement::RingLayout ringIn(const QSizeF& size)
{
    FlowerPlacement::RingLayout ring;
    ring.frame = QRectF(QPointF(), size);
    ring.ringCenter = ring.frame.center();
    ring.screenCenter = ring.frame.center();
    ring.radius = 100;
    ring.rings = {{100, {0}}};
    RingArrangement::Placement p;
    p.middle = 100;
    p.length = 40;
    p.siblings = 1;
    ring.placements = {p};
    ring.slotPoints = {ring.frame.center() + QPointF(0, 100)};
    return ring;
}

void serveUntilPrepared(const VanelHostingView& view)
{
    const QDeadlineTimer deadline(10000);
    while (view.isPreparingRing() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_FALSE(view.isPreparingRing());
}

// Every prepared ring is opened unseen, once per view, and after the first
// the window is readied for the frame of any ring the view may open first:
// the largest of them each way.
TEST(VanelHostingViewTest, AfterTheUnseenOpeningTheWindowIsReadiedForEveryPreparedFrame)
{
    FlowerDesk desk;
    const std::vector<Vanel> vanels{desk.repository.ringVanels(desk.repository.defaultBoard()).front()};
    VanelHostingView view;
    std::vector<QSizeF> readied;
    view.onRingRehearsed = [&readied](const QSizeF& frame) { readied.push_back(frame); };

    view.prepareRings({ringIn({300, 300}), ringIn({520, 480}), ringIn({400, 500})}, vanels);
    serveUntilPrepared(view);
    EXPECT_EQ(view.rehearsals(), 3);
    EXPECT_EQ(readied, std::vector<QSizeF>{QSizeF(520, 500)});

    view.prepareRings({ringIn({900, 900})}, vanels);
    serveUntilPrepared(view);
    EXPECT_EQ(view.rehearsals(), 3);
    EXPECT_EQ(readied.size(), 1u);
}

// Vanels that change between two unseen openings have their rings prepared
// all the same.
TEST(VanelHostingViewTest, RingsPreparedAgainBetweenTwoUnseenOpeningsArePrepared)
{
    FlowerDesk desk;
    const std::vector<Vanel> vanels{desk.repository.ringVanels(desk.repository.defaultBoard()).front()};
    VanelHostingView view;
    view.prepareRings({ringIn({300, 300}), ringIn({400, 400})}, vanels);
    const QDeadlineTimer deadline(10000);
    while (view.rehearsals() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents();
    ASSERT_EQ(view.rehearsals(), 1);

    view.prepareRings({ringIn({500, 500})}, vanels);
    serveUntilPrepared(view);
}

} // namespace
