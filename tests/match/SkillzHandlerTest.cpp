/*
 * Checks the hand-offs between the game and the tournament service. A launch request fades to
 * black over a few frames and then makes its call on the service: opening the lobby, reporting a
 * score or aborting. In the other direction the service's callbacks load scenes, carry volumes
 * over and count the match. The tests step frames by hand and compare the recorded calls, the
 * audio requests and the names of the loaded scenes. Prefs, audio and global settings are static,
 * so the fixture resets them around a test.
 */
#include "match/SkillzHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/TrackingVarManager.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentMatchInfo.h"
#include "sdk/TournamentServiceScope.h"
#include "services/FullscreenFade.h"
#include "services/FullscreenFadeManager.h"
#include "services/GlobalSettings.h"
#include "services/ManagerRootObject.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "support/SceneTest.h"

using platform::AudioPackage;
using platform::AudioRequest;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneManager;
using Lines = std::vector<std::string>;

namespace {

// At this length a hand-off is still fading after two frames, 0.2 seconds, and makes its call in
// the third; the frame counts in the tests rest on that.
constexpr float kFrame = 0.1f;

// Records what the game asks of the service, in order.
class RecordingTournamentService : public ScriptedTournamentService {
public:
    RecordingTournamentService() : ScriptedTournamentService({}) {}

    // Opens nothing, but keeps the delegate so that a test can see whom the service would call
    // back.
    void LaunchLobby(ITournamentMatchDelegate* matchDelegate) override {
        lobbyDelegate = matchDelegate;
        calls.push_back("LaunchLobby");
    }
    void ReportFinalScore(int score) override {
        calls.push_back("ReportFinalScore " + std::to_string(score));
    }
    void AbortMatch() override { calls.push_back("AbortMatch"); }
    void SetLobbyMusic(std::string_view fileName) override {
        calls.push_back("SetLobbyMusic " + std::string(fileName));
    }
    float GetMusicVolume() const override { return music; }
    // The value is stored as well as noted, so the getter returns it from then on. std::to_string
    // writes six decimals, which is why 0.5 reads 0.500000 in the expected calls.
    void SetMusicVolume(float volume) override {
        music = volume;
        calls.push_back("SetMusicVolume " + std::to_string(volume));
    }
    float GetSfxVolume() const override { return sfx; }
    void SetSfxVolume(float volume) override {
        sfx = volume;
        calls.push_back("SetSfxVolume " + std::to_string(volume));
    }

    Lines calls;
    ITournamentMatchDelegate* lobbyDelegate = nullptr;
    // These two differ from each other and from the game's 0.5, so a test can tell which side a
    // volume came from.
    float music = 0.25f;
    float sfx = 0.75f;
};

// A handler with the sound, fade and tracking managers beside it on the managers' root,
// the match and menu scenes registered empty, nothing stored.
class SkillzHandlerTest : public testsupport::SceneTest {
protected:
    SkillzHandlerTest() {
        // Prefs and audio state outlive a test, so they are wiped before the sound names are
        // registered and the managers start.
        platform::PlayerPrefs::DeleteAll();
        AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        // Empty builders let the scenes load by name, so a test can see which ones were opened
        // without a match being built.
        for (const std::string_view name :
             {SkillzHandler::kPauseAndAbortScene, SkillzHandler::kBaseMatchScene,
              SkillzHandler::kTopLevelMenuScene, SkillzHandler::kPreSkillzMenuScene})
            SceneManager::Register(std::string(name), [](platform::Scene&) {});

        platform::GameObject& root = scene.CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        root.AddComponent<SoundManager>();
        root.AddComponent<TrackingVarManager>();
        root.AddComponent<FullscreenFadeManager>();
        platform::GameObject& black = scene.CreateGameObject("Black");
        black.transform().SetParent(&root.transform());
        // The fade gets its name before the first frame below, so the manager meets it under the
        // full black name from the start.
        black.AddComponent<FullscreenFade>().fadeName = FullscreenFadeManager::kFullBlackFadeName;
        fade = black.GetComponent<FullscreenFade>();
        Step(1);
        // Set once the managers have run a frame, and the requests made up to here are then
        // cleared. A test so starts with 0.5 on the game's side and an empty record.
        AudioPackage::SetMusicVolume(0.5f);
        AudioPackage::SetEffectsVolume(0.5f);
        backend.ClearRequests();
    }
    ~SkillzHandlerTest() override {
        // One test changes the bypass switch; without this its value would carry over into the
        // next test.
        GlobalSettings::RestoreShippingValues();
        AudioPackage::Reset();
        platform::PlayerPrefs::DeleteAll();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Tick(kFrame);
    }

    SkillzHandler& StartedHandler() {
        auto& created = scene.CreateGameObject("SkillZ Delegate").AddComponent<SkillzHandler>();
        // The frame lets the new handler start before the caller uses it.
        Step(1);
        return created;
    }

    // Opens the lobby and lets the hand-off finish, forgetting what it asked for.
    void LaunchLobbyOnce() {
        handler.LaunchIntoSkillzFromStart();
        // Four frames see the hand-off through. A shorter wait could leave it running, and the
        // test's next launch request would be dropped.
        Step(4);
        service.calls.clear();
        backend.ClearRequests();
    }

    Lines LoadedSceneNames() const {
        Lines names;
        for (const platform::Scene* loaded : SceneManager::GetLoadedScenes())
            names.push_back(loaded->name());
        return names;
    }

    platform::NullAudioBackend backend;
    AudioPackage::BackendScope audioScope{backend};
    RecordingTournamentService service;
    TournamentServiceScope serviceScope{service};
    FullscreenFade* fade = nullptr;
    // A member initialiser runs before the constructor's body, so the handler is created and steps
    // a frame before the managers exist. It stays declared below the backend and the service so
    // that their scopes are in place by then.
    SkillzHandler& handler = StartedHandler();
};

TEST_F(SkillzHandlerTest, SubmitStopsTheMusicFadesAndReportsTheScoreAfterTheFade) {
    // With the lobby opened once, the submit also sends the game's volumes, and the expected calls
    // below include them.
    LaunchLobbyOnce();
    handler.LaunchIntoSkillzFromSubmit(1250);
    EXPECT_EQ(backend.Describe(), Lines{"StopPlaylist 'PlaylistController Persistent'"});
    EXPECT_EQ(service.calls, Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3"});

    // After 0.2 seconds the screen is darkening, but the score has not gone out and the sounds
    // have not been stopped.
    Step(2);
    EXPECT_EQ(service.calls, Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3"}) << "still fading";
    EXPECT_GT(fade->opacity(), 0.0f);
    EXPECT_TRUE(backend.Requests(AudioRequest::Kind::StopAll).empty());

    // The third frame brings the end of the fade, and with it both the stop of the sounds and the
    // report.
    Step(1);
    EXPECT_EQ(backend.Requests(AudioRequest::Kind::StopAll).size(), 1u);
    EXPECT_EQ(service.calls, (Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3", "ReportFinalScore 1250",
                                    "SetMusicVolume 0.500000", "SetSfxVolume 0.500000"}))
        << "the score first, then the game's volumes to the service";
    // The black stays up after the report; the game is not faded back in.
    Step(2);
    EXPECT_EQ(fade->opacity(), 1.0f);
}

TEST_F(SkillzHandlerTest, RequestsWhileAHandOffRunsAreDropped) {
    handler.LaunchIntoSkillzFromSubmit(300);
    Step(1);
    // Three requests of different kinds arrive during the fade. They are dropped and not queued:
    // five more frames bring just the first score. No volumes are expected, as this test has not
    // opened the lobby.
    handler.LaunchIntoSkillzFromSubmit(300);
    handler.LaunchIntoSkillzFromAbort();
    handler.LaunchIntoSkillzFromStart();
    Step(5);
    EXPECT_EQ(service.calls,
              (Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3", "ReportFinalScore 300"}));

    service.calls.clear();
    handler.LaunchIntoSkillzFromAbort();
    Step(5);
    EXPECT_EQ(service.calls, (Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3", "AbortMatch"}))
        << "a request after the hand-off ended runs";
}

TEST_F(SkillzHandlerTest, PreSkillzNotesTheLaunchAndOpensTheLobbyWithTheHandler) {
    EXPECT_FALSE(SoundManager::Instance()->skillzlaunched());
    handler.LaunchIntoSkillzFromStart();
    // The third frame makes the call. The delegate passed along must be this handler, as the
    // service's callbacks are meant for it.
    Step(3);
    EXPECT_TRUE(SoundManager::Instance()->skillzlaunched());
    EXPECT_EQ(service.lobbyDelegate, &handler);
    EXPECT_EQ(service.calls, (Lines{"SetLobbyMusic SkillzLobbyBGMusic.mp3", "LaunchLobby",
                                    "SetMusicVolume 0.500000", "SetSfxVolume 0.500000"}));
}

TEST_F(SkillzHandlerTest, MatchWillBeginAdoptsTheServiceVolumesOnlyAfterTheLobbyWasOpened) {
    // The service holds 0.25 and 0.75 at this point, but the lobby has not been opened, so the
    // game keeps its own 0.5.
    handler.OnMatchWillBegin(TournamentMatchInfo{});
    EXPECT_EQ(SoundManager::GetMusicVolume(), 0.5f) << "a direct launch into a match";
    EXPECT_EQ(SoundManager::GetSFXVolume(), 0.5f);

    // Opening the lobby sends the game's 0.5 to the service and overwrites both of its volumes, so
    // they are set again before the match begins.
    LaunchLobbyOnce();
    // The player turns the sound down in the lobby.
    service.music = 0.25f;
    service.sfx = 0.75f;
    handler.OnMatchWillBegin(TournamentMatchInfo{});
    EXPECT_EQ(SoundManager::GetMusicVolume(), 0.25f);
    EXPECT_EQ(SoundManager::GetSFXVolume(), 0.75f);
}

TEST_F(SkillzHandlerTest, MatchWillBeginOpensTheMatchScenesInPlaceOfTheLobby) {
    // The location is not among the scenes the fixture registers.
    SceneManager::Register("Location - 4", [](platform::Scene&) {});
    SkillzHandler::SetLocationSelection([] { return std::string("Location - 4"); });
    handler.OnMatchWillBegin(TournamentMatchInfo{});
    // The selection is static, so it is cleared for the tests that follow. This happens before a
    // frame passes, so the handler must have asked for the location during the call.
    SkillzHandler::SetLocationSelection(nullptr);
    Step(1);
    // The location loads first, then the two match scenes, and the scene the test started in is
    // gone from the list.
    EXPECT_EQ(LoadedSceneNames(),
              (Lines{"Location - 4", "Menu - Pause And Abort", "Game - Base Match"}));
    EXPECT_EQ(SkillzHandler::Instance(), &handler) << "the handler outlives the lobby's scene";
}

TEST_F(SkillzHandlerTest, AMissingOrUnregisteredLocationIsLeftOutWithoutAnError) {
    // The first pass has no selection, the second names a scene that was not registered. Both must
    // load the two match scenes alone, and a fresh capture per pass ties an error to its case.
    for (const bool withSelection : {false, true}) {
        SCOPED_TRACE(withSelection ? "unregistered location" : "no location selection");
        LogCapture capture;
        if (withSelection)
            SkillzHandler::SetLocationSelection([] { return std::string("Location - 9"); });
        handler.OnMatchWillBegin(TournamentMatchInfo{});
        SkillzHandler::SetLocationSelection(nullptr);
        Step(1);
        EXPECT_EQ(LoadedSceneNames(), (Lines{"Menu - Pause And Abort", "Game - Base Match"}));
        EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
    }
}

TEST_F(SkillzHandlerTest, MatchWillBeginCountsACashOrPracticeMatch) {
    TournamentMatchInfo cash;
    cash.isCash = true;
    handler.OnMatchWillBegin(cash);
    // A default match info is a practice match. The second key counts just these, so one cash and
    // two practice matches give 1 and 2, not 1 and 3.
    handler.OnMatchWillBegin(TournamentMatchInfo{});
    handler.OnMatchWillBegin(TournamentMatchInfo{});
    EXPECT_EQ(platform::PlayerPrefs::GetInt(TrackingVarManager::kCashGameCountKey), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(TrackingVarManager::kMatchCountKey), 2);
}

TEST_F(SkillzHandlerTest, LeavingTheLobbyOpensTheMenuTheBypassSwitchChooses) {
    for (const bool bypass : {false, true}) {
        SCOPED_TRACE(bypass ? "bypass" : "no bypass");
        GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY = bypass;
        // The menu replaces what was loaded, so on the second pass the menu of the first must be
        // gone from the list.
        handler.OnSkillzWillExit();
        Step(1);
        EXPECT_EQ(LoadedSceneNames(),
                  Lines{bypass ? "Menu - Placeholder Top Level" : "Menu - Pre-Skillz Menu"});
    }
}

TEST_F(SkillzHandlerTest, ASecondHandlerWarnsAndStaysUnregistered) {
    LogCapture capture;
    // Starts the same way as the first handler but must not take its place as the instance.
    SkillzHandler& second = StartedHandler();
    EXPECT_EQ(SkillzHandler::Instance(), &handler);
    // Destroying the extra handler must leave the first one registered. The frame lets the
    // destruction finish before the log is read.
    platform::Destroy(second.gameObject());
    Step(1);
    EXPECT_EQ(
        capture.Texts(LogLevel::Warning),
        (Lines{"SkillzHandler recreation attempt", "destroying extra instance of SkillzHandler"}));
    EXPECT_EQ(SkillzHandler::Instance(), &handler);
}

}  // namespace
