/*
 * Forwards a handle's voice id to whichever backend is current at the call, skipping the null id
 * 0.
 */
#include "platform/audio/SoundHandle.h"

#include "platform/audio/AudioPackage.h"

namespace platform {

bool SoundHandle::IsPlaying() const {
    return _voice != 0 && AudioPackage::Backend().IsPlaying(_voice);
}

void SoundHandle::FadeOut(float seconds) const {
    if (_voice != 0)
        AudioPackage::Backend().FadeOut(_voice, seconds);
}

}  // namespace platform
