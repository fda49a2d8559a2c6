#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class Toggle;
}

// The vibration switch of the settings screens: whenever it is shown it shows whether
// haptics are on (HapticsManager), and a flip turns them on or off at once. The switch
// is not stored, so every launch shows it on.
class SettingsMenu_Vibration : public platform::Component {
public:
    platform::Toggle* vibrateToggle() const { return _vibrateToggle.Get(); }
    void SetToggle(platform::Toggle& toggle);

protected:
    void OnEnable() override;

private:
    void ShowHaptics();

    platform::ObjectRef<platform::Toggle> _vibrateToggle;
};
