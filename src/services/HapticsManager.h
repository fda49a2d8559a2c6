#pragma once

#include "platform/haptics/HapticPattern.h"
#include "services/Manager.h"

// Short vibrations for the table's moments, behind one switch that the settings screen
// controls. The switch is not stored: every launch starts with haptics on.
class HapticsManager : public Manager {
public:
    // The registered manager, or null (callers check).
    static HapticsManager* Instance();

    bool hapticsManagerReady() const { return _hapticsManagerReady; }
    bool HapticsEnabled() const { return _hapticsEnabled; }

    // Turns the switch on.
    void InitializeHaptics();
    void OnVibrateOptionChanged(bool enabled);

    // Each does nothing while the switch is off.
    void DefaultVibrate() const;
    void SelectionVibration() const;
    void SuccessVibration() const;
    void WarningVibration() const;
    void FailureVibration() const;
    void LightImpactVibration() const;
    void MediumImpactVibration() const;
    // The heavy impact.
    void ImpactVibration() const;

    // The device's default vibration, whatever the switch.
    void TriggerDefault() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void VibrateIfEnabled(platform::HapticPattern pattern) const;

    bool _hapticsManagerReady = false;
    bool _hapticsEnabled = true;
};
