#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, FirstFrameStepsOnePeriodAndWaitsOneAhead) {
    platform::FramePacer pacer;
    EXPECT_FLOAT_EQ(pacer.BeginFrame(100.0), static_cast<float>(kPeriod));
    EXPECT_NEAR(pacer.WaitSeconds(100.004), kPeriod - 0.004, 1e-9);
}

// A frame that started late does not push the schedule: the next one is still due on
// the original grid, so the average rate stays at 60.
TEST(FramePacer, LateStartKeepsTheScheduleGrid) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0);
    EXPECT_NEAR(pacer.BeginFrame(kPeriod + 0.002), kPeriod + 0.002, 1e-6);
    EXPECT_NEAR(pacer.WaitSeconds(kPeriod + 0.005), kPeriod - 0.005, 1e-9);
}

TEST(FramePacer, FallingBehindStartsAFreshScheduleInsteadOfRushing) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0);
    pacer.BeginFrame(0.5);
    EXPECT_NEAR(pacer.WaitSeconds(0.5), kPeriod, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.WaitSeconds(0.6), 0.0);
}

TEST(FramePacer, LongStallIsHandedToTheGameAsTheCappedStep) {
    platform::FramePacer pacer;
    pacer.BeginFrame(0.0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(3.0), platform::FramePacer::kMaxStep);
}

// Frames at 60 up to now, each ending still or not; returns the last start.
double RunFrames(platform::FramePacer& pacer, int frames, bool still, double start = 0.0) {
    double now = start;
    for (int frame = 0; frame < frames; ++frame) {
        now = start + frame * kPeriod;
        pacer.BeginFrame(now);
        pacer.EndFrame(still);
    }
    return now;
}

TEST(FramePacer, RunOfStillFramesMakesTheLoopIdleAndSpacesItsFrames) {
    platform::FramePacer pacer;
    const int before = platform::FramePacer::kStillFramesBeforeIdle - 1;
    double start = RunFrames(pacer, before, true);
    EXPECT_FALSE(pacer.idle());
    EXPECT_NEAR(pacer.WaitSeconds(start + 0.001), kPeriod - 0.001, 1e-9);

    start = RunFrames(pacer, 1, true, start + kPeriod);
    EXPECT_TRUE(pacer.idle());
    EXPECT_NEAR(pacer.WaitSeconds(start + 0.001), platform::FramePacer::kIdlePeriod - 0.001, 1e-9);
    // The frame after the wait hands the whole wait to the game: no game time is lost.
    EXPECT_NEAR(pacer.BeginFrame(start + platform::FramePacer::kIdlePeriod),
                platform::FramePacer::kIdlePeriod, 1e-6);
}

TEST(FramePacer, FrameThatMovesEndsIdlenessAndPacesTheNextAtTheFullRate) {
    platform::FramePacer pacer;
    double start = RunFrames(pacer, platform::FramePacer::kStillFramesBeforeIdle, true);
    ASSERT_TRUE(pacer.idle());
    // Woken early by input, the frame draws.
    start += 0.05;
    pacer.BeginFrame(start);
    pacer.EndFrame(false);
    EXPECT_FALSE(pacer.idle());
    EXPECT_NEAR(pacer.WaitSeconds(start), kPeriod, 1e-9);
    // One still frame is not yet idle.
    RunFrames(pacer, 1, true, start + kPeriod);
    EXPECT_FALSE(pacer.idle());
}

}  // namespace
