/*
 * Drives a count-up on a text frame by frame and reads the shown string, the bold flag and the
 * punch tween. Each count is begun by StartCountUp, runs through its delay and its counting time,
 * and is observed after Step has ticked the app. The parameterised cases pin down the number shown
 * at chosen moments, and the remaining tests cover the end effect, a zero value, an early
 * completion and a restart.
 */
#include "table/flyouts/TextValueCountUpAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

namespace {

// A count-up on a text, stepped in quarter seconds (exact in binary, so the shares of
// the count are exact too). Defaults: 1 s of delay, then 4 s of counting.
class TextValueCountUpAnimTest : public testsupport::SceneTest {
protected:
    static constexpr float kFrame = 0.25f;

    TextValueCountUpAnimTest() { countUp.textField = &text; }

    void Step(float seconds) {
        // Rounding to the nearest whole frame keeps the division from losing one: 4.75 s gives 19
        // ticks.
        for (int frame = std::lround(seconds / kFrame); frame > 0; --frame)
            app.Tick(kFrame);
    }

    platform::GameObject& object = platform::CreateUiRoot(scene, "Score");
    platform::Text& text = object.AddComponent<platform::Text>();
    TextValueCountUpAnim& countUp = object.AddComponent<TextValueCountUpAnim>();
};

struct CountCase {
    const char* name;
    int value;
    float seconds;
    const char* shown;
};

using testsupport::PrintTo;

// The seconds include the 1 s delay, so 2.0 s is a quarter of the 4 s count: 1234567 * 0.25 =
// 308641.75, cut to 308,641. At 4.75 s the share is 3.75 / 4 = 0.9375, and 1000 gives 937.5, cut
// to 937.
const CountCase kCounts[] = {
    {"ZeroDuringTheDelay", 1234567, 0.75f, "0"},
    {"ZeroWhenTheDelayEnds", 1234567, 1.0f, "0"},
    {"QuarterWaySeparated", 1234567, 2.0f, "308,641"},
    {"NegativeRoundsTowardZero", -1234567, 2.0f, "-308,641"},
    {"SmallValueTruncates", 7, 2.0f, "1"},
    {"SmallNegativeTruncates", -7, 2.0f, "-1"},
    {"LastFrameBeforeTheEnd", 1000, 4.75f, "937"},
    {"ExactValueAtTheEnd", 1234567, 5.0f, "1,234,567"},
    {"NegativeValueAtTheEnd", -2500, 5.0f, "-2,500"},
};

class CountUpFrames : public TextValueCountUpAnimTest,
                      public testing::WithParamInterface<CountCase> {};

TEST_P(CountUpFrames, ShowsTheCountedShareOfTheValue) {
    const CountCase& row = GetParam();
    countUp.StartCountUp(row.value);
    EXPECT_EQ(text.text(), "0");
    Step(row.seconds);
    EXPECT_EQ(text.text(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(Frames, CountUpFrames, testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextValueCountUpAnimTest, EndTurnsBoldWithAPunchAndStops) {
    // Bold is set beforehand so that the start of the count is seen to clear it.
    text.SetBold(true);
    countUp.StartCountUp(500);
    EXPECT_FALSE(text.bold());
    Step(4.75f);
    EXPECT_FALSE(text.bold());
    EXPECT_FALSE(platform::Tweens::IsTweening(object.transform()));

    Step(0.25f);
    EXPECT_TRUE(text.bold());
    EXPECT_TRUE(platform::Tweens::IsTweening(object.transform()));
    EXPECT_EQ(countUp.finalValue, 0);
    Step(0.25f);
    EXPECT_EQ(object.transform().localScale(), platform::Vector3::One());
    EXPECT_EQ(text.text(), "500");
}

TEST_F(TextValueCountUpAnimTest, ZeroValueCountsNothing) {
    text.SetText("12");
    countUp.StartCountUp(0);
    // Six seconds outlast the 5 s of delay and counting, so a count started for zero would have
    // turned the text bold by now.
    Step(6.0f);
    EXPECT_EQ(text.text(), "0");
    EXPECT_FALSE(text.bold());
}

TEST_F(TextValueCountUpAnimTest, CompleteCountUpJumpsToTheValueAndStopsTheCount) {
    countUp.StartCountUp(5000);
    Step(2.0f);
    countUp.CompleteCountUp(12345);
    EXPECT_EQ(text.text(), "12,345");
    // Long enough for the replaced count to have reached its end, which would have shown 5,000 in
    // bold.
    Step(6.0f);
    EXPECT_EQ(text.text(), "12,345");
    EXPECT_FALSE(text.bold());
}

TEST_F(TextValueCountUpAnimTest, EveryCountWaitsForTheDelay) {
    countUp.StartCountUp(100);
    Step(5.0f);
    countUp.StartCountUp(4000);
    Step(1.0f);
    EXPECT_EQ(text.text(), "0");
    // A quarter second into the second count: 0.25 / 4 * 4000 = 250.
    Step(0.25f);
    EXPECT_EQ(text.text(), "250");
}

}  // namespace
