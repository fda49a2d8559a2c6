/*
 * Checks which haptic pattern each vibration method sends, and when the on/off switch holds it
 * back. A recording backend takes the place of the device, so the tests read the list of triggered
 * patterns. The switch belongs to the living manager and is not remembered: a new manager, or a
 * call to InitializeHaptics, starts with it on. At most one manager is registered, and a second
 * one gives way to the first.
 */
#include "services/HapticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "support/SceneTest.h"

using platform::HapticPattern;
using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;
using Patterns = std::vector<HapticPattern>;

namespace {

// Pairs a method, held as a member pointer so that one loop can call them all, with the single
// pattern it must send.
struct Operation {
    const char* name;
    void (HapticsManager::*vibrate)() const;
    HapticPattern pattern;
};

// TriggerDefault is left out on purpose of the shared checks, since it ignores the switch. A new
// pattern method is covered only once it has a row here.
const Operation kPatternOperations[] = {
    {"DefaultVibrate", &HapticsManager::DefaultVibrate, HapticPattern::DefaultVibration},
    {"SelectionVibration", &HapticsManager::SelectionVibration, HapticPattern::Selection},
    {"SuccessVibration", &HapticsManager::SuccessVibration, HapticPattern::Success},
    {"WarningVibration", &HapticsManager::WarningVibration, HapticPattern::Warning},
    {"FailureVibration", &HapticsManager::FailureVibration, HapticPattern::Failure},
    {"LightImpactVibration", &HapticsManager::LightImpactVibration, HapticPattern::LightImpact},
    {"MediumImpactVibration", &HapticsManager::MediumImpactVibration, HapticPattern::MediumImpact},
    {"ImpactVibration", &HapticsManager::ImpactVibration, HapticPattern::HeavyImpact},
};

class HapticsManagerTest : public testsupport::SceneTest {
protected:
    // The frame lets the manager finish starting before a test uses it. When a manager already
    // exists the new one destroys itself, so the reference returned then must not be used.
    HapticsManager& StartedManager() {
        auto& manager = scene.CreateGameObject("Haptics").AddComponent<HapticsManager>();
        app.Tick(0.1f);
        return manager;
    }

    // Declared before the scope that refers to it, so it is built first and destroyed last.
    platform::NullHapticsBackend backend;
    platform::HapticsPackage::BackendScope scope{backend};
    LogCapture capture;
};

TEST_F(HapticsManagerTest, EachOperationGivesItsOwnPattern) {
    const HapticsManager& manager = StartedManager();
    ASSERT_TRUE(manager.hapticsManagerReady());
    ASSERT_TRUE(manager.HapticsEnabled());
    for (const Operation& operation : kPatternOperations) {
        SCOPED_TRACE(operation.name);
        // Cleared on each turn, so the comparison also fails if a method sends its pattern twice.
        backend.Clear();
        (manager.*operation.vibrate)();
        EXPECT_EQ(backend.Triggered(), Patterns{operation.pattern});
    }
}

// The switch silences the methods in the table, but TriggerDefault gets through it.
// InitializeHaptics then turns it on again, which Success proves.
TEST_F(HapticsManagerTest, SwitchedOffNoPatternVibratesButTriggerDefaultStillDoes) {
    HapticsManager& manager = StartedManager();
    manager.OnVibrateOptionChanged(false);
    EXPECT_FALSE(manager.HapticsEnabled());
    for (const Operation& operation : kPatternOperations)
        (manager.*operation.vibrate)();
    EXPECT_TRUE(backend.Triggered().empty());

    manager.TriggerDefault();
    EXPECT_EQ(backend.Triggered(), Patterns{HapticPattern::DefaultVibration});

    backend.Clear();
    manager.InitializeHaptics();
    manager.SuccessVibration();
    EXPECT_EQ(backend.Triggered(), Patterns{HapticPattern::Success});
}

TEST_F(HapticsManagerTest, EveryLaunchStartsWithTheSwitchOn) {
    HapticsManager& before = StartedManager();
    before.OnVibrateOptionChanged(false);
    platform::Destroy(before.gameObject());
    // Destruction completes during the frame, and only then is the instance null. The reference to
    // the old manager is dead from here on.
    app.Tick(0.1f);
    EXPECT_EQ(HapticsManager::Instance(), nullptr);

    const HapticsManager& after = StartedManager();
    EXPECT_EQ(HapticsManager::Instance(), &after);
    EXPECT_TRUE(after.HapticsEnabled());
}

// Two warnings are expected, the manager's own and the shared one about the extra instance. The
// first manager stays registered throughout.
TEST_F(HapticsManagerTest, SecondManagerWarnsAndDestroysItself) {
    HapticsManager& first = StartedManager();
    StartedManager();
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"HapticsManager recreation attempt - Destroying new instance",
                     "destroying extra instance of HapticsManager"}));
    EXPECT_EQ(HapticsManager::Instance(), &first);
}

}  // namespace
