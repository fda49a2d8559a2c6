/*
 * Checks how triggered patterns reach the current backend, which is shared static state of
 * HapticsPackage. A BackendScope installs a backend and brings the previous one back when it ends,
 * while the null backend records what it receives.
 */
#include "platform/haptics/HapticsPackage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/haptics/NullHapticsBackend.h"

using platform::HapticPattern;
using platform::HapticsPackage;
using platform::NullHapticsBackend;
using Patterns = std::vector<HapticPattern>;

namespace {

TEST(HapticsPackage, PatternsGoToTheInnermostScopeAndThePreviousComesBack) {
    NullHapticsBackend outer;
    HapticsPackage::BackendScope outerScope(outer);
    {
        // Declared before its scope, so the scope ends first and the outer backend is back before
        // this one is destroyed.
        NullHapticsBackend inner;
        HapticsPackage::BackendScope innerScope(inner);
        HapticsPackage::Trigger(HapticPattern::Success);
        EXPECT_EQ(inner.Triggered(), Patterns{HapticPattern::Success});
    }
    HapticsPackage::Trigger(HapticPattern::HeavyImpact);
    HapticsPackage::Trigger(HapticPattern::DefaultVibration);
    // The exact list also shows that Success, sent to the inner backend, did not arrive here.
    EXPECT_EQ(outer.Triggered(),
              (Patterns{HapticPattern::HeavyImpact, HapticPattern::DefaultVibration}));
}

TEST(HapticsPackage, WithoutABackendTriggeringIsHarmless) {
    HapticsPackage::SetBackend(nullptr);
    HapticsPackage::Trigger(HapticPattern::Failure);
    NullHapticsBackend later;
    HapticsPackage::BackendScope scope(later);
    EXPECT_TRUE(later.Triggered().empty()) << "nothing is replayed to a later backend";
}

TEST(HapticPattern, EveryPatternHasItsOwnName) {
    std::set<std::string> names;
    // Relies on the values running from 0 without gaps, with HeavyImpact as the last.
    for (int value = 0; value <= static_cast<int>(HapticPattern::HeavyImpact); ++value)
        names.insert(platform::HapticPatternName(static_cast<HapticPattern>(value)));
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(names.count("Unknown"), 0u);
}

}  // namespace
