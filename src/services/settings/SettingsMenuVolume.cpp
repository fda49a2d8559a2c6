/*
 * Links a slider to a volume through the two function pointers given to the constructor: _set
 * takes each change, and _get fills the slider when it is shown.
 */
#include "services/settings/SettingsMenuVolume.h"

#include "platform/ui/Slider.h"

void SettingsMenuVolume::SetSlider(platform::Slider& slider) {
    _slider = &slider;
    slider.onValueChanged.AddListener([this](float volume) { _set(volume); });
    // When OnEnable has already run, the new slider would otherwise not show the stored volume
    // until the next enabling.
    if (isActiveAndEnabled())
        ShowStoredVolume();
}

void SettingsMenuVolume::OnEnable() {
    ShowStoredVolume();
}

void SettingsMenuVolume::ShowStoredVolume() {
    // Without notifying: a shown value must not be stored back.
    if (platform::Slider* shown = _slider.Get())
        shown->SetValueWithoutNotify(_get());
}
