#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class Slider;
}

// A volume slider of the settings screens: whenever it is shown it shows the stored
// volume, and every move of the slider stores the new volume at once. Showing never
// stores anything. SettingsMenu_MusicVolume and SettingsMenu_SFXVolume give the volume.
class SettingsMenuVolume : public platform::Component {
public:
    platform::Slider* slider() const { return _slider.Get(); }
    // The slider this shows the volume on and takes changes from.
    void SetSlider(platform::Slider& slider);

protected:
    using Getter = float (*)();
    using Setter = void (*)(float);

    SettingsMenuVolume(Getter get, Setter set) : _get(get), _set(set) {}

    void OnEnable() override;

private:
    void ShowStoredVolume();

    Getter _get;
    Setter _set;
    platform::ObjectRef<platform::Slider> _slider;
};
