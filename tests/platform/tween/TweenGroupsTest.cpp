/*
 * Tests a component that holds named groups of tween-making functions and starts, restarts and
 * stops their tweens together. The fixture registers a group of two tweens with different lengths,
 * so that one can end while the other still plays.
 */
#include "platform/tween/TweenGroups.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

using platform::Tween;
using platform::TweenGroups;
using platform::Tweens;

namespace {

class TweenGroupsTest : public tweentest::TweenFixture {
protected:
    // Adding under the same name extends the group. The function in "Nothing" returns an empty
    // Tween, which must not be counted.
    TweenGroupsTest() {
        groups.Add("Intro", [this] { return TweenValue(1.0f, 0.2f).SetTarget(object); });
        groups.Add("Intro", [this] {
            return Tweens::To<float>([this] { return other; }, [this](float v) { other = v; }, 1.0f,
                                     0.4f)
                .SetEase(platform::Ease::Linear)
                .SetTarget(object);
        });
        groups.Add("Nothing", [] { return Tween(); });
    }

    float other = 0.0f;
    TweenGroups& groups = object.AddComponent<TweenGroups>();
};

TEST_F(TweenGroupsTest, PlayStartsOnlyTheTweensThatAreNotPlaying) {
    EXPECT_EQ(groups.Play("Intro"), 2);
    EXPECT_EQ(groups.Play("Intro"), 0);
    Step(2);  // the short one has ended
    // Only the ended 0.2 s tween starts again. One frame later it is halfway from 0, while the 0.4
    // s one has run 0.3 s and stands at 0.75.
    EXPECT_EQ(groups.Play("Intro"), 1);
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);  // again from its original start
    EXPECT_NEAR(other, 0.75f, 1e-4f);
}

TEST_F(TweenGroupsTest, RestartStartsEveryTweenFromItsBeginning) {
    EXPECT_EQ(groups.Restart("Intro"), 2);
    Step(3);
    EXPECT_EQ(groups.Restart("Intro"), 2);
    // Restart rewinds the values at once, before another frame runs.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(other, 0.0f);
    EXPECT_TRUE(groups.IsPlaying("Intro"));
    Step(4);
    EXPECT_FALSE(groups.IsPlaying("Intro"));
}

// A known group with nothing to play stays silent; only the unknown name is logged.
TEST_F(TweenGroupsTest, UnknownOrEmptyGroupStartsNothing) {
    platform::LogCapture log;
    EXPECT_EQ(groups.Play("Outro"), 0);
    EXPECT_EQ(groups.Play("Nothing"), 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>{
                  "TweenGroups on target (platform::TweenGroups) has no group named \"Outro\""}));
}

TEST_F(TweenGroupsTest, DestroyingTheComponentKillsItsTweens) {
    groups.Play("Intro");
    Step(1);
    platform::Destroy(groups);
    Step(1);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    EXPECT_FALSE(Tweens::IsTweening(object));
}

}  // namespace
