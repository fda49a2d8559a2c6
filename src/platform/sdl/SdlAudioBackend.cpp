/*
 * Turns sound requests into SDL_mixer channel calls. Open starts the device and renders the clips
 * into chunks held by name; Play records a voice, and StartVoice gives it a channel at once or,
 * after a delay, from Update. _voices and _channelVoice together tell whether a voice still holds
 * its channel, and OwnedChannel is the test that volume changes, fades and clean-up share. Update
 * has to run regularly: without it delayed voices stay silent, group fades stand still and a
 * playlist of several clips stops after one.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/audio/Playlist.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

// The mixer tag of the effect channels, so a new voice never lands on a music channel.
constexpr int kEffectsTag = 1;
constexpr int kOutputChannels = 2;
// Sample frames mixed at a time: 1024 at 44100 Hz is about 23 ms, which is also roughly how late a
// new sound can start.
constexpr int kChunkSize = 1024;

// The process-wide flag behind the one-instance rule. Open sets it only once the device is open,
// so a failed attempt can be repeated; the destructor clears it.
bool& DeviceOpen() {
    static bool open = false;
    return open;
}

double Now() {
    return Time::realtimeSinceStartup();
}

// Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The clamp also keeps negative values
// away from Mix_Volume, which takes -1 as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void WarnSilent(const std::string& why) {
    Log::Warning("SdlAudio :: " + why + "; the game plays without sound");
}

}  // namespace

// Interleaved 16-bit stereo in the device's format; the chunk only points at it.
struct SdlAudioBackend::SampleBuffer {
    // Must not grow or be freed while the chunk is in use, since the chunk holds a raw pointer
    // into it.
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const std::vector<SynthClip>& clips) {
    if (DeviceOpen()) {
        WarnSilent("audio is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnSilent(std::string("no audio driver (") + SDL_GetError() + ")");
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so clips can be handed to
    // the mixer raw.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkSize, nullptr, 0) !=
        0) {
        WarnSilent(std::string("could not open the audio device (") + Mix_GetError() + ")");
        // Balances the SDL_InitSubSystem above; the destructor, which does this otherwise, does
        // not run when no backend was made.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceOpen() = true;
    // The constructor is private, so make_unique cannot reach it. It needs the device open, as it
    // sets up the mixer's channels.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    for (const SynthClip& clip : clips)
        backend->AddClip(clip, kSampleRate);
    return backend;
}

// Splits the 26 channels: 0 and 1 are reserved for playlists, 2 to 25 carry the effects tag.
// _channelVoice has one entry per channel, where 0 means no voice yet, as voice ids start at 1.
SdlAudioBackend::SdlAudioBackend() {
    const int channels = kMusicChannels + kEffectChannels;
    Mix_AllocateChannels(channels);
    Mix_ReserveChannels(kMusicChannels);
    Mix_GroupChannels(kMusicChannels, channels - 1, kEffectsTag);
    _channelVoice.assign(static_cast<std::size_t>(channels), 0);
}

// Playback stops before the chunks are freed, and the chunks go while the mixer is still open. The
// sample vectors outlive all this, because _clips is destroyed after this body.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, buffer] : _clips)
        Mix_FreeChunk(buffer->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    DeviceOpen() = false;
}

void SdlAudioBackend::AddClip(const SynthClip& clip, int sampleRate) {
    const std::vector<float> mono = Synth::Render(clip.sound, sampleRate);
    if (mono.empty())
        return;
    auto buffer = std::make_unique<SampleBuffer>();
    buffer->samples.reserve(mono.size() * kOutputChannels);
    for (const float sample : mono) {
        // Full scale maps to 32767 and 0.5 to 16384. Each mono value is then written twice, once
        // for the left and once for the right.
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
        buffer->samples.insert(buffer->samples.end(), kOutputChannels, value);
    }
    // QuickLoad copies nothing, so the vector is filled completely first. Moving the unique_ptr
    // into the map later leaves the samples where they are.
    buffer->chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer->samples.data()),
                          static_cast<Uint32>(buffer->samples.size() * sizeof(std::int16_t)));
    if (buffer->chunk == nullptr)
        return;
    if (auto found = _clips.find(clip.name); found != _clips.end()) {
        // A later clip of the same name replaces the earlier one. The old chunk is freed before
        // the assignment destroys the samples it points at.
        Mix_FreeChunk(found->second->chunk);
        found->second = std::move(buffer);
    } else {
        _clips.emplace(clip.name, std::move(buffer));
    }
}

Mix_Chunk* SdlAudioBackend::FindChunk(std::string_view name) const {
    const auto found = _clips.find(name);
    return found != _clips.end() ? found->second->chunk : nullptr;
}

const Mix_Chunk* SdlAudioBackend::Clip(std::string_view name) const {
    return FindChunk(name);
}

VoiceId SdlAudioBackend::Play(std::string_view group, float volume, float delaySeconds) {
    // Taken before the clip lookup, so even a request with no clip gets an id of its own, for
    // which IsPlaying returns false.
    const VoiceId voice = ++_lastVoice;
    if (FindChunk(group) == nullptr) {
        WarnOnce("SdlAudio :: no clip for the sound group '" + std::string(group) + "'");
        return voice;
    }
    Voice& state = _voices[voice];
    state.group = group;
    state.volume = volume;
    // A negative delay counts as none. A voice with a delay keeps channel -1 until Update finds
    // startAt reached; one without is started here and forgotten again if that fails.
    state.startAt = Now() + std::max(delaySeconds, 0.0f);
    if (delaySeconds <= 0.0f && !StartVoice(voice, state))
        _voices.erase(voice);
    return voice;
}

bool SdlAudioBackend::StartVoice(VoiceId voice, Voice& state) {
    // Considers only channels with the effects tag and gives -1 when none is free. The loop below
    // then takes the channel of the lowest id that still sounds; the voice being started has no
    // channel yet, so it cannot pick itself.
    int channel = Mix_GroupAvailable(kEffectsTag);
    // Every channel busy: the newest sound matters more than the oldest, the one with the
    // lowest id (the mixer's own clock cannot order voices started in one millisecond).
    for (auto entry = _voices.begin(); channel < 0 && entry != _voices.end(); ++entry)
        channel = OwnedChannel(entry->first, entry->second);
    if (channel < 0)
        return false;
    Mix_Volume(channel, MixerVolume(state.volume * GroupVolume(state.group) * _effectsVolume));
    if (Mix_PlayChannel(channel, FindChunk(state.group), 0) < 0)
        return false;
    state.channel = channel;
    // Recording the new owner is what ends a displaced voice: its own entry still names this
    // channel, but OwnedChannel no longer agrees and Update removes it.
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    return true;
}

// A stored channel number alone proves nothing, as the channel may have ended or passed to another
// voice. Both the owner entry and the mixer's playing state must agree.
int SdlAudioBackend::OwnedChannel(VoiceId voice, const Voice& state) const {
    if (state.channel < 0 || _channelVoice[static_cast<std::size_t>(state.channel)] != voice)
        return -1;
    return Mix_Playing(state.channel) != 0 ? state.channel : -1;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto found = _voices.find(voice);
    return found != _voices.end() ? OwnedChannel(voice, found->second) : -1;
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return false;
    // Still waiting for its delay.
    if (found->second.channel < 0)
        return true;
    return OwnedChannel(voice, found->second) >= 0;
}

void SdlAudioBackend::FadeOut(VoiceId voice, float seconds) {
    const auto found = _voices.find(voice);
    if (found == _voices.end())
        return;
    const int channel = OwnedChannel(voice, found->second);
    // Rounded to whole milliseconds: 0.0004 s becomes 0 and stops the voice at once. A voice still
    // waiting for its delay is simply erased, so it never sounds.
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000.0f));
    if (channel >= 0 && milliseconds > 0) {
        // A fading voice keeps its channel until the mixer halts it.
        Mix_FadeOutChannel(channel, milliseconds);
        return;
    }
    if (channel >= 0)
        Mix_HaltChannel(channel);
    _voices.erase(found);
}

float SdlAudioBackend::GroupVolume(std::string_view group) const {
    const auto found = _groups.find(group);
    return found != _groups.end() ? found->second.volume : 1.0f;
}

void SdlAudioBackend::SetGroupVolume(std::string_view group, float volume) {
    auto found = _groups.find(group);
    if (found == _groups.end())
        found = _groups.emplace(std::string(group), Group{}).first;
    // The last field, fadeSeconds, is 0, which marks the group as not fading; a fade under way is
    // therefore cancelled.
    found->second = Group{volume, volume, volume, Now(), 0.0f};
    ApplyEffectVolumes();
}

void SdlAudioBackend::FadeGroupVolume(std::string_view group, float targetVolume, float seconds) {
    if (seconds <= 0.0f) {
        SetGroupVolume(group, targetVolume);
        return;
    }
    // A group not seen before is created at volume 1. A fade begun during another starts from the
    // volume reached so far, which avoids a jump.
    Group& state = _groups[std::string(group)];
    state.fadeFrom = state.volume;
    state.fadeTo = targetVolume;
    state.fadeStart = Now();
    state.fadeSeconds = seconds;
}

// Recomputes the volume of sounding voices after a group or effects change. Waiting voices are
// skipped, since StartVoice works out theirs when they start.
void SdlAudioBackend::ApplyEffectVolumes() {
    for (const auto& [voice, state] : _voices) {
        const int channel = OwnedChannel(voice, state);
        // The mixer drives the volume of a channel fading out.
        if (channel < 0 || Mix_FadingChannel(channel) == MIX_FADING_OUT)
            continue;
        Mix_Volume(channel, MixerVolume(state.volume * GroupVolume(state.group) * _effectsVolume));
    }
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    _voices.clear();
    // Clearing the flag keeps Update from taking the silence for a finished clip and starting the
    // next one. The controllers keep their channels.
    for (auto& [name, controller] : _controllers)
        controller.playing = false;
}

void SdlAudioBackend::StartPlaylist(std::string_view controllerName, const Playlist& playlist) {
    auto found = _controllers.find(controllerName);
    if (found == _controllers.end()) {
        // Controllers are never erased, so the map's size is the next free music channel: the
        // first name gets 0, the second 1, and a third is refused with a warning.
        const auto used = static_cast<int>(_controllers.size());
        if (used >= kMusicChannels) {
            WarnOnce("SdlAudio :: no music channel left for '" + std::string(controllerName) + "'");
            return;
        }
        found = _controllers.emplace(std::string(controllerName), Controller{}).first;
        found->second.channel = used;
    }
    Controller& controller = found->second;
    controller.clips = playlist.clips;
    controller.index = 0;
    PlayControllerClip(found->first, controller);
}

// Tries each clip at most once, starting at the current index and wrapping round: with three clips
// and index 2 silent, 0 is tried next. An empty list skips the loop and ends in the halt and
// warning.
void SdlAudioBackend::PlayControllerClip(std::string_view name, Controller& controller) {
    controller.playing = false;
    const std::size_t count = controller.clips.size();
    for (std::size_t tried = 0; tried < count; ++tried) {
        Mix_Chunk* chunk = FindChunk(controller.clips[controller.index]);
        if (chunk != nullptr) {
            // Set before playing, so the clip does not begin at a volume left on the channel.
            ApplyMusicVolume(controller);
            // A one-clip playlist loops in the mixer, without a gap between rounds.
            const int loops = count == 1 ? -1 : 0;
            controller.playing = Mix_PlayChannel(controller.channel, chunk, loops) >= 0;
            return;
        }
        controller.index = (controller.index + 1) % count;
    }
    Mix_HaltChannel(controller.channel);
    WarnOnce("SdlAudio :: nothing to play for '" + std::string(name) + "'");
}

void SdlAudioBackend::StopPlaylist(std::string_view controllerName) {
    const auto found = _controllers.find(controllerName);
    if (found == _controllers.end())
        return;
    Mix_HaltChannel(found->second.channel);
    found->second.playing = false;
}

int SdlAudioBackend::ControllerChannel(std::string_view controller) const {
    const auto found = _controllers.find(controller);
    return found != _controllers.end() ? found->second.channel : -1;
}

void SdlAudioBackend::ApplyMusicVolume(const Controller& controller) const {
    // Muting only turns the channel down, so the music runs on and unmuting brings back
    // _musicVolume, including changes made meanwhile.
    Mix_Volume(controller.channel, _musicMuted ? 0 : MixerVolume(_musicVolume));
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    _musicVolume = volume;
    for (const auto& [name, controller] : _controllers)
        ApplyMusicVolume(controller);
}

void SdlAudioBackend::SetEffectsVolume(float volume) {
    _effectsVolume = volume;
    ApplyEffectVolumes();
}

void SdlAudioBackend::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    for (const auto& [name, controller] : _controllers)
        ApplyMusicVolume(controller);
}

void SdlAudioBackend::Update() {
    const double now = Now();
    // Drops voices that ended or lost their channel. Waiting voices have channel -1 and are kept.
    std::erase_if(_voices, [this](const auto& entry) {
        return entry.second.channel >= 0 && OwnedChannel(entry.first, entry.second) < 0;
    });
    for (auto entry = _voices.begin(); entry != _voices.end();) {
        Voice& state = entry->second;
        const bool due = state.channel < 0 && state.startAt <= now;
        // StartVoice may take over another voice's channel but never erases from _voices, so the
        // iterator stays valid.
        entry = due && !StartVoice(entry->first, state) ? _voices.erase(entry) : std::next(entry);
    }

    bool fading = false;
    for (auto& [name, group] : _groups) {
        if (group.fadeSeconds <= 0.0f)
            continue;
        const auto progress = static_cast<float>((now - group.fadeStart) / group.fadeSeconds);
        if (progress >= 1.0f) {
            group.volume = group.fadeTo;
            group.fadeSeconds = 0.0f;
        } else {
            // Linear in time: a fade from 1.0 to 0.2 over 2 s is at progress 0.25 after 0.5 s,
            // giving 0.8.
            group.volume = group.fadeFrom + (group.fadeTo - group.fadeFrom) * progress;
        }
        // Also set on the step that finishes a fade, so the final volume reaches the mixer.
        fading = true;
    }
    if (fading)
        ApplyEffectVolumes();

    for (auto& [name, controller] : _controllers) {
        if (!controller.playing || Mix_Playing(controller.channel) != 0)
            continue;
        // A playing controller has at least one clip, so the remainder never divides by zero.
        controller.index = (controller.index + 1) % controller.clips.size();
        PlayControllerClip(name, controller);
    }
}

// Remembers each text it has logged, so a condition met again and again fills one line of the log.
void SdlAudioBackend::WarnOnce(const std::string& text) {
    if (std::find(_warned.begin(), _warned.end(), text) != _warned.end())
        return;
    _warned.push_back(text);
    Log::Warning(text);
}

}  // namespace platform
