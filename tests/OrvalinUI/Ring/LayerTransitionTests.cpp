/*
 * Checks a layer's opacity, scale and offset for each listed effect when it is gone, halfway and
 * in place.
 */
#include "OrvalinUI/Ring/LayerTransition.h"

#include <gtest/gtest.h>

namespace {

using Effect = LayerTransition::Effect;
using Frame = LayerTransition::Frame;

TEST(LayerTransitionTest, EachEffectFromGoneToInPlace)
{
    // A layer 40 high whose bottom edge lies 60 below its parent's top.
    const QRectF geometry(10, 20, 100, 40);
    // Halfway values lie midway between the ends: the scale goes from 0.3 to 1, so 0.5 gives 0.3 +
    // 0.7 × 0.5 = 0.65, and the offset goes from −60 to 0, giving −30.
    const struct {
        Effect effect;
        double shown;
        Frame frame;
    } cases[] = {
        {Effect::fade, 0, {0, 1, {}}},
        {Effect::fade, 0.5, {0.5, 1, {}}},
        {Effect::fade, 1, {1, 1, {}}},
        {Effect::fadeAndScale, 0, {0, 0.3, {}}},
        {Effect::fadeAndScale, 0.5, {0.5, 0.65, {}}},
        {Effect::fadeAndScale, 1, {1, 1, {}}},
        {Effect::fadeFromTop, 0, {0, 1, {0, -60}}},
        {Effect::fadeFromTop, 0.5, {0.5, 1, {0, -30}}},
        {Effect::fadeFromTop, 1, {1, 1, {0, 0}}},
    };
    // The trace names effect and progress, since a failed comparison alone would not tell which
    // row it came from.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.effect) << " at " << c.shown);
        const Frame frame = LayerTransition::frame(c.effect, c.shown, geometry);
        EXPECT_DOUBLE_EQ(frame.opacity, c.frame.opacity);
        EXPECT_DOUBLE_EQ(frame.scale, c.frame.scale);
        EXPECT_DOUBLE_EQ(frame.offset.x(), c.frame.offset.x());
        EXPECT_DOUBLE_EQ(frame.offset.y(), c.frame.offset.y());
    }
}

} // namespace
