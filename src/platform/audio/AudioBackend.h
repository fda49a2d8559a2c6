#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct Playlist;

// Names one voice started by AudioBackend::Play; 0 names none.
using VoiceId = std::uint64_t;

// What actually makes the sound. AudioPackage checks names and keeps the playlist
// controllers' state; a backend only carries out requests for names the package knows.
// NullAudioBackend records the requests; the SDL_mixer backend plays them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts one voice of the group, `delaySeconds` from now; returns its id (never 0).
    virtual VoiceId Play(std::string_view group, float volume, float delaySeconds) = 0;
    // Still waiting for its delay or sounding; false once it has ended or faded out.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The voice fades to silence over `seconds` and then ends.
    virtual void FadeOut(VoiceId voice, float seconds) = 0;

    // Scales every voice of the group, playing or to come.
    virtual void SetGroupVolume(std::string_view group, float volume) = 0;
    virtual void FadeGroupVolume(std::string_view group, float targetVolume, float seconds) = 0;

    // Ends every voice and every playlist at once.
    virtual void StopAll() = 0;

    // The controller plays the playlist's clips in order, looping, replacing what it played.
    virtual void StartPlaylist(std::string_view controller, const Playlist& playlist) = 0;
    virtual void StopPlaylist(std::string_view controller) = 0;

    // The persistent volumes, in [0, 1]: music scales the playlists, effects every group.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    virtual void SetMusicMuted(bool muted) = 0;
};

}  // namespace platform
