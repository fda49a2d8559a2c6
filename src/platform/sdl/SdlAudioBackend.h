#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SynthSound.h"

struct Mix_Chunk;

namespace platform {

// Plays the audio package's requests through SDL_mixer, from clips synthesised when the
// device opens. A group plays the clip of the same name; a playlist its clips by name.
// - Effects use their own channels; each playlist controller owns one reserved channel.
// - Channel volume = voice volume × group volume × effects volume; playlists follow the
//   music volume and the mute flag.
// - Delays and group fades run on real time (Time::realtimeSinceStartup), so music and
//   fades carry on while the game is paused. Update() moves them on once a frame.
// One instance at a time (SDL_mixer is process-wide).
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kEffectChannels = 24;
    static constexpr int kMusicChannels = 2;
    static constexpr int kSampleRate = 44100;

    // Opens the audio device and renders the clips. Null, after one warning, when there
    // is no usable device (or one is open already): the game then plays silently.
    static std::unique_ptr<SdlAudioBackend> Open(const std::vector<SynthClip>& clips);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(std::string_view group, float volume, float delaySeconds) override;
    bool IsPlaying(VoiceId voice) const override;
    void FadeOut(VoiceId voice, float seconds) override;
    void SetGroupVolume(std::string_view group, float volume) override;
    void FadeGroupVolume(std::string_view group, float targetVolume, float seconds) override;
    void StopAll() override;
    void StartPlaylist(std::string_view controller, const Playlist& playlist) override;
    void StopPlaylist(std::string_view controller) override;
    void SetMusicVolume(float volume) override;
    void SetEffectsVolume(float volume) override;
    void SetMusicMuted(bool muted) override;

    // Starts voices whose delay has run out, moves group fades on and starts each
    // playlist's next clip when the last one ended.
    void Update();

    // The mixer channel sounding the voice; -1 while it waits for its delay or once it
    // has ended.
    int ChannelOf(VoiceId voice) const;
    // The channel of a controller that has played; -1 for one never started.
    int ControllerChannel(std::string_view controller) const;
    // The mixer's chunk of a clip; null for a name with no clip.
    const Mix_Chunk* Clip(std::string_view name) const;

private:
    struct SampleBuffer;
    struct Voice {
        std::string group;
        float volume = 1.0f;
        double startAt = 0.0;
        int channel = -1;
    };
    struct Group {
        float volume = 1.0f;
        float fadeFrom = 1.0f;
        float fadeTo = 1.0f;
        double fadeStart = 0.0;
        float fadeSeconds = 0.0f;
    };
    struct Controller {
        int channel = -1;
        std::vector<std::string> clips;
        std::size_t index = 0;
        bool playing = false;
    };

    SdlAudioBackend();
    void AddClip(const SynthClip& clip, int sampleRate);
    Mix_Chunk* FindChunk(std::string_view name) const;
    float GroupVolume(std::string_view group) const;
    // The voice's channel while it still sounds, else -1.
    int OwnedChannel(VoiceId voice, const Voice& state) const;
    // False when the mixer had no channel for it.
    bool StartVoice(VoiceId voice, Voice& state);
    void ApplyEffectVolumes();
    void ApplyMusicVolume(const Controller& controller) const;
    // Plays the controller's current clip, skipping clips with no sound; stops the
    // controller when none has one.
    void PlayControllerClip(std::string_view name, Controller& controller);
    void WarnOnce(const std::string& text);

    std::map<std::string, std::unique_ptr<SampleBuffer>, std::less<>> _clips;
    std::map<VoiceId, Voice> _voices;
    std::vector<VoiceId> _channelVoice;
    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, Controller, std::less<>> _controllers;
    std::vector<std::string> _warned;
    VoiceId _lastVoice = 0;
    float _effectsVolume = 1.0f;
    float _musicVolume = 1.0f;
    bool _musicMuted = false;
};

}  // namespace platform
