/*
 * Records backend requests as AudioRequest entries and simulates voices as end times on the game
 * clock. Each request method goes through Record, which appends an entry for the method to fill
 * in. Only Play, FadeOut and StopAll also touch the voices, and IsPlaying compares a voice's end
 * with the current time without recording anything. Tests set clip lengths before playing, then
 * read the log back as requests, text lines or group names.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "platform/audio/Playlist.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

std::string NumberText(float number) {
    std::array<char, 32> buffer;
    // std::to_chars writes the shortest text that reads back as the same float, so 0.5f gives
    // "0.5" and 1.0f gives "1". It adds no terminator, hence the explicit end pointer.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

}  // namespace

std::string AudioRequest::Describe() const {
    switch (kind) {
        case Kind::Play:
            return "Play " + Quoted(name) + " volume " + NumberText(volume) + " delay " +
                   NumberText(seconds);
        case Kind::FadeOut:
            return "FadeOut voice " + std::to_string(voice) + " over " + NumberText(seconds);
        case Kind::SetGroupVolume:
            return "SetGroupVolume " + Quoted(name) + " " + NumberText(volume);
        case Kind::FadeGroupVolume:
            return "FadeGroupVolume " + Quoted(name) + " to " + NumberText(volume) + " over " +
                   NumberText(seconds);
        case Kind::StopAll:
            return "StopAll";
        case Kind::StartPlaylist:
            return "StartPlaylist " + Quoted(name) + " " + Quoted(playlist);
        case Kind::StopPlaylist:
            return "StopPlaylist " + Quoted(name);
        case Kind::SetMusicVolume:
            return "SetMusicVolume " + NumberText(volume);
        case Kind::SetEffectsVolume:
            return "SetEffectsVolume " + NumberText(volume);
        case Kind::SetMusicMuted:
            return std::string("SetMusicMuted ") + (volume != 0.0f ? "true" : "false");
    }
    // Reached only when `kind` holds a value outside the enumerators.
    return "?";
}

VoiceId NullAudioBackend::Play(std::string_view group, float volume, float delaySeconds) {
    const float now = Time::time();
    // Ended voices are forgotten: an unknown id reads as not playing.
    std::erase_if(_voices, [now](const auto& entry) { return entry.second.end <= now; });
    const auto length = _clipLengths.find(group);
    const float clip = length != _clipLengths.end() ? length->second : 0.0f;
    const VoiceId voice = ++_lastVoice;
    // The length is fixed here, so a later SetClipLength changes only later plays. At time 10, a
    // 0.5 s delay and a 2 s clip give an end of 12.5; with neither, the voice has ended at once.
    _voices[voice] = Voice{now, now + delaySeconds + clip};
    AudioRequest& request = Record(AudioRequest::Kind::Play, group);
    request.volume = volume;
    request.seconds = delaySeconds;
    request.voice = voice;
    return voice;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const auto found = _voices.find(voice);
    // The strict comparison matches the clean-up in Play: a voice whose end equals the current
    // time has ended.
    return found != _voices.end() && Time::time() < found->second.end;
}

void NullAudioBackend::FadeOut(VoiceId voice, float seconds) {
    AudioRequest& request = Record(AudioRequest::Kind::FadeOut);
    request.seconds = seconds;
    request.voice = voice;
    // The request is logged even for an unknown or ended voice. Taking the minimum keeps a fade
    // from prolonging a voice: at time 10, one ending at 12 ends at 10.5 after a 0.5 s fade, but
    // still at 12 after a 5 s one.
    if (const auto found = _voices.find(voice); found != _voices.end())
        found->second.end = std::min(found->second.end, Time::time() + seconds);
}

void NullAudioBackend::SetGroupVolume(std::string_view group, float volume) {
    Record(AudioRequest::Kind::SetGroupVolume, group).volume = volume;
}

void NullAudioBackend::FadeGroupVolume(std::string_view group, float targetVolume, float seconds) {
    AudioRequest& request = Record(AudioRequest::Kind::FadeGroupVolume, group);
    request.volume = targetVolume;
    request.seconds = seconds;
}

void NullAudioBackend::StopAll() {
    Record(AudioRequest::Kind::StopAll);
    // The id counter is not reset, so a handle from before cannot match a later voice.
    _voices.clear();
}

void NullAudioBackend::StartPlaylist(std::string_view controller, const Playlist& playlist) {
    Record(AudioRequest::Kind::StartPlaylist, controller).playlist = playlist.name;
}

void NullAudioBackend::StopPlaylist(std::string_view controller) {
    Record(AudioRequest::Kind::StopPlaylist, controller);
}

void NullAudioBackend::SetMusicVolume(float volume) {
    Record(AudioRequest::Kind::SetMusicVolume).volume = volume;
}

void NullAudioBackend::SetEffectsVolume(float volume) {
    Record(AudioRequest::Kind::SetEffectsVolume).volume = volume;
}

void NullAudioBackend::SetMusicMuted(bool muted) {
    Record(AudioRequest::Kind::SetMusicMuted).volume = muted ? 1.0f : 0.0f;
}

void NullAudioBackend::SetClipLength(std::string_view group, float seconds) {
    _clipLengths.insert_or_assign(std::string(group), seconds);
}

// Returns copies in the order received, which stay valid after ClearRequests.
std::vector<AudioRequest> NullAudioBackend::Requests(AudioRequest::Kind kind) const {
    std::vector<AudioRequest> matching;
    std::copy_if(_requests.begin(), _requests.end(), std::back_inserter(matching),
                 [kind](const AudioRequest& request) { return request.kind == kind; });
    return matching;
}

std::vector<std::string> NullAudioBackend::Describe() const {
    std::vector<std::string> lines;
    for (const AudioRequest& request : _requests)
        lines.push_back(request.Describe());
    return lines;
}

std::vector<std::string> NullAudioBackend::PlayedGroups() const {
    std::vector<std::string> groups;
    for (const AudioRequest& request : Requests(AudioRequest::Kind::Play))
        groups.push_back(request.name);
    return groups;
}

// The reference is good only until the next Record, since growing the vector can move its
// elements. Fields the caller leaves alone keep their defaults.
AudioRequest& NullAudioBackend::Record(AudioRequest::Kind kind, std::string_view name) {
    AudioRequest& request = _requests.emplace_back();
    request.kind = kind;
    request.name = name;
    return request;
}

}  // namespace platform
