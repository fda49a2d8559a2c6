#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// One request a backend received.
struct AudioRequest {
    enum class Kind {
        Play = 0,
        FadeOut = 1,
        SetGroupVolume = 2,
        FadeGroupVolume = 3,
        StopAll = 4,
        StartPlaylist = 5,
        StopPlaylist = 6,
        SetMusicVolume = 7,
        SetEffectsVolume = 8,
        SetMusicMuted = 9,
    };

    Kind kind = Kind::Play;
    // The group (plays, group volumes) or the controller (playlists).
    std::string name;
    // StartPlaylist only.
    std::string playlist;
    // The volume asked for; 1 or 0 for the mute flag.
    float volume = 0.0f;
    // A play's delay or a fade's length.
    float seconds = 0.0f;
    // Play and FadeOut.
    VoiceId voice = 0;

    // One line naming the request, e.g. "Play 'Deal End' volume 0.5 delay 0.3", for
    // exact assertions and readable failures.
    std::string Describe() const;
};

// The silent backend: records every request so tests can assert which sounds were asked
// for. A voice sounds for its group's clip length of game time (Time::time()) after its
// delay: 0 s unless a test sets a length, so "play and wait" ends within the frame.
// A fade-out ends the voice once the fade has run.
class NullAudioBackend : public AudioBackend {
public:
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

    // Game seconds a voice of the group sounds; 0 for groups never set.
    void SetClipLength(std::string_view group, float seconds);

    const std::vector<AudioRequest>& Requests() const { return _requests; }
    std::vector<AudioRequest> Requests(AudioRequest::Kind kind) const;
    // Every request's Describe(), in order.
    std::vector<std::string> Describe() const;
    // The groups of every Play, in order.
    std::vector<std::string> PlayedGroups() const;
    // Forgets the requests (voices keep sounding).
    void ClearRequests() { _requests.clear(); }

private:
    struct Voice {
        float start = 0.0f;
        float end = 0.0f;
    };

    // The new request, to fill in.
    AudioRequest& Record(AudioRequest::Kind kind, std::string_view name = {});

    std::vector<AudioRequest> _requests;
    std::map<std::string, float, std::less<>> _clipLengths;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastVoice = 0;
};

}  // namespace platform
