#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform {

// The voice AudioPackage::PlaySound started, or null when nothing played (an unknown
// group). Poll IsPlaying(), e.g. with Until, to wait for the end of the sound.
class SoundHandle {
public:
    SoundHandle() = default;

    explicit operator bool() const { return _voice != 0; }
    VoiceId voice() const { return _voice; }

    // False for a null handle.
    bool IsPlaying() const;
    // Fades the voice out over `seconds`; nothing for a null handle.
    void FadeOut(float seconds) const;

private:
    friend class AudioPackage;
    explicit SoundHandle(VoiceId voice) : _voice(voice) {}

    VoiceId _voice = 0;
};

}  // namespace platform
