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

}  // namespace
