#pragma once

#include "services/SoundManager.h"
#include "services/settings/SettingsMenuVolume.h"

// The music volume's slider (SoundManager's music volume, clamped as it stores it).
class SettingsMenu_MusicVolume : public SettingsMenuVolume {
public:
    SettingsMenu_MusicVolume()
        : SettingsMenuVolume(&SoundManager::GetMusicVolume, &SoundManager::SetMusicVolume) {}
};
