/*
 * Checks that overriding a default rule takes effect only while GlobalSettings::ALLOW_NON_SHIPPING
 * is set. One table pairs an override call with a predicate that reads the default back, and two
 * tests walk it with opposite expectations. The defaults and the settings are static state shared
 * by the whole process, so the fixture restores both after each test.
 */
#include "rules/RulesDefaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "services/GlobalSettings.h"

namespace {

// The two callables let one loop drive setters with different argument types; the name labels a
// failure through SCOPED_TRACE.
struct OverrideCase {
    const char* name;
    std::function<void()> apply;
    // Whether the default now holds the overridden value.
    std::function<bool()> overridden;
};

// Each overriding value must differ from the shipped default, or the shipping-build test would
// take the untouched default for an override.
std::vector<OverrideCase> OverrideCases() {
    using D = RulesDefaults;
    return {
        {"TimeForMatch", [] { D::OverrideDefaultTimeForMatch(45.0f); },
         [] { return D::defaultTimeForMatch() == 45.0f; }},
        {"DynamicDifficulty", [] { D::OverrideDynamicDifficulty(9); },
         [] { return D::defaultSkillzDynamicDifficulty() == 9; }},
        {"PlayerAmount", [] { D::OverrideDefaultPlayerAmount(3); },
         [] { return D::defaultPlayersAmount() == 3; }},
        {"RoundAmount", [] { D::OverrideDefaultRoundAmount(6); },
         [] { return D::defaultRoundsAmount() == 6; }},
        {"StreakWindow", [] { D::OverrideStreakTimingForWindow(2, 1.5f); },
         [] {
             // Slot 2 is the last of three windows, so 8 and 6 keep their shipped values and only
             // 4 becomes 1.5.
             return D::defaultStreakWindows() == StreakWindows{8.0f, 6.0f, 1.5f};
         }},
        {"OpponentDealTime", [] { D::OverrideDefaultOpponentDealTime(0.1f); },
         [] { return D::defaultOpponentDealTime() == 0.1f; }},
        {"RoundSummaryTime", [] { D::OverrideDeefaultRoundSummaryTime(2.0f); },
         [] { return D::defaultRoundSummaryTime() == 2.0f; }},
        {"MinCardRank", [] { D::OverrideDefaultMinCardRank(6); },
         [] { return D::DefaultMinCardRank() == 6; }},
        {"RemovedSuits", [] { D::OverrideDefaultRemovedSuits({Suit::Diamonds}); },
         [] { return D::defaultRemovedSuits() == std::vector<Suit>{Suit::Diamonds}; }},
    };
}

class RulesDefaultsTest : public testing::Test {
protected:
    void TearDown() override {
        RulesDefaults::RestoreShippingValues();
        GlobalSettings::RestoreShippingValues();
    }
};

TEST_F(RulesDefaultsTest, OverridesDoNothingInAShippingBuild) {
    for (const OverrideCase& c : OverrideCases()) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_FALSE(c.overridden());
    }
}

TEST_F(RulesDefaultsTest, OverridesReplaceTheDefaultWhenNonShippingOptionsAreAllowed) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    for (const OverrideCase& c : OverrideCases()) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_TRUE(c.overridden());
        // Restoring after each case shows that the reset covers this very field.
        RulesDefaults::RestoreShippingValues();
        EXPECT_FALSE(c.overridden()) << "restored";
    }
}

TEST_F(RulesDefaultsTest, StreakWindowOutsideTheWindowsIsIgnored) {
    GlobalSettings::ALLOW_NON_SHIPPING = true;
    // Valid slots are 0 to 2, so -1 and 3 are the nearest misses on either side.
    for (int slot : {-1, 3, 100}) {
        SCOPED_TRACE(slot);
        RulesDefaults::OverrideStreakTimingForWindow(slot, 1.0f);
        EXPECT_EQ(RulesDefaults::defaultStreakWindows(), (StreakWindows{8.0f, 6.0f, 4.0f}));
    }
}

}  // namespace
