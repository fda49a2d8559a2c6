#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Playlist.h"
#include "platform/audio/PlaylistController.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/Sequence.h"

namespace platform {

// The game's audio package: sound groups and playlists known by name, playlist
// controllers, and the persistent music and effects volumes and music mute flag (kept in
// PlayerPrefs). The app registers its groups, playlists and controllers at start-up.
// - A request for an unknown group or playlist logs one warning and does nothing.
// - Requests go to the current backend: a built-in silent one (every sound ends at once)
//   until the app sets a real one or a test a NullAudioBackend.
// Process-wide state, main thread only.
class AudioPackage {
public:
    static constexpr const char* kMusicVolumeKey = "audio_music_volume";
    static constexpr const char* kEffectsVolumeKey = "audio_effects_volume";
    static constexpr const char* kMusicMutedKey = "audio_music_muted";

    // Makes a backend current for the length of the scope, then puts the previous back.
    class BackendScope {
    public:
        explicit BackendScope(AudioBackend& backend);
        ~BackendScope();
        BackendScope(const BackendScope&) = delete;
        BackendScope& operator=(const BackendScope&) = delete;

    private:
        AudioBackend* _previous;
    };

    // Registering a known name again changes nothing (a playlist takes the new clips).
    static void RegisterGroup(std::string name);
    static bool HasGroup(std::string_view name);
    static void RegisterPlaylist(std::string name, std::vector<std::string> clips);
    // Null when no playlist has that name.
    static const Playlist* FindPlaylist(std::string_view name);
    // The controller of that name, created on first call.
    static PlaylistController& CreatePlaylistController(std::string name);
    // Null when none has that name.
    static PlaylistController* FindPlaylistController(std::string_view name);
    // Forgets every group, playlist and controller (the volumes stay stored).
    static void Reset();

    // Plays the group once; keep the handle to fade it or wait for its end.
    static SoundHandle PlaySound(std::string_view group, float volume = 1.0f,
                                 float delaySeconds = 0.0f);
    // Plays the group and finishes, in a sequence, when the voice has ended (at once for
    // an unknown group).
    static Sequence PlaySoundAndWaitUntilFinished(std::string group, float volume = 1.0f);
    static void SetGroupVolume(std::string_view group, float volume);
    static void FadeGroupVolume(std::string_view group, float targetVolume, float seconds);
    // Ends every sound and every playlist; the controllers report stopped.
    static void StopEverything();

    // The stored volumes, none when never set. Setting one stores it and applies it.
    static std::optional<float> MusicVolume();
    static void SetMusicVolume(float volume);
    static std::optional<float> EffectsVolume();
    static void SetEffectsVolume(float volume);
    static bool IsMusicMuted();
    static void SetMusicMuted(bool muted);

    static AudioBackend& Backend();
    // Null puts the built-in silent backend back. The new backend receives the stored
    // volumes and mute flag.
    static void SetBackend(AudioBackend* backend);
};

}  // namespace platform
