/*
 * Plays a fixed haptic pattern for each kind of feedback, subject to the vibrate option. The
 * public vibration calls name a pattern and pass it to VibrateIfEnabled, which tests
 * _hapticsEnabled; TriggerDefault alone goes straight to the haptics package.
 */
#include "services/HapticsManager.h"

#include "platform/haptics/HapticsPackage.h"
#include "services/ManagerInstance.h"

using platform::HapticPattern;

namespace {

using Registry = ManagerInstance<HapticsManager>;

}  // namespace

HapticsManager* HapticsManager::Instance() {
    return Registry::Get();
}

void HapticsManager::Awake() {
    Registry::Claim(*this, {"HapticsManager recreation attempt - Destroying new instance"});
}

void HapticsManager::Start() {
    InitializeHaptics();
    _hapticsManagerReady = true;
}

void HapticsManager::OnDestroy() {
    Registry::Release(*this);
}

// Called from Start, so an option set before then is overwritten with on.
void HapticsManager::InitializeHaptics() {
    _hapticsEnabled = true;
}

void HapticsManager::OnVibrateOptionChanged(bool enabled) {
    _hapticsEnabled = enabled;
}

void HapticsManager::DefaultVibrate() const {
    VibrateIfEnabled(HapticPattern::DefaultVibration);
}

void HapticsManager::SelectionVibration() const {
    VibrateIfEnabled(HapticPattern::Selection);
}

void HapticsManager::SuccessVibration() const {
    VibrateIfEnabled(HapticPattern::Success);
}

void HapticsManager::WarningVibration() const {
    VibrateIfEnabled(HapticPattern::Warning);
}

void HapticsManager::FailureVibration() const {
    VibrateIfEnabled(HapticPattern::Failure);
}

void HapticsManager::LightImpactVibration() const {
    VibrateIfEnabled(HapticPattern::LightImpact);
}

void HapticsManager::MediumImpactVibration() const {
    VibrateIfEnabled(HapticPattern::MediumImpact);
}

void HapticsManager::ImpactVibration() const {
    VibrateIfEnabled(HapticPattern::HeavyImpact);
}

// Skips the enabled test, so it triggers even with the option off.
void HapticsManager::TriggerDefault() const {
    platform::HapticsPackage::Trigger(HapticPattern::DefaultVibration);
}

// A call while haptics are off is dropped, not played later.
void HapticsManager::VibrateIfEnabled(HapticPattern pattern) const {
    if (_hapticsEnabled)
        platform::HapticsPackage::Trigger(pattern);
}
