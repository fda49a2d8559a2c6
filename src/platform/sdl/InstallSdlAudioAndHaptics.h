#pragma once

#include <vector>

#include "platform/audio/SynthSound.h"

namespace platform {

class Application;

// Makes SDL_mixer the audio package's backend, playing `clips` (rendered now), and SDL
// the haptics package's backend. Without a usable audio device the audio package keeps
// its silent backend after one warning, and this answers false; haptics are installed
// either way (they do nothing without a device). Audio moves on in a frame hook of
// `app`. Calling it again while installed changes nothing and answers as before.
bool InstallSdlAudioAndHaptics(Application& app, const std::vector<SynthClip>& clips);

// Puts the packages' built-in backends back and closes the devices. Call before the
// application ends; harmless when nothing is installed.
void ShutdownSdlAudioAndHaptics();

}  // namespace platform
