/*
 * Owns the SDL audio and haptics backends in one function-local static and hands the packages raw
 * pointers to them. Installing also hooks the audio update to the application's frames. Shutting
 * down takes its own backends out of the packages first and destroys them afterwards, since the
 * packages do not own them.
 */
#include "platform/sdl/InstallSdlAudioAndHaptics.h"

#include <memory>

#include "platform/audio/AudioPackage.h"
#include "platform/core/Application.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlHapticsBackend.h"

namespace platform {

namespace {

struct Installed {
    std::unique_ptr<SdlAudioBackend> audio;
    std::unique_ptr<SdlHapticsBackend> haptics;
};

Installed& Backends() {
    static Installed installed;
    return installed;
}

}  // namespace

bool InstallSdlAudioAndHaptics(Application& app, const std::vector<SynthClip>& clips) {
    Installed& installed = Backends();
    // Haptics marks the installed state because audio may have failed to open. After such a
    // failure a second call answers false without trying the device again.
    if (installed.haptics != nullptr)
        return installed.audio != nullptr;

    installed.haptics = std::make_unique<SdlHapticsBackend>();
    HapticsPackage::SetBackend(installed.haptics.get());

    installed.audio = SdlAudioBackend::Open(clips);
    if (installed.audio == nullptr)
        return false;
    AudioPackage::SetBackend(installed.audio.get());
    // Looked up each frame: the backend may be shut down before the application ends.
    app.AddFrameHook(FramePhase::Tweens, [] {
        if (SdlAudioBackend* audio = Backends().audio.get())
            audio->Update();
    });
    return true;
}

void ShutdownSdlAudioAndHaptics() {
    Installed& installed = Backends();
    // Someone else's backend (a test's scope) stays where it is.
    if (installed.audio != nullptr && &AudioPackage::Backend() == installed.audio.get())
        AudioPackage::SetBackend(nullptr);
    if (installed.haptics != nullptr && &HapticsPackage::Backend() == installed.haptics.get())
        HapticsPackage::SetBackend(nullptr);
    installed.audio.reset();
    installed.haptics.reset();
}

}  // namespace platform
