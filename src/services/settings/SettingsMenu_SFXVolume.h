#pragma once

#include "services/SoundManager.h"
#include "services/settings/SettingsMenuVolume.h"

// The sound effects' volume slider (SoundManager's effects volume, clamped as it stores it).
class SettingsMenu_SFXVolume : public SettingsMenuVolume {
public:
    SettingsMenu_SFXVolume()
        : SettingsMenuVolume(&SoundManager::GetSFXVolume, &SoundManager::SetSFXVolume) {}
};
