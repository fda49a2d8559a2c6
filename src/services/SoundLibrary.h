#pragma once

#include <vector>

#include "platform/audio/SynthSound.h"

// The game's own sounds, synthesised at start-up instead of loaded: one short, distinct
// clip per sound group of SoundNames (card flicks, chimes, thuds, flourishes) and one
// seamless looping tune per music playlist, named after the playlist as
// SoundNames::RegisterWithAudioPackage names each playlist's clip.
class SoundLibrary {
public:
    static std::vector<platform::SynthClip> Clips();
};
