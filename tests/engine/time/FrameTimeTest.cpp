/*
 * Tests the per-frame time keeper: Advance takes the real length of a frame and updates the scaled
 * and unscaled deltas, their running totals and the frame count. The scale affects only the scaled
 * values. Bad input is refused without disturbing the totals, and the totals must add up in float
 * precision.
 */
#include "engine/time/FrameTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(FrameTimeTest, StartsAtZeroWithUnitScale) {
    const FrameTime time;
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(time.Time(), 0.0f);
    EXPECT_EQ(time.UnscaledTime(), 0.0f);
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(time.FrameCount(), 0);
}

TEST(FrameTimeTest, ScaleAppliesToScaledTimeOnly) {
    struct Step {
        float scale;
        float dt;
        float delta, unscaledDelta, time, unscaledTime;
    };
    // Steps exact in binary, so sums compare exactly.
    const Step steps[] = {
        {1.0f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f},
        {0.5f, 0.25f, 0.125f, 0.25f, 0.375f, 0.5f},
        {0.0f, 0.25f, 0.0f, 0.25f, 0.375f, 0.75f},  // paused: real time still runs
        {2.0f, 0.125f, 0.25f, 0.125f, 0.625f, 0.875f},
        {1.0f, 0.0f, 0.0f, 0.0f, 0.625f, 0.875f},
    };
    FrameTime time;
    std::int64_t frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame + 1);
        // The scale is set before the step it applies to. Totals carry over between rows: at scale
        // 2 a step of 0.125 adds 0.25 to the scaled total, 0.375 to 0.625.
        time.SetTimeScale(s.scale);
        time.Advance(s.dt);
        EXPECT_EQ(time.DeltaTime(), s.delta);
        EXPECT_EQ(time.UnscaledDeltaTime(), s.unscaledDelta);
        EXPECT_EQ(time.Time(), s.time);
        EXPECT_EQ(time.UnscaledTime(), s.unscaledTime);
        EXPECT_EQ(time.FrameCount(), ++frame);
    }
}

TEST(FrameTimeTest, BadFrameTimesAndScalesAreRefused) {
    FrameTime time;
    time.Advance(0.5f);
    // A refused step gives a zero delta and leaves both totals at 0.5, not at NaN or infinity.
    for (float dt : {-0.25f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(dt);
        time.Advance(dt);
        EXPECT_EQ(time.DeltaTime(), 0.0f);
        EXPECT_EQ(time.Time(), 0.5f);
        EXPECT_EQ(time.UnscaledTime(), 0.5f);
    }
    // Refused steps still count as frames: one good and three bad make 4.
    EXPECT_EQ(time.FrameCount(), 4);

    time.SetTimeScale(-2.0f);
    // A negative scale becomes 0, while the NaN below is ignored and the earlier 1.5 stays.
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(1.5f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 1.5f);
}

TEST(FrameTimeTest, TimeIsAFloatSumOfTheFrames) {
    // Game code compares these sums with float constants, so they must be float sums
    // (a double sum rounded at the end differs after enough 1/60 s frames).
    FrameTime time;
    float expected = 0.0f;
    double wide = 0.0;
    for (int i = 0; i < 3600; ++i) {
        time.Advance(1.0f / 60.0f);
        // Adds the same float step in the same order as the class, so the rounding matches
        // exactly.
        expected += 1.0f / 60.0f;
        wide += 1.0f / 60.0f;
    }
    EXPECT_EQ(time.Time(), expected);
    EXPECT_EQ(time.UnscaledTime(), expected);
    // Shows that 3,600 frames are enough for the two ways of summing to differ, so the equalities
    // above do tell them apart.
    EXPECT_NE(time.Time(), static_cast<float>(wide));
}

}  // namespace
}  // namespace engine
