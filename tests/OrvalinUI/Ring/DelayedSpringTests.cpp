/*
 * Drives a DelayedSpring beside a Qt sequence of a pause and an eased value animation, and expects
 * the two to agree on positions told, duration, state and number of ends. Both helpers append the
 * values they are told to a vector and count ends, so a comparison covers the whole history and
 * not just the latest value. The tests move time themselves with setCurrentTime, which keeps the
 * results independent of the clock.
 */
#include "OrvalinUI/Ring/DelayedSpring.h"
#include "OrvalinUI/Ring/FlowerSpring.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <vector>

namespace {

// What a vanel moved with before: a pause, then a value animation from 0 to 1
// on the spring's curve, in a sequence.
struct PauseThenValue {
    QSequentialAnimationGroup group;
    // Created without a parent: addAnimation hands it to the group, which then deletes it, and
    // takeAnimation hands it back to the caller.
    QVariantAnimation* motion = new QVariantAnimation;
    std::vector<double> told;
    int ends = 0;

    PauseThenValue(int delay, int duration)
    {
        motion->setStartValue(0.0);
        motion->setEndValue(1.0);
        motion->setEasingCurve(FlowerSpring::curve());
        motion->setDuration(duration);
        // Connected after the values, curve and duration are set, so nothing that setting them
        // signals can land in told.
        QObject::connect(motion, &QVariantAnimation::valueChanged,
                         [this](const QVariant& value) { told.push_back(value.toDouble()); });
        QObject::connect(&group, &QAbstractAnimation::finished, [this] { ++ends; });
        if (delay > 0)
            group.addPause(delay);
        group.addAnimation(motion);
    }
};

struct Spring {
    std::vector<double> told;
    int ends = 0;
    // Declared last because its callbacks write to told and ends, which must exist before it and
    // outlive it.
    DelayedSpring spring{[this](double progress) { told.push_back(progress); }, [this] { ++ends; }, nullptr};
};

TEST(DelayedSpringTest, TellsThePositionsAPauseThenASpringValueTold)
{
    const struct {
        int delay;
        int duration;
        // Times never go backwards. With a wait of 36 and a duration of 240, 35 is still waiting,
        // 36 is where the spring begins and 276 is the end; the repeated 17 checks that setting
        // the same time twice is treated alike.
        std::vector<int> times;
    } cases[] = {
        {0, 240, {0, 1, 17, 17, 120, 239, 240}},
        {36, 240, {0, 10, 35, 36, 37, 100, 200, 275, 276}},
        {60, 240, {0, 75, 140, 300}},
        {12, 1, {0, 5, 12, 13}},
    };
    for (const auto& c : cases) {
        PauseThenValue before(c.delay, c.duration);
        Spring now;
        before.group.start();
        now.spring.run(c.delay, c.duration);
        EXPECT_EQ(now.spring.duration(), before.group.duration()) << c.delay;
        for (const int time : c.times) {
            before.group.setCurrentTime(time);
            now.spring.setCurrentTime(time);
            EXPECT_EQ(now.told, before.told) << "delay " << c.delay << " at " << time;
            EXPECT_EQ(now.ends, before.ends) << "delay " << c.delay << " at " << time;
            EXPECT_EQ(now.spring.state(), before.group.state()) << "delay " << c.delay << " at " << time;
        }
        EXPECT_EQ(now.ends, 1) << c.delay;
    }
}

TEST(DelayedSpringTest, StoppedEarlyOrRunAgainItTellsNoEnd)
{
    Spring now;
    now.spring.run(20, 100);
    now.spring.setCurrentTime(70);
    now.spring.stop();
    EXPECT_EQ(now.ends, 0);

    // Run again from its middle: the spring starts over from 0, after the new wait.
    now.spring.run(20, 100);
    now.spring.setCurrentTime(50);
    now.spring.run(10, 100);
    EXPECT_EQ(now.ends, 0);
    now.told.clear();
    now.spring.setCurrentTime(5);
    EXPECT_TRUE(now.told.empty());
    now.spring.setCurrentTime(15);
    // 15 less the wait of 10 is 5 of 100, so the spring stands at 0.05 of its time.
    EXPECT_EQ(now.told, (std::vector<double>{FlowerSpring::value(0.05)}));
    now.spring.setCurrentTime(110);
    EXPECT_EQ(now.ends, 1);
    EXPECT_EQ(now.told.back(), 1);

    // Once at rest, a run without a wait starts by telling 0 again.
    now.told.clear();
    now.spring.run(0, 100);
    EXPECT_EQ(now.told, (std::vector<double>{0}));
}

// Run after run, as a vanel moves again: the pair kept its value animation and
// made a fresh pause each time.
TEST(DelayedSpringTest, RunAfterRunTellsWhatThePairTold)
{
    PauseThenValue before(0, 100);
    Spring now;
    for (const int delay : {0, 30, 0}) {
        before.group.stop();
        while (before.group.animationCount() > 0) {
            // The caller owns what it takes out: the old pause is deleted, while the value
            // animation is kept for the next round.
            QAbstractAnimation* taken = before.group.takeAnimation(0);
            if (taken != before.motion)
                delete taken;
        }
        if (delay > 0)
            before.group.addPause(delay);
        before.group.addAnimation(before.motion);
        before.group.start();
        now.spring.run(delay, 100);
        // The last time is the full length, 130 for the wait of 30, so each round ends once and
        // the counts grow together.
        for (const int time : {0, 20, 40, 100 + delay}) {
            before.group.setCurrentTime(time);
            now.spring.setCurrentTime(time);
        }
        EXPECT_EQ(now.told, before.told) << delay;
        EXPECT_EQ(now.ends, before.ends) << delay;
    }
}

} // namespace
