/*
 * Checks easing curves through EaseValue, which turns a curve and a progress into an eased value.
 * Every row of the table runs through every TEST_P of EaseTest, so a new curve needs just one new
 * row. A separate test covers the symmetry of the in-out curves, and its list of curves has to be
 * extended by hand.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

using platform::Ease;
using platform::EaseValue;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float half;  // the value at t = 0.5
    // Stands for two properties at once: the curve never falls, and it stays within 0 to 1. The
    // sampling test compares both with this one flag, so a curve with just one of them fits
    // neither value.
    bool monotonic;
};

using testsupport::PrintTo;

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroAndEndsAtOne) {
    EXPECT_FLOAT_EQ(EaseValue(GetParam().ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(GetParam().ease, 1.0f), 1.0f);
}

TEST_P(EaseTest, HalfwayValue) {
    EXPECT_NEAR(EaseValue(GetParam().ease, 0.5f), GetParam().half, 1e-5f);
}

TEST_P(EaseTest, RisesEverywhereUnlessItOvershoots) {
    const EaseCase& row = GetParam();
    bool fell = false;
    bool left = false;
    float previous = EaseValue(row.ease, 0.0f);
    // Samples progress in steps of 0.005. The 1e-6 slack keeps float rounding on a flat stretch
    // from counting as a fall or as leaving the range.
    for (int i = 1; i <= 200; ++i) {
        const float current = EaseValue(row.ease, static_cast<float>(i) / 200.0f);
        fell = fell || current < previous - 1e-6f;
        left = left || current < -1e-6f || current > 1.0f + 1e-6f;
        previous = current;
    }
    EXPECT_EQ(!fell, row.monotonic);
    EXPECT_EQ(!left, row.monotonic);
}

// Progress is what gets clamped, not the result: the Back curves must still leave 0 to 1 inside
// the tween.
TEST_P(EaseTest, ClampsProgressOutsideTheTween) {
    EXPECT_FLOAT_EQ(EaseValue(GetParam().ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EaseValue(GetParam().ease, 1.5f), 1.0f);
}

// An Out value at the halfway point is one minus its In value, as with 0.125 and 0.875 for the
// cubics.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f, true},
                                         EaseCase{"InQuad", Ease::InQuad, 0.25f, true},
                                         EaseCase{"OutQuad", Ease::OutQuad, 0.75f, true},
                                         EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f, true},
                                         EaseCase{"InCubic", Ease::InCubic, 0.125f, true},
                                         EaseCase{"OutCubic", Ease::OutCubic, 0.875f, true},
                                         EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f, true},
                                         EaseCase{"InQuart", Ease::InQuart, 0.0625f, true},
                                         EaseCase{"OutQuart", Ease::OutQuart, 0.9375f, true},
                                         EaseCase{"InOutQuart", Ease::InOutQuart, 0.5f, true},
                                         EaseCase{"InQuint", Ease::InQuint, 0.03125f, true},
                                         EaseCase{"OutQuint", Ease::OutQuint, 0.96875f, true},
                                         EaseCase{"InOutQuint", Ease::InOutQuint, 0.5f, true},
                                         EaseCase{"InSine", Ease::InSine, 0.29289322f, true},
                                         EaseCase{"OutSine", Ease::OutSine, 0.70710677f, true},
                                         EaseCase{"InOutSine", Ease::InOutSine, 0.5f, true},
                                         EaseCase{"InBack", Ease::InBack, -0.0876975f, false},
                                         EaseCase{"OutBack", Ease::OutBack, 1.0876975f, false},
                                         EaseCase{"InOutBack", Ease::InOutBack, 0.5f, false}),
                         [](const testing::TestParamInfo<EaseCase>& info) {
                             // Becomes part of the test's name, so it must be unique in the table
                             // and hold no spaces.
                             return std::string(info.param.name);
                         });

TEST(EaseInOut, QuarterPointsMirrorEachOther) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutSine, Ease::InOutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.25f) + EaseValue(ease, 0.75f), 1.0f, 1e-5f);
    }
}

}  // namespace
