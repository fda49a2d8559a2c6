#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NamedCase.h"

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

enum class Frame { Still, Drew, Animating };

// Frames at 60 from `start`, each ending as `kind` says; returns the last start.
double RunFrames(platform::FramePacer& pacer, int frames, Frame kind, double start = 0.0) {
    double now = start;
    for (int frame = 0; frame < frames; ++frame) {
        now = start + frame * kPeriod;
        pacer.BeginFrame(now);
        pacer.EndFrame(kind != Frame::Still, kind == Frame::Animating);
    }
    return now;
}

TEST(FramePacer, RunOfStillFramesMakesTheLoopIdleAndSpacesItsFrames) {
    platform::FramePacer pacer;
    const int before = platform::FramePacer::kStillFramesBeforeIdle - 1;
    double start = RunFrames(pacer, before, Frame::Still);
    EXPECT_FALSE(pacer.idle());
    EXPECT_NEAR(pacer.WaitSeconds(start + 0.001), kPeriod - 0.001, 1e-9);

    start = RunFrames(pacer, 1, Frame::Still, start + kPeriod);
    EXPECT_TRUE(pacer.idle());
    EXPECT_NEAR(pacer.WaitSeconds(start + 0.001), platform::FramePacer::kIdlePeriod - 0.001, 1e-9);
    // The frame after the wait hands the whole wait to the game: no game time is lost.
    EXPECT_NEAR(pacer.BeginFrame(start + platform::FramePacer::kIdlePeriod),
                platform::FramePacer::kIdlePeriod, 1e-6);
}

TEST(FramePacer, DrawnFrameBeforeTheLoopIsIdleStartsTheRunOfStillFramesAgain) {
    platform::FramePacer pacer;
    const double start =
        RunFrames(pacer, platform::FramePacer::kStillFramesBeforeIdle - 1, Frame::Still);
    RunFrames(pacer, 1, Frame::Drew, start + kPeriod);
    RunFrames(pacer, platform::FramePacer::kStillFramesBeforeIdle - 1, Frame::Still,
              start + 2 * kPeriod);
    EXPECT_FALSE(pacer.idle());
}

struct IdleCase {
    std::string name;
    // The frames that follow once the loop is idle, and whether it is idle after each.
    std::vector<Frame> frames;
    std::vector<bool> idleAfter;
};

using testsupport::PrintTo;

class FramePacerWhenIdle : public testing::TestWithParam<IdleCase> {};

TEST_P(FramePacerWhenIdle, StaysIdleOrComesBackToTheFullRate) {
    platform::FramePacer pacer;
    double start = RunFrames(pacer, platform::FramePacer::kStillFramesBeforeIdle, Frame::Still);
    ASSERT_TRUE(pacer.idle());
    for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        start += platform::FramePacer::kIdlePeriod;
        RunFrames(pacer, 1, GetParam().frames[i], start);
        EXPECT_EQ(pacer.idle(), GetParam().idleAfter[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePacerWhenIdle,
    testing::Values(IdleCase{"AnimationBringsBackTheFullRate", {Frame::Animating}, {false}},
                    // The clock showing its next second.
                    IdleCase{"LoneDrawnFrameStaysIdle", {Frame::Drew, Frame::Still}, {true, true}},
                    IdleCase{"DrawnFramesApartStayIdle",
                             {Frame::Drew, Frame::Still, Frame::Drew},
                             {true, true, true}},
                    // A counter stepping every frame.
                    IdleCase{"SecondDrawnFrameRunningBringsBackTheFullRate",
                             {Frame::Drew, Frame::Drew},
                             {true, false}},
                    IdleCase{"AfterTheFullRateTheStillFramesRunAgain",
                             {Frame::Animating, Frame::Still},
                             {false, false}}),
    [](const testing::TestParamInfo<IdleCase>& info) { return info.param.name; });

// Input wakes the wait early; a frame that then animates is paced as any other.
TEST(FramePacer, FrameWokenByInputThatAnimatesIsFollowedOnePeriodLater) {
    platform::FramePacer pacer;
    double start = RunFrames(pacer, platform::FramePacer::kStillFramesBeforeIdle, Frame::Still);
    start += 0.05;
    RunFrames(pacer, 1, Frame::Animating, start);
    EXPECT_NEAR(pacer.WaitSeconds(start), kPeriod, 1e-9);
}

}  // namespace
