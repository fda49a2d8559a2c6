/*
 * Gives the game one static entry to sounds, music and volumes, passing the work on to
 * AudioPackage. Nearly every call first asks for the registered manager and does nothing, or
 * returns a neutral value, when there is none. Awake claims that registration and Start then
 * writes the volumes back before marking the manager ready. Volumes live in AudioPackage and are
 * clamped on the way in. They can be copied to or from the tournament service, but only after
 * SyncSkillzLaunchSkillzCalled has set the launch flag.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/audio/AudioPackage.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceWaits.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/ManagerInstance.h"
#include "services/SoundNames.h"

using platform::AudioPackage;

namespace {

using Registry = ManagerInstance<SoundManager>;

const Utility::ConditionalDebug& Debug() {
    return SoundManager::DEBUG_SOUND_MANAGER;
}

// The shortest text that reads back as the same float: "0.999", "1".
std::string VolumeText(std::optional<float> volume) {
    if (!volume)
        return "null";
    // to_chars writes no terminating zero, so the string is cut at result.ptr; 32 characters are
    // enough for the shortest form of any float.
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *volume);
    return std::string(buffer.data(), result.ptr);
}

float Clamped(float volume) {
    return std::clamp(volume, SoundManager::kMinVolume, SoundManager::kMaxVolume);
}

// The shared body of the two volume setters; `setter` names it in the log.
void StoreVolume(std::string_view setter, std::optional<float> old, float volume,
                 void (*store)(float)) {
    // The log shows the clamped value, the one really stored. `old` was read by the caller before
    // the store, so it is still the previous volume.
    const float clamped = Clamped(volume);
    Utility::ConditionalDebugLog(Debug(), std::string(setter) + " : Was : " + VolumeText(old) +
                                              ", New : " + VolumeText(clamped));
    store(clamped);
}

// A volume never stored starts at full (kept clamped) and reads as 1 this once.
float StoredOrFull(std::optional<float> stored, void (*set)(float)) {
    // The setters passed in read AudioPackage directly and not through the getters, so a missing
    // volume cannot send getter and setter round in a circle.
    if (stored)
        return *stored;
    set(1.0f);
    return 1.0f;
}

// Null, with `notLaunchedMessage` logged, until the service's lobby has been opened.
ITournamentService* LaunchedService(const SoundManager& manager,
                                    std::string_view notLaunchedMessage) {
    if (!manager.skillzlaunched()) {
        Utility::ConditionalDebugLog(Debug(), notLaunchedMessage);
        return nullptr;
    }
    // Launched but without a current service also gives null, this time with no message, so
    // callers must test the result.
    return TournamentService::HasCurrent() ? &TournamentService::Current() : nullptr;
}

platform::PlaylistController* PersistentController() {
    return AudioPackage::FindPlaylistController(SoundNames::PLAYLIST_CONTROLLER_PERSISTENT);
}

// The name is taken by value because the sequence outlives the call that started it; a view could
// dangle by the time the wait ends.
platform::Sequence PlayAfterDelay(std::string name, float seconds) {
    co_await platform::Seconds(seconds);
    AudioPackage::PlaySound(name);
}

}  // namespace

SoundManager::LoopingSound::LoopingSound(std::string name, float fadeSeconds)
    : soundName(std::move(name)), fadeDuration(fadeSeconds) {
    // The sound is started once and silenced at once. From then on PlaySound and StopSound only
    // move the group's volume, so the loop is not restarted from its beginning.
    AudioPackage::PlaySound(soundName);
    StopImmediate();
}

void SoundManager::LoopingSound::PlaySound() const {
    AudioPackage::SetGroupVolume(soundName, 1.0f);
}

void SoundManager::LoopingSound::StopSound() const {
    // Only the volume goes to 0, over fadeDuration; the sound itself is not stopped here.
    AudioPackage::FadeGroupVolume(soundName, 0.0f, fadeDuration);
}

void SoundManager::LoopingSound::StopImmediate() const {
    AudioPackage::SetGroupVolume(soundName, 0.0f);
}

SoundManager* SoundManager::Instance() {
    return Registry::Get();
}

void SoundManager::Awake() {
    // A second manager fails the claim and leaves before it changes anything.
    if (!Registry::Claim(*this, {"SoundManager recreation attempt - Destroying new instance"}))
        return;
    _skillzlaunched = false;
}

void SoundManager::Start() {
    // An instance that did not win the registration must not touch the shared volumes.
    if (Instance() != this)
        return;
    // Reading and writing back looks idle but stores a full volume when there was none and pulls
    // an old value outside the limits back into range.
    SetMusicVolume(GetMusicVolume());
    SetSFXVolume(GetSFXVolume());
    _soundManagerReady = true;
}

void SoundManager::OnDestroy() {
    Registry::Release(*this);
}

// Returns no handle, so the caller cannot fade this sound later; PlaySound is the one to use for
// that.
void SoundManager::PlaySoundAndForget(std::string_view name) {
    if (Instance() == nullptr)
        return;
    platform::Log::Info("[Sound] " + std::string(name));
    Utility::ConditionalDebugLog(Debug(), "PlaySoundAndForget : '" + std::string(name) + "'");
    AudioPackage::PlaySound(name);
}

platform::SoundHandle SoundManager::PlaySound(std::string_view name, float volume,
                                              float delaySeconds) {
    if (Instance() == nullptr)
        return {};
    return AudioPackage::PlaySound(name, volume, delaySeconds);
}

void SoundManager::StopSound(const platform::SoundHandle& result) {
    if (Instance() != nullptr)
        result.FadeOut(kStopSoundFadeSeconds);
}

void SoundManager::PlaySoundAfterDelay(std::string_view name, float seconds) {
    if (SoundManager* manager = Instance())
        manager->StartSequence(PlayAfterDelay(std::string(name), seconds));
}

platform::Sequence SoundManager::PlaySoundAndWaitUntilFinished(std::string name) {
    // Without a manager the sequence ends at once, so whoever awaits it carries on instead of
    // hanging.
    if (Instance() == nullptr)
        co_return;
    co_await AudioPackage::PlaySoundAndWaitUntilFinished(std::move(name));
}

bool SoundManager::RequestBGMusic(std::string_view playlistName, eBGMusicStartMode mode) {
    if (Instance() == nullptr)
        return false;
    Utility::ConditionalDebugLog(Debug(), "RequestBGMusic : '" + std::string(playlistName) +
                                              "', (vol:" + VolumeText(GetMusicVolume()) + ")");
    // The result says whether the playlist is known, not whether music started: it is also true
    // when there is no controller or when the playlist was already playing.
    const bool exists = AudioPackage::FindPlaylist(playlistName) != nullptr;
    if (!exists)
        Utility::ConditionalDebugLog(
            Debug(), std::string("requested pl does not exist : ") + Utility::BoolText(exists));
    platform::PlaylistController* controller = PersistentController();
    // Unless the mode is eAlways, asking for the playlist that is already playing leaves it alone,
    // so a repeated request does not restart the tune.
    if (controller != nullptr && (mode == eBGMusicStartMode::eAlways || !controller->IsPlaying() ||
                                  controller->PlaylistName() != playlistName)) {
        controller->StopPlaylist();
        // The volume is written again between stop and start, so the new playlist begins at the
        // stored level.
        SetMusicVolume(GetMusicVolume());
        controller->StartPlaylist(playlistName);
    }
    return exists;
}

void SoundManager::RequestBGMusicPush(std::string_view /*playlistName*/,
                                      eBGMusicStartMode /*mode*/) {}

void SoundManager::RequestBGMusicPop() {}

void SoundManager::StopBGMusic() {
    if (Instance() == nullptr)
        return;
    if (platform::PlaylistController* controller = PersistentController())
        controller->StopPlaylist();
}

void SoundManager::StopEverything() {
    if (Instance() != nullptr)
        AudioPackage::StopEverything();
}

float SoundManager::GetMusicVolume() {
    // The fallback is returned without being stored, so a call made before the manager exists
    // leaves the saved volume as it was.
    if (Instance() == nullptr)
        return kVolumeWithoutManager;
    return StoredOrFull(AudioPackage::MusicVolume(), &SetMusicVolume);
}

void SoundManager::SetMusicVolume(float volume) {
    if (Instance() != nullptr)
        StoreVolume("SetMusicVolume", AudioPackage::MusicVolume(), volume,
                    &AudioPackage::SetMusicVolume);
}

float SoundManager::GetSFXVolume() {
    if (Instance() == nullptr)
        return kVolumeWithoutManager;
    return StoredOrFull(AudioPackage::EffectsVolume(), &SetSFXVolume);
}

void SoundManager::SetSFXVolume(float volume) {
    if (Instance() != nullptr)
        StoreVolume("SetSFXVolume", AudioPackage::EffectsVolume(), volume,
                    &AudioPackage::SetEffectsVolume);
}

bool SoundManager::IsMusicMuted() {
    return Instance() != nullptr && AudioPackage::IsMusicMuted();
}

void SoundManager::MuteMusic(bool muted) {
    if (Instance() != nullptr)
        AudioPackage::SetMusicMuted(muted);
}

void SoundManager::SyncSkillzLaunchSkillzCalled() {
    // The flag stays set for the life of this manager; Awake is where it is cleared.
    if (SoundManager* manager = Instance())
        manager->_skillzlaunched = true;
}

void SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz() {
    const SoundManager* manager = Instance();
    if (manager == nullptr)
        return;
    ITournamentService* service = LaunchedService(
        *manager, "SkillzMatchWillBegin_SyncVantorToSkillz - skillz not yet launched");
    if (service == nullptr)
        return;
    // Copies from the service to the game, the opposite direction to SyncSkillzVolToVantor. The
    // setters clamp whatever the service reports.
    SetMusicVolume(service->GetMusicVolume());
    SetSFXVolume(service->GetSfxVolume());
}

void SoundManager::SyncSkillzVolToVantor() {
    const SoundManager* manager = Instance();
    if (manager == nullptr)
        return;
    ITournamentService* service =
        LaunchedService(*manager, "SyncSkillzVolToVantor - skillz not yet launched");
    if (service == nullptr)
        return;
    // Clamped again because the getters can return a value that has not been limited: the 1 given
    // on a first read, or a stored volume as it stands.
    const float music = Clamped(GetMusicVolume());
    const float effects = Clamped(GetSFXVolume());
    // Logged before the write, since the old value is read from the service itself.
    Utility::ConditionalDebugLog(
        Debug(), "SyncSkillzVolToVantor : Music : Was : " + VolumeText(service->GetMusicVolume()) +
                     ", New : " + VolumeText(music));
    service->SetMusicVolume(music);
    Utility::ConditionalDebugLog(
        Debug(), "SyncSkillzVolToVantor : SFX : Was : " + VolumeText(service->GetSfxVolume()) +
                     ", New : " + VolumeText(effects));
    service->SetSfxVolume(effects);
}
