/*
 * Keeps the audio state in function-local statics and routes sound requests to the current
 * backend. Registered names gate what gets through: group requests are checked against the
 * configuration before the backend is called, and playlist controllers look their playlists up in
 * it. Volumes and the mute flag take another path, written to PlayerPrefs first and then applied,
 * which is how SetBackend can replay them to a newly chosen backend. Groups must be registered
 * before their sounds can play.
 */
#include "platform/audio/AudioPackage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SequenceWaits.h"

namespace platform {

namespace {

struct Configuration {
    // The transparent comparator std::less<> lets string_view names be looked up without building
    // a std::string.
    std::set<std::string, std::less<>> groups;
    std::map<std::string, Playlist, std::less<>> playlists;
    std::map<std::string, PlaylistController, std::less<>> controllers;
};

// Built on the first call, so registrations made during static initialisation work too.
Configuration& Config() {
    static Configuration configuration;
    return configuration;
}

// Returns a reference to the pointer so that SetBackend can assign through it; null means the
// built-in backend.
AudioBackend*& CurrentBackend() {
    static AudioBackend* backend = nullptr;
    return backend;
}

// Until a backend is set: hears nothing and keeps nothing, however long the run.
class SilentAudioBackend : public AudioBackend {
public:
    // Ids start at 1 because SoundHandle treats 0 as null.
    VoiceId Play(std::string_view, float, float) override { return ++_lastVoice; }
    bool IsPlaying(VoiceId) const override { return false; }
    void FadeOut(VoiceId, float) override {}
    void SetGroupVolume(std::string_view, float) override {}
    void FadeGroupVolume(std::string_view, float, float) override {}
    void StopAll() override {}
    void StartPlaylist(std::string_view, const Playlist&) override {}
    void StopPlaylist(std::string_view) override {}
    void SetMusicVolume(float) override {}
    void SetEffectsVolume(float) override {}
    void SetMusicMuted(bool) override {}

private:
    VoiceId _lastVoice = 0;
};

AudioBackend& BuiltInBackend() {
    static SilentAudioBackend backend;
    return backend;
}

// Unknown names are an authoring mistake: say so and let the caller carry on silently.
bool IsKnownGroup(std::string_view group) {
    if (AudioPackage::HasGroup(group))
        return true;
    Log::Warning("AudioPackage :: no sound group named '" + std::string(group) + "'");
    return false;
}

std::optional<float> StoredVolume(const char* key) {
    if (!PlayerPrefs::HasKey(key))
        return std::nullopt;
    return PlayerPrefs::GetFloat(key);
}

// Returns false (with a warning) for a volume that is not a number.
bool StoreVolume(const char* key, float volume, float& stored) {
    // Checked before clamping, because a NaN would pass through std::clamp. Infinity is refused
    // too, and `stored` is then left untouched. Of the finite values, 1.5 is stored as 1 and -0.2
    // as 0.
    if (!std::isfinite(volume)) {
        Log::Warning(std::string("AudioPackage :: ignored a volume that is not a number for ") +
                     key);
        return false;
    }
    stored = std::clamp(volume, 0.0f, 1.0f);
    PlayerPrefs::SetFloat(key, stored);
    return true;
}

}  // namespace

// The previous pointer is saved before SetBackend overwrites it. It may be null, which the
// destructor turns back into the silent backend. Nested scopes must end in reverse order, and the
// backend must outlive its scope.
AudioPackage::BackendScope::BackendScope(AudioBackend& backend) : _previous(CurrentBackend()) {
    SetBackend(&backend);
}

AudioPackage::BackendScope::~BackendScope() {
    SetBackend(_previous);
}

void AudioPackage::RegisterGroup(std::string name) {
    Config().groups.insert(std::move(name));
}

bool AudioPackage::HasGroup(std::string_view name) {
    return Config().groups.contains(name);
}

void AudioPackage::RegisterPlaylist(std::string name, std::vector<std::string> clips) {
    Playlist& playlist = Config().playlists[name];
    // The name is moved only after operator[] has copied it as the key.
    playlist.name = std::move(name);
    playlist.clips = std::move(clips);
}

const Playlist* AudioPackage::FindPlaylist(std::string_view name) {
    auto& playlists = Config().playlists;
    const auto found = playlists.find(name);
    return found != playlists.end() ? &found->second : nullptr;
}

PlaylistController& AudioPackage::CreatePlaylistController(std::string name) {
    auto& controllers = Config().controllers;
    if (const auto found = controllers.find(name); found != controllers.end())
        return found->second;
    // Key and controller each need their own string. try_emplace builds the controller in place,
    // since it can be neither copied nor moved.
    std::string key = name;
    return controllers.try_emplace(std::move(key), std::move(name)).first->second;
}

PlaylistController* AudioPackage::FindPlaylistController(std::string_view name) {
    auto& controllers = Config().controllers;
    const auto found = controllers.find(name);
    return found != controllers.end() ? &found->second : nullptr;
}

// Destroys the map entries, so earlier pointers and references to playlists or controllers dangle.
// The backend is not told to stop.
void AudioPackage::Reset() {
    Config() = {};
}

SoundHandle AudioPackage::PlaySound(std::string_view group, float volume, float delaySeconds) {
    if (!IsKnownGroup(group))
        return SoundHandle();
    return SoundHandle(Backend().Play(group, volume, delaySeconds));
}

// Takes the group by value because the coroutine may outlive the caller's string.
Sequence AudioPackage::PlaySoundAndWaitUntilFinished(std::string group, float volume) {
    const SoundHandle voice = PlaySound(group, volume);
    co_await Until([voice] { return !voice.IsPlaying(); });
}

void AudioPackage::SetGroupVolume(std::string_view group, float volume) {
    if (IsKnownGroup(group))
        Backend().SetGroupVolume(group, volume);
}

void AudioPackage::FadeGroupVolume(std::string_view group, float targetVolume, float seconds) {
    if (IsKnownGroup(group))
        Backend().FadeGroupVolume(group, targetVolume, seconds);
}

void AudioPackage::StopEverything() {
    Backend().StopAll();
    for (auto& [name, controller] : Config().controllers)
        controller.MarkStopped();
}

std::optional<float> AudioPackage::MusicVolume() {
    return StoredVolume(kMusicVolumeKey);
}

void AudioPackage::SetMusicVolume(float volume) {
    float stored = 0.0f;
    if (StoreVolume(kMusicVolumeKey, volume, stored))
        Backend().SetMusicVolume(stored);
}

std::optional<float> AudioPackage::EffectsVolume() {
    return StoredVolume(kEffectsVolumeKey);
}

void AudioPackage::SetEffectsVolume(float volume) {
    float stored = 0.0f;
    if (StoreVolume(kEffectsVolumeKey, volume, stored))
        Backend().SetEffectsVolume(stored);
}

bool AudioPackage::IsMusicMuted() {
    return PlayerPrefs::GetInt(kMusicMutedKey, 0) != 0;
}

void AudioPackage::SetMusicMuted(bool muted) {
    PlayerPrefs::SetInt(kMusicMutedKey, muted ? 1 : 0);
    Backend().SetMusicMuted(muted);
}

AudioBackend& AudioPackage::Backend() {
    AudioBackend* backend = CurrentBackend();
    return backend != nullptr ? *backend : BuiltInBackend();
}

void AudioPackage::SetBackend(AudioBackend* backend) {
    // Set first, so that Backend() below resolves null to the built-in one. A volume never stored
    // is skipped, leaving the backend's own level, while the mute flag is sent either way.
    CurrentBackend() = backend;
    AudioBackend& current = Backend();
    if (const std::optional<float> music = MusicVolume())
        current.SetMusicVolume(*music);
    if (const std::optional<float> effects = EffectsVolume())
        current.SetEffectsVolume(*effects);
    current.SetMusicMuted(IsMusicMuted());
}

}  // namespace platform
