/*
 * Keeps a toggle and the haptics manager in step: a flip goes to the manager, and the manager's
 * state is written to the toggle when the component is enabled.
 */
#include "services/settings/SettingsMenu_Vibration.h"

#include "platform/ui/Toggle.h"
#include "services/HapticsManager.h"

void SettingsMenu_Vibration::SetToggle(platform::Toggle& toggle) {
    _vibrateToggle = &toggle;
    toggle.onValueChanged.AddListener([](bool isOn) {
        if (HapticsManager* haptics = HapticsManager::Instance())
            haptics->OnVibrateOptionChanged(isOn);
    });
    // OnEnable may have run before the toggle was handed over, so an already active menu shows the
    // state here.
    if (isActiveAndEnabled())
        ShowHaptics();
}

void SettingsMenu_Vibration::OnEnable() {
    ShowHaptics();
}

void SettingsMenu_Vibration::ShowHaptics() {
    platform::Toggle* toggle = _vibrateToggle.Get();
    const HapticsManager* haptics = HapticsManager::Instance();
    if (toggle != nullptr && haptics != nullptr)
        toggle->SetIsOnWithoutNotify(haptics->HapticsEnabled());
}
