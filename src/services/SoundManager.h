#pragma once

#include <string>
#include <string_view>

#include "platform/audio/SoundHandle.h"
#include "platform/core/Sequence.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

enum class eBGMusicStartMode {
    eAlways = 0,
    eOnlyIfDifferent = 1,
};

// The game's one entry point to sound: named one-shot sounds (SoundNames), the music
// playlists on the controller "PlaylistController Persistent", the music and effects
// volumes (kept by the audio package) and their sync with the tournament service.
// Every static operation first checks that a manager is registered; without one it
// does nothing, answers a null handle or false, and the volume getters answer 0.5.
class SoundManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_SOUND_MANAGER{false, "SoundManager"};

    static constexpr float kMinVolume = 0.001f;
    static constexpr float kMaxVolume = 0.999f;
    // What the volume getters answer when no manager is registered.
    static constexpr float kVolumeWithoutManager = 0.5f;
    // StopSound's fade, short enough to feel immediate without a click.
    static constexpr float kStopSoundFadeSeconds = 0.05f;

    // A looping group played by raising and lowering its group volume: it starts at once,
    // silenced, so it is in step whenever it is made audible.
    class LoopingSound {
    public:
        LoopingSound(std::string name, float fadeSeconds);

        // Group volume 1.
        void PlaySound() const;
        // Fades the group volume to 0 over fadeDuration.
        void StopSound() const;
        // Group volume 0 at once.
        void StopImmediate() const;

        std::string soundName;
        float fadeDuration;
    };

    // The registered manager, or null.
    static SoundManager* Instance();

    bool soundManagerReady() const { return _soundManagerReady; }
    bool skillzlaunched() const { return _skillzlaunched; }

    // Plays the group once at full volume; always writes "[Sound] <name>" to the log.
    static void PlaySoundAndForget(std::string_view name);
    // At `volume` of the group's, starting after `delaySeconds`.
    static platform::SoundHandle PlaySound(std::string_view name, float volume = 1.0f,
                                           float delaySeconds = 0.0f);
    // Fades the voice out over kStopSoundFadeSeconds; nothing for a null handle.
    static void StopSound(const platform::SoundHandle& result);
    // Plays the group once after `seconds` of game time, in a sequence on the manager.
    static void PlaySoundAfterDelay(std::string_view name, float seconds);
    // Await it in a sequence: plays the group and finishes when the sound has finished.
    static platform::Sequence PlaySoundAndWaitUntilFinished(std::string name);

    // Starts the playlist on the persistent controller unless `mode` is eOnlyIfDifferent
    // and it plays already. Returns whether the audio package knows the playlist.
    static bool RequestBGMusic(std::string_view playlistName, eBGMusicStartMode mode);
    // Music stacking is not used by the game: both do nothing.
    static void RequestBGMusicPush(std::string_view playlistName, eBGMusicStartMode mode);
    static void RequestBGMusicPop();
    static void StopBGMusic();
    static void StopEverything();

    // The setters clamp into [kMinVolume, kMaxVolume]. With none stored, a getter first
    // stores 1 (kept as 0.999) and answers 1.
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static float GetSFXVolume();
    static void SetSFXVolume(float volume);
    static bool IsMusicMuted();
    static void MuteMusic(bool muted);

    // Notes that the tournament service's lobby has been opened since the app started;
    // until then the two syncs below do nothing.
    static void SyncSkillzLaunchSkillzCalled();
    // Sets the game's music and effects volumes from the service's (a match is about to
    // begin).
    static void SkillzMatchWillBegin_SyncVantorToSkillz();
    // Gives the game's music and effects volumes, clamped, to the service.
    static void SyncSkillzVolToVantor();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _soundManagerReady = false;
    bool _skillzlaunched = false;
};
