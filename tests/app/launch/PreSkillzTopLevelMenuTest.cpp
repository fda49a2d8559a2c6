#include "app/launch/PreSkillzTopLevelMenu.h"

#include <gtest/gtest.h>

#include "LaunchTest.h"
#include "app/launch/PlaceholderTopLevelMenu.h"
#include "app/launch/PreSkillzSettingsMenu.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "services/AndroidBackManager.h"
#include "services/SoundManager.h"

namespace {

class PreSkillzTopLevelMenuTest : public LaunchTest {
protected:
    static PreSkillzTopLevelMenu& Menu() {
        return *platform::FindObjectOfType<PreSkillzTopLevelMenu>();
    }
    static PreSkillzSettingsMenu& Settings() {
        return *platform::FindObjectOfType<PreSkillzSettingsMenu>(true);
    }
    static bool PlayShown() {
        const platform::Transform* play = Menu().transform().Find("PLAY");
        return play != nullptr && play->gameObject().activeSelf();
    }
};

TEST_F(PreSkillzTopLevelMenuTest, BackQuitsTheApp) {
    LaunchToThePreLobbyMenu();
    PressBack();
    Step();
    EXPECT_EQ(quits, 1);
}

// The advance to the lobby has begun: the back key is the menu's, and does nothing.
TEST_F(PreSkillzTopLevelMenuTest, BackDuringTheAdvanceDoesNotQuit) {
    LaunchToThePreLobbyMenu();
    ASSERT_TRUE(StepUntil(PlayShown));
    Menu().AdvanceToSkillzLobby();
    Step(5);
    PressBack();
    Step();
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(StepUntil([this] { return lobbies == 1; }));
    EXPECT_EQ(quits, 0);
    // The lobby is the service's: the game's back handling stops.
    EXPECT_FALSE(AndroidBackManager::Instance()->handlerRunning());
    EXPECT_TRUE(AndroidBackManager::Instance()->handlerIDStack().empty());
    // A second press of play while it advances hands over once.
    Menu().AdvanceToSkillzLobby();
    Step(60);
    EXPECT_EQ(lobbies, 1);
}

// The first showing loads the game's audio: play shows 1.8 s in, and a press before that
// (by the keyboard's accessibility, say) hands over only once the audio is in.
TEST_F(PreSkillzTopLevelMenuTest, FirstShowingWaitsForTheAudioBeforePlay) {
    LaunchToThePreLobbyMenu();
    const float shown = Now();
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(IsOpen(LaunchScenes::kTemporaryAudioScene));
    Menu().AdvanceToSkillzLobby();
    ASSERT_TRUE(StepUntil([this] { return lobbies == 1; }));
    EXPECT_TRUE(PlayShown());
    EXPECT_GE(Now() - shown, PreSkillzTopLevelMenu::kPlayButtonDelaySeconds - 0.5f);
    EXPECT_FALSE(PreSkillzTopLevelMenu::firstTimeLoadAudioNeeded);
}

TEST_F(PreSkillzTopLevelMenuTest, LaterShowingsShowPlayAtOnce) {
    PreSkillzTopLevelMenu::LoadingAudioExternally();
    LaunchToThePreLobbyMenu();
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(IsOpen(LaunchScenes::kTemporaryAudioScene));
}

TEST_F(PreSkillzTopLevelMenuTest, BackClosesTheSettingsBeforeItQuits) {
    LaunchToThePreLobbyMenu();
    EXPECT_FALSE(Settings().isShown());
    Menu().UserRequestsSettings();
    EXPECT_TRUE(Settings().isShown());
    PressBack();
    Step();
    EXPECT_FALSE(Settings().isShown());
    EXPECT_EQ(quits, 0);
    PressBack();
    Step();
    EXPECT_EQ(quits, 1);
}

TEST_F(PreSkillzTopLevelMenuTest, PlaceholderMenuLeadsToThePreLobbyMenu) {
    GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY = true;
    Open();
    ASSERT_TRUE(StepUntil([] { return IsOpen(SkillzHandler::kTopLevelMenuScene); }));
    ASSERT_TRUE(StepUntil([this] { return !launch->IsTransitioning(); }));
    platform::FindObjectOfType<PlaceholderTopLevelMenu>()->SelectStartSkillz();
    EXPECT_TRUE(StepUntil([] { return IsOpen(SkillzHandler::kPreSkillzMenuScene); }));
}

}  // namespace
