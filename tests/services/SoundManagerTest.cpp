/*
 * Drives SoundManager's static calls against a recording audio backend and checks the requests,
 * log lines and stored volumes they leave behind. Registered sounds, debug switches and stored
 * settings are process-wide, so the fixture sets them to a known state before each test body and
 * puts the switches and the audio package back afterwards. Most tests first create a manager and
 * run one frame, then forget what start-up asked for, so the expected lists hold just the effect
 * of the call under test. Volume and music requests run from tables, and the sync tests add a
 * tournament service whose volumes differ from the game's.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "services/SoundNames.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

using platform::AudioPackage;
using platform::LogCapture;
using platform::LogLevel;
using platform::NullAudioBackend;
using platform::Sequence;
using Lines = std::vector<std::string>;

namespace {

using testsupport::PrintTo;

// A quarter second is exact in binary floating point, so two frames make exactly 0.5 s and four
// make exactly 1 s. The delay and wait tests depend on those frame counts.
constexpr float kFrame = 0.25f;
// Held as a std::string because the expected texts are put together with operator+.
const std::string kController(SoundNames::PLAYLIST_CONTROLLER_PERSISTENT);

// Does nothing itself; it gives the tests an object to run sequences on that is independent of the
// manager, even when there is no manager.
struct Host : platform::Component {};

// Writes down the frame in which the inner sequence ended. The result goes through a reference
// kept by the coroutine, so the caller's variable must live until the sequence is done; the inner
// sequence is taken by value so that the coroutine owns it.
Sequence AwaitThenMark(Sequence inner, int& finishedFrame) {
    co_await inner;
    finishedFrame = platform::Time::frameCount();
}

// The game's sounds registered, a recording backend, nothing stored, every log line kept.
class SoundManagerFixture : public testsupport::SceneTest {
protected:
    // Members are built before this body runs, so the backend scope is already in place while the
    // sounds are registered. The final clear drops whatever this set-up asked of the backend.
    SoundManagerFixture() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        SoundManager::DEBUG_SOUND_MANAGER.enableDebug = true;
        platform::PlayerPrefs::DeleteAll();
        AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        backend.ClearRequests();
    }
    // Runs before the members are destroyed, so the package is reset while the backend is still
    // alive.
    ~SoundManagerFixture() override {
        SoundManager::DEBUG_SOUND_MANAGER.enableDebug = false;
        GlobalSettings::RestoreShippingValues();
        AudioPackage::Reset();
    }

    // Each frame advances game time by kFrame, so Step(2) is half a second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Tick(kFrame);
    }

    // Registered, not yet started.
    SoundManager& AddManager() {
        return scene.CreateGameObject("Sound").AddComponent<SoundManager>();
    }

    // Registered and started, with what start-up asked for forgotten.
    SoundManager& StartedManager() {
        // With nothing stored beforehand, start-up leaves 0.999 stored for both volumes; many
        // expectations below count on that number.
        SoundManager& manager = AddManager();
        Step(1);
        backend.ClearRequests();
        capture.Clear();
        return manager;
    }

    // Dereferences the lookup unchecked, so call it just while the persistent controller is
    // registered, not after a bare AudioPackage::Reset.
    platform::PlaylistController& Controller() {
        return *AudioPackage::FindPlaylistController(kController);
    }

    // The order of these members matters: the scope refers to the backend, so the backend must be
    // built first and destroyed last. The capture comes at the end and therefore holds nothing
    // logged while the others were built.
    NullAudioBackend backend;
    AudioPackage::BackendScope scope{backend};
    Host& host = scene.CreateGameObject("host").AddComponent<Host>();
    LogCapture capture;
};

using SoundManagerTest = SoundManagerFixture;

// The calls are made with values that would leave a visible trace if one of them worked: the
// service holds 0.2, the music is muted, and nothing is stored for the music volume.
TEST_F(SoundManagerTest, WithoutAManagerEveryOperationIsInert) {
    LocalTournamentService service(1);
    TournamentServiceScope serviceScope(service);
    service.SetMusicVolume(0.2f);
    AudioPackage::SetMusicMuted(true);
    // Forgets the request the mute itself may have made, so the empty list expected below speaks
    // for the manager's calls alone.
    backend.ClearRequests();

    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    // The handle that comes back tests false, and StopSound has to accept such a handle.
    const platform::SoundHandle voice = SoundManager::PlaySound(SoundNames::DEAL_END);
    EXPECT_FALSE(voice);
    SoundManager::StopSound(voice);
    SoundManager::PlaySoundAfterDelay(SoundNames::DEAL_END, 0.25f);
    // Minus one stands for a wait that never ended. No frame has run yet, so ending at once means
    // frame 0.
    int finishedFrame = -1;
    host.StartSequence(AwaitThenMark(
        SoundManager::PlaySoundAndWaitUntilFinished(std::string(SoundNames::CARD_FLIP)),
        finishedFrame));
    EXPECT_EQ(finishedFrame, 0) << "finishes at once";
    EXPECT_FALSE(
        SoundManager::RequestBGMusic(SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways));
    SoundManager::StopBGMusic();
    SoundManager::StopEverything();
    SoundManager::SetMusicVolume(0.3f);
    SoundManager::SetSFXVolume(0.3f);
    SoundManager::MuteMusic(false);
    SoundManager::SyncSkillzLaunchSkillzCalled();
    SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz();
    SoundManager::SyncSkillzVolToVantor();
    // With no manager the getters answer 0.5, not the 1 or 0.999 an existing manager gives, and
    // they store nothing, as the check on AudioPackage::MusicVolume shows.
    EXPECT_EQ(SoundManager::GetMusicVolume(), 0.5f);
    EXPECT_EQ(SoundManager::GetSFXVolume(), 0.5f);
    EXPECT_FALSE(SoundManager::IsMusicMuted());
    // Two frames are 0.5 s, past the 0.25 s delay asked for above, so a delayed sound that had
    // been scheduled would have shown up by now.
    Step(2);

    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_TRUE(capture.AllTexts().empty());
    EXPECT_FALSE(AudioPackage::MusicVolume().has_value());
    EXPECT_TRUE(AudioPackage::IsMusicMuted());
    EXPECT_EQ(service.GetMusicVolume(), 0.2f);
}

// Two lines are logged for one sound. The short "[Sound]" line does not depend on
// ALLOW_DEBUG_LOGS, while the "VANTOR" line goes away when that switch is off.
TEST_F(SoundManagerTest, PlaySoundAndForgetAnnouncesTheSoundAndPlaysItOnceAtFullVolume) {
    StartedManager();
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"[Sound] UI Button Tone",
                     "VANTOR :: SoundManager :: PlaySoundAndForget : 'UI Button Tone'"}));
    EXPECT_EQ(backend.Describe(), Lines{"Play 'UI Button Tone' volume 1 delay 0"});

    capture.Clear();
    GlobalSettings::ALLOW_DEBUG_LOGS = false;
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_BACK);
    EXPECT_EQ(capture.AllTexts(), Lines{"[Sound] UI Button Back"}) << "written in every build";
}

// The fade lasts 0.05 s, less than one 0.25 s frame, so a single step ends the voice. The clip is
// 3 s long so that it cannot have ended by itself.
TEST_F(SoundManagerTest, StopSoundFadesTheVoiceOutQuickly) {
    StartedManager();
    backend.SetClipLength(SoundNames::TALLY_SHORT, 3.0f);
    const platform::SoundHandle voice = SoundManager::PlaySound(SoundNames::TALLY_SHORT);
    ASSERT_TRUE(voice.IsPlaying());
    SoundManager::StopSound(voice);
    EXPECT_EQ(backend.Describe().back(),
              "FadeOut voice " + std::to_string(voice.voice()) + " over 0.05");
    Step(1);
    EXPECT_FALSE(voice.IsPlaying());
}

// The delay of 0.5 s is two frames: after the first, 0.25 s have passed and nothing is played;
// after the second the sound starts.
TEST_F(SoundManagerTest, DelayedSoundPlaysAfterItsGameTimeUnlessTheManagerIsGone) {
    SoundManager& manager = StartedManager();
    SoundManager::PlaySoundAfterDelay(SoundNames::NUMBER_LAND, 0.5f);
    Step(1);
    EXPECT_TRUE(backend.PlayedGroups().empty());
    Step(1);
    EXPECT_EQ(backend.Describe(), Lines{"Play 'Number Land' volume 1 delay 0"});

    SoundManager::PlaySoundAfterDelay(SoundNames::NUMBER_FLASH, 0.5f);
    // Destroying the manager before the delay is over must drop the pending sound. Three frames
    // make 0.75 s, beyond its 0.5 s, and the list of played groups still ends with the first one.
    platform::Destroy(manager.gameObject());
    Step(3);
    EXPECT_EQ(backend.PlayedGroups(), Lines{"Number Land"});
}

TEST_F(SoundManagerTest, PlayAndWaitFinishesWithTheSound) {
    StartedManager();
    backend.SetClipLength(SoundNames::SHOOTING_THE_MOON, 1.0f);
    // StartedManager has already used a frame, so the wait is measured as a difference and not as
    // an absolute frame number.
    const int startFrame = platform::Time::frameCount();
    int finishedFrame = -1;
    host.StartSequence(AwaitThenMark(
        SoundManager::PlaySoundAndWaitUntilFinished(std::string(SoundNames::SHOOTING_THE_MOON)),
        finishedFrame));
    // A clip of 1 s lasts four frames of 0.25 s. The fifth frame is there to tell an end that
    // comes one frame late from one that never comes, which would give a negative difference.
    Step(5);
    EXPECT_EQ(finishedFrame - startFrame, 4);
    EXPECT_EQ(backend.Describe(), Lines{"Play 'Shooting The Moon' volume 1 delay 0"});
}

// No manager is created here, so a looping sound works without one. The voice is played at volume
// 1 and its loudness is steered through the group volume; the constructor's 0.4 comes back as the
// length of the fade.
TEST_F(SoundManagerTest, LoopingSoundIsStartedSilentAndDrivenByItsGroupVolume) {
    const SoundManager::LoopingSound loop(std::string(SoundNames::NUMBER_ROLL_UP), 0.4f);
    loop.PlaySound();
    loop.StopSound();
    loop.StopImmediate();
    EXPECT_EQ(backend.Describe(),
              (Lines{"Play 'Number Roll Up' volume 1 delay 0", "SetGroupVolume 'Number Roll Up' 0",
                     "SetGroupVolume 'Number Roll Up' 1",
                     "FadeGroupVolume 'Number Roll Up' to 0 over 0.4",
                     "SetGroupVolume 'Number Roll Up' 0"}));
}

// One call of a volume setter, with the state before it and what it must leave behind.
struct VolumeCase {
    const char* name;
    // Picks the music setter and its stored value when true, those of the effects when false.
    bool music;
    // Empty leaves nothing stored, which the log then shows as "null" for the old value.
    std::optional<float> before;
    float requested;
    // The request after clamping to the range 0.001 to 0.999; the backend must receive this same
    // number.
    float stored;
    const char* log;
};

// Takes WithParamInterface and not TestWithParam because the fixture already brings in the
// testing::Test base, and a second one would be ambiguous.
class SoundManagerVolumeTest : public SoundManagerFixture,
                               public testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundManagerVolumeTest, SetterClampsStoresAndLogsOldAndNew) {
    const VolumeCase& row = GetParam();
    // Holds a function, not a value, so the package is read again after the setter has run.
    const auto stored = row.music ? &AudioPackage::MusicVolume : &AudioPackage::EffectsVolume;
    // Writes straight to the package, past the manager, so the setter under test finds an old
    // value without having logged anything about it.
    if (row.before)
        (row.music ? &AudioPackage::SetMusicVolume : &AudioPackage::SetEffectsVolume)(*row.before);
    AddManager();  // not started: start-up would store both volumes
    capture.Clear();
    backend.ClearRequests();

    (row.music ? &SoundManager::SetMusicVolume : &SoundManager::SetSFXVolume)(row.requested);
    EXPECT_EQ(stored(), row.stored);
    EXPECT_EQ(capture.AllTexts(), Lines{row.log});
    // Stops the test when there is no request, since front() on an empty list is undefined.
    ASSERT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(backend.Requests().front().volume, row.stored);
}

// The rows cover both ends of the range and its inside: 0 and -3 become 0.001, 1 and 7 become
// 0.999, and 0.25 stays. The last argument turns each name into a test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SoundManager, SoundManagerVolumeTest,
    testing::Values(
        VolumeCase{"MusicZeroKeepsAWhisper", true, std::nullopt, 0.0f, 0.001f,
                   "VANTOR :: SoundManager :: SetMusicVolume : Was : null, New : 0.001"},
        VolumeCase{"MusicOneStaysBelowFull", true, std::nullopt, 1.0f, 0.999f,
                   "VANTOR :: SoundManager :: SetMusicVolume : Was : null, New : 0.999"},
        VolumeCase{"MusicInsideIsKept", true, 0.001f, 0.25f, 0.25f,
                   "VANTOR :: SoundManager :: SetMusicVolume : Was : 0.001, New : 0.25"},
        VolumeCase{"EffectsNegative", false, std::nullopt, -3.0f, 0.001f,
                   "VANTOR :: SoundManager :: SetSFXVolume : Was : null, New : 0.001"},
        VolumeCase{"EffectsAboveOne", false, 0.5f, 7.0f, 0.999f,
                   "VANTOR :: SoundManager :: SetSFXVolume : Was : 0.5, New : 0.999"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first read finds nothing, stores the default of 1 through the setter, which clamps it to
// 0.999, and still answers the unclamped 1. The second read gets 0.999 from the store and logs
// nothing, hence one line for each volume. The manager is left unstarted because start-up would
// fill the store first.
TEST_F(SoundManagerTest, GetterWithNothingStoredAnswersFullOnceAndStoresTheClampedValue) {
    AddManager();
    capture.Clear();
    EXPECT_EQ(SoundManager::GetMusicVolume(), 1.0f);
    EXPECT_EQ(SoundManager::GetMusicVolume(), 0.999f);
    EXPECT_EQ(SoundManager::GetSFXVolume(), 1.0f);
    EXPECT_EQ(SoundManager::GetSFXVolume(), 0.999f);
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"VANTOR :: SoundManager :: SetMusicVolume : Was : null, New : 0.999",
                     "VANTOR :: SoundManager :: SetSFXVolume : Was : null, New : 0.999"}));
}

// A stored music volume gives one request. The effects volume is missing, so reading it stores
// 0.999 and applying it sets 0.999 again; that is why its request and its log line come twice,
// with "null" and then 0.999 as the old value.
TEST_F(SoundManagerTest, StartReappliesTheStoredVolumes) {
    AudioPackage::SetMusicVolume(0.3f);
    backend.ClearRequests();
    const SoundManager& manager = AddManager();
    // Adding the component does not make it ready; that takes the first frame. The backend is not
    // cleared after this line, so the list below also shows that creation alone asks nothing of
    // it.
    EXPECT_FALSE(manager.soundManagerReady());
    capture.Clear();
    Step(1);
    EXPECT_TRUE(manager.soundManagerReady());
    EXPECT_EQ(backend.Describe(),
              (Lines{"SetMusicVolume 0.3", "SetEffectsVolume 0.999", "SetEffectsVolume 0.999"}));
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"VANTOR :: SoundManager :: SetMusicVolume : Was : 0.3, New : 0.3",
                     "VANTOR :: SoundManager :: SetSFXVolume : Was : null, New : 0.999",
                     "VANTOR :: SoundManager :: SetSFXVolume : Was : 0.999, New : 0.999"}));
}

// One request for background music, with what the controller was doing before it.
struct MusicCase {
    const char* name;
    // Started on the controller before the request; empty for none.
    std::string_view playing;
    // Stops the earlier music before the request. A stopped playlist no longer counts as the same
    // music, even under the same name.
    bool stoppedSince;
    std::string_view requested;
    eBGMusicStartMode mode;
    // Whether the controller is stopped and started again or left alone.
    bool restarts;
};

class SoundManagerMusicTest : public SoundManagerFixture,
                              public testing::WithParamInterface<MusicCase> {};

// The answer is true in each row, restart or not: it tells that the playlist exists, not that
// anything was started.
TEST_P(SoundManagerMusicTest, RequestRestartsTheControllerOnlyWhenAsked) {
    const MusicCase& row = GetParam();
    StartedManager();
    if (!row.playing.empty())
        SoundManager::RequestBGMusic(row.playing, eBGMusicStartMode::eAlways);
    if (row.stoppedSince)
        SoundManager::StopBGMusic();
    // Drops the requests of the earlier start and stop, so the comparison sees the request under
    // test alone.
    backend.ClearRequests();

    EXPECT_TRUE(SoundManager::RequestBGMusic(row.requested, row.mode));
    // The order is part of the expectation: the old playlist stops, the stored volume is applied,
    // and then the new one starts, so it begins at the right loudness. The 0.999 is what start-up
    // stored.
    const Lines restart{"StopPlaylist '" + kController + "'", "SetMusicVolume 0.999",
                        "StartPlaylist '" + kController + "' '" + std::string(row.requested) + "'"};
    EXPECT_EQ(backend.Describe(), row.restarts ? restart : Lines{});
    EXPECT_TRUE(Controller().IsPlaying());
    EXPECT_EQ(Controller().PlaylistName(), row.requested);
}

// One row leaves the music running: the same playlist, still playing, asked for with
// eOnlyIfDifferent. Another name, a stopped or silent controller, or eAlways each bring a restart.
INSTANTIATE_TEST_SUITE_P(
    SoundManager, SoundManagerMusicTest,
    testing::Values(
        MusicCase{"SameOnlyIfDifferentLeavesItRunning", SoundNames::GAMEPLAY_MUSIC, false,
                  SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eOnlyIfDifferent, false},
        MusicCase{"SameAlwaysRestarts", SoundNames::GAMEPLAY_MUSIC, false,
                  SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways, true},
        MusicCase{"OtherOnlyIfDifferentSwitches", SoundNames::MAIN_MENU_MUSIC, false,
                  SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eOnlyIfDifferent, true},
        MusicCase{"SilentOnlyIfDifferentStarts", "", false, SoundNames::GAMEPLAY_MUSIC_30S,
                  eBGMusicStartMode::eOnlyIfDifferent, true},
        MusicCase{"StoppedSameOnlyIfDifferentStartsAgain", SoundNames::GAMEPLAY_MUSIC, true,
                  SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eOnlyIfDifferent, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The request is not cut short by the failed lookup: the volume is applied again and the start is
// still tried, so the last line comes from the package itself. The "False" in the second line is
// the result of the lookup.
TEST_F(SoundManagerTest, UnknownPlaylistIsReportedAndAnsweredFalse) {
    StartedManager();
    EXPECT_FALSE(SoundManager::RequestBGMusic("bossMusic", eBGMusicStartMode::eAlways));
    EXPECT_EQ(
        capture.AllTexts(),
        (Lines{"VANTOR :: SoundManager :: RequestBGMusic : 'bossMusic', (vol:0.999)",
               "VANTOR :: SoundManager :: requested pl does not exist : False",
               "VANTOR :: SoundManager :: SetMusicVolume : Was : 0.999, New : 0.999",
               "AudioPackage :: " + kController + " has no playlist named 'bossMusic' to start"}));
}

TEST_F(SoundManagerTest, WithoutThePersistentControllerARequestOnlyAnswers) {
    StartedManager();
    // Reset removes the controller with everything else. Registering the playlist again afterwards
    // makes the name known while nothing can play it, so the true answer rests on the playlist
    // alone.
    AudioPackage::Reset();
    AudioPackage::RegisterPlaylist(std::string(SoundNames::GAMEPLAY_MUSIC), {"clip"});
    EXPECT_TRUE(
        SoundManager::RequestBGMusic(SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways));
    SoundManager::StopBGMusic();
    EXPECT_TRUE(backend.Requests().empty());
}

// The two calls differ in reach: StopBGMusic ends the playlist and leaves the sound effect
// running, StopEverything ends the voice too. No frame passes in between, so the 5 s clip cannot
// have ended by itself.
TEST_F(SoundManagerTest, StopBGMusicStopsTheMusicAndStopEverythingEveryVoice) {
    StartedManager();
    backend.SetClipLength(SoundNames::HEART_SHATTERING, 5.0f);
    SoundManager::RequestBGMusic(SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways);
    const platform::SoundHandle voice = SoundManager::PlaySound(SoundNames::HEART_SHATTERING);
    backend.ClearRequests();

    SoundManager::StopBGMusic();
    EXPECT_FALSE(Controller().IsPlaying());
    EXPECT_TRUE(voice.IsPlaying());
    SoundManager::StopEverything();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(backend.Describe(), (Lines{"StopPlaylist '" + kController + "'", "StopAll"}));
}

// Push and pop reach neither the backend nor the log, even with both debug switches on.
TEST_F(SoundManagerTest, MusicStackingRequestsDoNothing) {
    StartedManager();
    SoundManager::RequestBGMusicPush(SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways);
    SoundManager::RequestBGMusicPop();
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_TRUE(capture.AllTexts().empty());
}

class SoundManagerSyncTest : public SoundManagerFixture {
protected:
    // The service gets 0.2 and 0.3 while start-up stores 0.999 for the game, so after a sync the
    // numbers tell which side was copied.
    SoundManagerSyncTest() {
        service.SetMusicVolume(0.2f);
        service.SetSfxVolume(0.3f);
    }

    // Declared before the scope that refers to it, so the scope ends first on destruction.
    LocalTournamentService service{1};
    TournamentServiceScope serviceScope{service};
};

// Both syncs wait for SyncSkillzLaunchSkillzCalled. Until then each leaves both sides as they are
// and logs one line.
TEST_F(SoundManagerSyncTest, BeforeTheLobbyWasOpenedNeitherSyncChangesAnything) {
    StartedManager();
    SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz();
    SoundManager::SyncSkillzVolToVantor();
    EXPECT_EQ(AudioPackage::MusicVolume(), 0.999f);
    EXPECT_EQ(AudioPackage::EffectsVolume(), 0.999f);
    EXPECT_EQ(service.GetMusicVolume(), 0.2f);
    EXPECT_EQ(service.GetSfxVolume(), 0.3f);
    EXPECT_EQ(
        capture.AllTexts(),
        (Lines{"VANTOR :: SoundManager :: SkillzMatchWillBegin_SyncVantorToSkillz - skillz not "
               "yet launched",
               "VANTOR :: SoundManager :: SyncSkillzVolToVantor - skillz not yet launched"}));
}

// Mind the direction, which the names do not make plain: SkillzMatchWillBegin_SyncVantorToSkillz
// copies the service's volumes into the game, and SyncSkillzVolToVantor copies the game's volumes
// into the service.
TEST_F(SoundManagerSyncTest, AfterTheLobbyWasOpenedVolumesTravelBothWays) {
    const SoundManager& manager = StartedManager();
    SoundManager::SyncSkillzLaunchSkillzCalled();
    EXPECT_TRUE(manager.skillzlaunched());

    // The match begins: the game takes the player's volumes from the service.
    SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz();
    EXPECT_EQ(AudioPackage::MusicVolume(), 0.2f);
    EXPECT_EQ(AudioPackage::EffectsVolume(), 0.3f);

    // Back to the lobby after a settings change: the service takes the game's.
    SoundManager::SetMusicVolume(0.0f);
    capture.Clear();
    SoundManager::SyncSkillzVolToVantor();
    // The requested 0 was clamped to 0.001 when it was stored, and the stored value is the one
    // that travels. The effects volume has not changed, yet it is copied and logged as 0.3 to 0.3.
    EXPECT_EQ(service.GetMusicVolume(), 0.001f);
    EXPECT_EQ(service.GetSfxVolume(), 0.3f);
    EXPECT_EQ(
        capture.AllTexts(),
        (Lines{"VANTOR :: SoundManager :: SyncSkillzVolToVantor : Music : Was : 0.2, New : 0.001",
               "VANTOR :: SoundManager :: SyncSkillzVolToVantor : SFX : Was : 0.3, New : 0.3"}));
}

// The launched flag belongs to the manager and goes with it, while the stored volumes stay in the
// package. The sync therefore changes nothing for the second manager until the lobby is opened
// again.
TEST_F(SoundManagerSyncTest, ANewManagerStartsWithTheLobbyNotYetOpened) {
    SoundManager& first = StartedManager();
    SoundManager::SyncSkillzLaunchSkillzCalled();
    platform::Destroy(first.gameObject());
    // Lets the destruction finish before the next manager is created; otherwise that one could be
    // taken for an extra instance.
    Step(1);
    const SoundManager& second = StartedManager();
    EXPECT_FALSE(second.skillzlaunched());
    SoundManager::SkillzMatchWillBegin_SyncVantorToSkillz();
    EXPECT_EQ(AudioPackage::MusicVolume(), 0.999f);
}

// The extra instance logs two warnings and removes itself without taking the first one's place.
// Once the first is destroyed as well, Instance is null and the static calls are inert again.
TEST_F(SoundManagerTest, SecondManagerWarnsAndDestroysItself) {
    SoundManager& first = AddManager();
    AddManager();
    Step(1);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"SoundManager recreation attempt - Destroying new instance",
                     "destroying extra instance of SoundManager"}));
    EXPECT_EQ(SoundManager::Instance(), &first);

    capture.Clear();
    platform::Destroy(first.gameObject());
    Step(1);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
    EXPECT_FALSE(SoundManager::PlaySound(SoundNames::DEAL_END));
}

// Runs without the fixture, so it resets the package itself at both ends.
TEST(SoundNames, EveryGameSoundIsRegisteredOnceWithThePackage) {
    AudioPackage::Reset();
    SoundNames::RegisterWithAudioPackage();
    // A set drops repeated names, so equal sizes mean that no group is listed twice.
    const std::set<std::string_view> groups(SoundNames::ALL_GROUPS.begin(),
                                            SoundNames::ALL_GROUPS.end());
    EXPECT_EQ(groups.size(), SoundNames::ALL_GROUPS.size()) << "a name listed twice";
    // The heart and multiplier lists pick from the game's groups; a name missing from ALL_GROUPS
    // would not be covered by the registration check below.
    for (const auto& list :
         {SoundNames::OPPONENT_HEARTS_COLLECTED, SoundNames::PLAYER_HEARTS_COLLECTED}) {
        for (const std::string_view name : list)
            EXPECT_TRUE(groups.contains(name)) << name;
    }
    for (const std::string_view name : SoundNames::POINTS_MULTIPLIERS)
        EXPECT_TRUE(groups.contains(name)) << name;
    for (const std::string_view name : groups)
        EXPECT_TRUE(AudioPackage::HasGroup(name)) << name;
    for (const std::string_view name : SoundNames::ALL_PLAYLISTS)
        EXPECT_NE(AudioPackage::FindPlaylist(name), nullptr) << name;
    EXPECT_NE(AudioPackage::FindPlaylistController(kController), nullptr);
    AudioPackage::Reset();
}

}  // namespace
