/*
 * Runs the launch frame by frame, from the splash to the first menu and through later transitions,
 * and checks order and timing by the log lines, the open scenes and the fade. The tests open the
 * launch through the LaunchTest fixture and then step until a scene or state appears. Those about
 * transitions first finish a launch, so that no earlier fade is still running. The clip cases
 * point the assets folder elsewhere before the launch opens.
 */
#include "app/launch/LaunchFlowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../platform/core/ScopedEnvironmentVariable.h"
#include "LaunchTest.h"
#include "analytics/TrackingVarManager.h"
#include "app/launch/SplashManager.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Resources.h"
#include "platform/video/VideoPlayer.h"
#include "services/AndroidBackManager.h"
#include "services/FullscreenFade.h"
#include "services/FullscreenFadeManager.h"
#include "services/HapticsManager.h"
#include "services/InputBlockManager.h"
#include "services/SoundManager.h"
#include "services/UserDataManager.h"
#include "table/flyouts/TextFlyoutManager.h"

using Lines = std::vector<std::string>;

namespace {

// Looks the fade up by name among those alive. The result is null when there is none, so a caller
// that dereferences it needs the managers to be up.
const FullscreenFade* BlackFade() {
    for (const FullscreenFade* fade : platform::FindObjectsOfType<FullscreenFade>()) {
        if (fade->fadeName == FullscreenFadeManager::kFullBlackFadeName)
            return fade;
    }
    return nullptr;
}

using LaunchFlowManagerTest = LaunchTest;

TEST_F(LaunchFlowManagerTest, OpensTheFrameworkScenesInOrderThenThePreLobbyMenu) {
    LaunchToThePreLobbyMenu();
    // The whole list is compared, so a missing, extra, repeated or reordered step fails.
    EXPECT_EQ(TimingSteps(),
              (Lines{"BeginLaunchFlow", "Entering HandleLaunchFlow", "Finished splashBridge.DOFade",
                     "videoCompleteOrErrored", "Persistent Audio loaded", "User Data loaded",
                     "HUD Utils", "SkillZ Delegate"}));
    // Equal times pass, so steps may share a frame. A step without a readable line would give -1
    // and fail.
    float previous = 0.0f;
    for (const std::string& step : TimingSteps()) {
        SCOPED_TRACE(step);
        EXPECT_GE(TimingOf(step), previous);
        previous = TimingOf(step);
    }
    // The clip plays to its end.
    EXPECT_GT(TimingOf("videoCompleteOrErrored"), 1.25f);

    // Every manager lives on under the managers' root; the splash is gone.
    EXPECT_NE(SoundManager::Instance(), nullptr);
    EXPECT_NE(HapticsManager::Instance(), nullptr);
    ASSERT_NE(UserDataManager::Instance(), nullptr);
    EXPECT_TRUE(UserDataManager::Instance()->FinishedInitialLoad());
    EXPECT_NE(InputBlockManager::Instance(), nullptr);
    EXPECT_NE(AndroidBackManager::Instance(), nullptr);
    EXPECT_NE(TrackingVarManager::Instance(), nullptr);
    EXPECT_NE(TextFlyoutManager::Instance(), nullptr);
    EXPECT_NE(SkillzHandler::Instance(), nullptr);
    // The manager that Open() returned is still the one in charge, not a second copy.
    EXPECT_EQ(LaunchFlowManager::Instance(), launch);
    EXPECT_TRUE(launch->launchFinished());
    EXPECT_EQ(SplashManager::Instance(), nullptr);
    EXPECT_TRUE(SplashManager::FullyRemoved());
    EXPECT_EQ(platform::SceneManager::GetSceneByName(LaunchScenes::kSplashScene), nullptr);
    const std::vector<std::string> played = audio.PlayedGroups();
    EXPECT_NE(std::find(played.begin(), played.end(), SoundNames::PRE_SKILLZ_ENTRY_STINGER),
              played.end());
}

// The splash shows for at least 1.5 s even when its clip is shorter.
TEST_F(LaunchFlowManagerTest, SplashEndingAfterHalfASecondStillShowsOneAndAHalf) {
    Open();
    float splashStart = -1.0f;
    float firstPlace = -1.0f;
    // Stepped by hand instead of with StepUntil, because a frame may have to note the splash's
    // start, stop the clip or note the menu's arrival.
    for (int frame = 0; frame < kMaxFrames && firstPlace < 0.0f; ++frame) {
        Step();
        if (splashStart < 0.0f && IsOpen(LaunchScenes::kSplashScene))
            splashStart = Now();
        platform::VideoPlayer* clip = platform::FindObjectOfType<platform::VideoPlayer>();
        if (clip != nullptr && clip->isPlaying() && Now() - splashStart >= 0.5f)
            clip->Stop();
        if (IsOpen(SkillzHandler::kPreSkillzMenuScene))
            firstPlace = Now();
    }
    ASSERT_GE(splashStart, 0.0f);
    ASSERT_GE(firstPlace, 0.0f);
    // The wait for the clip ends with it, the frames the stop takes to be seen aside.
    EXPECT_NEAR(launch->launchTime() + TimingOf("videoCompleteOrErrored") - splashStart, 0.5f,
                3 * kDt);
    // The clip was stopped after about half a second, so reaching the full minimum shows that the
    // splash's own time held the menu back.
    EXPECT_GE(firstPlace - splashStart, LaunchFlowManager::kSplashSeconds);
    // And no later than the transition's fade to black after that.
    EXPECT_LE(firstPlace - splashStart,
              LaunchFlowManager::kSplashSeconds + LaunchFlowManager::kFadeSeconds + 4 * kDt);
}

// One case of the clip test. The name becomes part of the test's name and of its folder's, so it
// has to be unique and made of letters, digits or underscores.
struct BadClip {
    const char* name;
    // Null: no clip at all.
    const char* bytes;
};

class LaunchWithABadClip : public LaunchTest, public testing::WithParamInterface<BadClip> {
protected:
    // An assets folder with the translations and the clip of the case, or none.
    static std::string AssetsFolder() {
        // HEARTS_DATA_DIR has to be set, since getenv gives null otherwise and a path cannot be
        // made from that. The case "Missing" gets the folder assets-Missing.
        const std::filesystem::path folder = std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) /
                                             ("assets-" + std::string(GetParam().name));
        // Making the link below would fail if one were left from an earlier run. Removal takes the
        // link itself and not the data behind it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::create_directory_symlink(platform::Resources::AssetsFolder() / "LocalData",
                                                  folder / "LocalData");
        // A case without bytes leaves the clip out altogether; the other writes plain text under
        // the clip's name.
        if (GetParam().bytes != nullptr)
            std::ofstream(folder / "VantorSplashLogo.mp4", std::ios::binary) << GetParam().bytes;
        return folder.string();
    }

    // AssetsFolder() runs before the variable changes, so its link leads to the assets in use
    // until then. The base fixture is already built at this point, but the test body has not yet
    // called Open(), so the launch sees the new folder.
    ScopedEnvironmentVariable assets{"HEARTS_ASSETS_DIR", AssetsFolder().c_str()};
};

// The splash's wait ends at once, the launch goes on, and the splash still shows 1.5 s.
TEST_P(LaunchWithABadClip, EndsTheSplashWaitAtOnce) {
    Open();
    ASSERT_TRUE(StepUntil([] { return IsOpen(SkillzHandler::kPreSkillzMenuScene); }));
    const Lines steps = TimingSteps();
    const auto at = [&steps](const char* step) {
        return std::find(steps.begin(), steps.end(), step);
    };
    // Both iterators point into the same list, so this compares positions. With a good clip the
    // order is the reverse, as the first test expects.
    EXPECT_LT(at("videoCompleteOrErrored"), at("Finished splashBridge.DOFade"));
    EXPECT_LT(TimingOf("videoCompleteOrErrored") - TimingOf("Entering HandleLaunchFlow"), 3 * kDt);
    EXPECT_GE(Now() - TimingOf("Entering HandleLaunchFlow"), LaunchFlowManager::kSplashSeconds);
    const Lines warnings = log.Texts(platform::LogLevel::Warning);
    // Exactly one warning: a bad clip is reported once, not again on each frame.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings.front().starts_with("VideoPlayer: ")) << warnings.front();
    EXPECT_NE(warnings.front().find("VantorSplashLogo.mp4"), std::string::npos);
}

// The last argument names the cases, as in
// Clips/LaunchWithABadClip.EndsTheSplashWaitAtOnce/Missing.
INSTANTIATE_TEST_SUITE_P(Clips, LaunchWithABadClip,
                         testing::Values(BadClip{"Missing", nullptr},
                                         BadClip{"NotAVideo", "only a few words"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The new place's scene waits at 90 % until the screen is black, then the fade clears.
TEST_F(LaunchFlowManagerTest, TransitionActivatesBehindFullBlack) {
    LaunchToThePreLobbyMenu();
    const float requested = Now();
    launch->LaunchIntoTopLevel();
    // Kept once set, because the predicate's last call sees the scene loaded. Without it, a scene
    // that came in without any wait would pass too.
    bool heldLoading = false;
    ASSERT_TRUE(StepUntil([&] {
        const platform::Scene* next =
            platform::SceneManager::GetSceneByName(SkillzHandler::kTopLevelMenuScene);
        heldLoading = heldLoading || (next != nullptr && !next->isLoaded());
        return next != nullptr && next->isLoaded();
    }));
    EXPECT_TRUE(heldLoading);
    EXPECT_GE(Now() - requested, LaunchFlowManager::kFadeSeconds);
    // Read before another frame is stepped, so this is the opacity at the moment the scene came
    // in.
    EXPECT_FLOAT_EQ(BlackFade()->opacity(), 1.0f);
    EXPECT_FALSE(IsOpen(SkillzHandler::kPreSkillzMenuScene));
    ASSERT_TRUE(StepUntil([this] { return !launch->IsTransitioning(); }));
    EXPECT_TRUE(StepUntil([] { return FullscreenFadeManager::Instance()->IsClear(); },
                          static_cast<int>(LaunchFlowManager::kFadeSeconds / kDt) + 3));
}

TEST_F(LaunchFlowManagerTest, SecondTransitionIsDropped) {
    LaunchToThePreLobbyMenu();
    // Drops the launch's own lines, so that only those of the two requests are compared.
    log.Clear();
    launch->LaunchIntoTopLevel();
    // No frame passes between the two requests, so the first transition cannot have finished.
    launch->LaunchIntoSkillzFlow();
    EXPECT_EQ(log.Texts(platform::LogLevel::Info),
              (Lines{"VANTOR :: Launch Flow :: LaunchInto Menu - Placeholder Top Level",
                     "VANTOR :: Launch Flow :: LaunchInto Menu - Pre-Skillz Menu dropped: a "
                     "transition is running"}));
    ASSERT_TRUE(StepUntil([this] { return !launch->IsTransitioning(); }));
    // One more second, so that a request that was merely put off would show itself.
    Step(60);
    EXPECT_TRUE(IsOpen(SkillzHandler::kTopLevelMenuScene));
    EXPECT_EQ(platform::SceneManager::GetSceneByName(SkillzHandler::kPreSkillzMenuScene), nullptr);
}

TEST_F(LaunchFlowManagerTest, LobbyBypassGoesToThePlaceholderMenu) {
    // Set before the launch opens. The fixture's destructor restores the shipping values, so the
    // flag does not reach other tests.
    GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY = true;
    Open();
    ASSERT_TRUE(StepUntil([] { return IsOpen(SkillzHandler::kTopLevelMenuScene); }));
    EXPECT_EQ(platform::SceneManager::GetSceneByName(SkillzHandler::kPreSkillzMenuScene), nullptr);
}

}  // namespace
