/*
 * Checks the table that HapticRumble::For gives, a strength and a length in milliseconds for each
 * pattern. The tests compare patterns with one another rather than with fixed numbers, so values
 * may be tuned as long as the limits and the order hold.
 */
#include "platform/haptics/HapticRumble.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using platform::HapticPattern;
using platform::HapticPatternName;
using platform::HapticRumble;

namespace {

// Listed by hand: a new pattern is tested here once it is added to this array.
constexpr HapticPattern kEveryPattern[] = {
    HapticPattern::DefaultVibration, HapticPattern::Selection,   HapticPattern::Success,
    HapticPattern::Warning,          HapticPattern::Failure,     HapticPattern::LightImpact,
    HapticPattern::MediumImpact,     HapticPattern::HeavyImpact,
};

TEST(HapticRumble, EveryPatternIsAFeltPulseOfItsOwn) {
    // Pairs are compared as a whole, so two patterns may share a strength or a length but not
    // both.
    std::set<std::pair<float, int>> seen;
    for (const HapticPattern pattern : kEveryPattern) {
        SCOPED_TRACE(HapticPatternName(pattern));
        const HapticRumble rumble = HapticRumble::For(pattern);
        EXPECT_GT(rumble.strength, 0.0f);
        EXPECT_LE(rumble.strength, 1.0f);
        EXPECT_GT(rumble.milliseconds, 0);
        EXPECT_LE(rumble.milliseconds, 500) << "a table moment, not an alarm";
        EXPECT_TRUE(seen.insert({rumble.strength, rumble.milliseconds}).second)
            << "felt the same as another pattern";
    }
}

TEST(HapticRumble, SeriesGrowInStrengthAndLength) {
    // Each row runs from weakest to strongest, and the loop below compares each step with the one
    // before it, starting at index 1. Equal values fail as well.
    const HapticPattern series[][3] = {
        {HapticPattern::LightImpact, HapticPattern::MediumImpact, HapticPattern::HeavyImpact},
        {HapticPattern::Success, HapticPattern::Warning, HapticPattern::Failure},
    };
    for (const auto& steps : series) {
        for (int i = 1; i < 3; ++i) {
            SCOPED_TRACE(HapticPatternName(steps[i]));
            const HapticRumble weaker = HapticRumble::For(steps[i - 1]);
            const HapticRumble stronger = HapticRumble::For(steps[i]);
            EXPECT_GT(stronger.strength, weaker.strength);
            EXPECT_GT(stronger.milliseconds, weaker.milliseconds);
        }
    }
}

TEST(HapticRumble, SelectionIsTheFaintestAndTheDeviceVibrationTheLongest) {
    for (const HapticPattern pattern : kEveryPattern) {
        SCOPED_TRACE(HapticPatternName(pattern));
        const HapticRumble rumble = HapticRumble::For(pattern);
        // Selection is left out because it cannot be fainter than itself; the same goes for
        // DefaultVibration and its length below.
        if (pattern != HapticPattern::Selection) {
            EXPECT_LT(HapticRumble::For(HapticPattern::Selection).strength, rumble.strength);
        }
        if (pattern != HapticPattern::DefaultVibration) {
            EXPECT_GT(HapticRumble::For(HapticPattern::DefaultVibration).milliseconds,
                      rumble.milliseconds);
        }
    }
}

}  // namespace
