// The hearts program's launch, headless, played as a player would: the splash, the
// pre-lobby menu and its settings by pointer, and play into the tournament lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/hearts/HeartsApp.h"
#include "app/hearts/TablePointer.h"
#include "app/launch/PreSkillzSettingsMenu.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "app/lobby/LobbyScene.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "services/FullscreenFadeManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The launch with its 1.5 s splash, and the first showing's wait for play.
constexpr int kFramesToPlay = 300;

class LaunchScreensTest : public testing::Test {
protected:
    LaunchScreensTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PreSkillzTopLevelMenu::firstTimeLoadAudioNeeded = true;
        HeartsArguments arguments;
        arguments.headless = true;
        app = std::make_unique<HeartsApp>(arguments);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = kFramesToPlay) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            app->Step(kDt);
        return done();
    }

    static bool IsOpen(std::string_view scene) {
        const platform::Scene* found = platform::SceneManager::GetSceneByName(scene);
        return found != nullptr && found->isLoaded();
    }

    // The pre-lobby menu's control of that name, once it shows and nothing fades over it.
    static platform::GameObject* Shown(std::string_view name) {
        const PreSkillzTopLevelMenu* menu = platform::FindObjectOfType<PreSkillzTopLevelMenu>();
        const FullscreenFadeManager* fades = FullscreenFadeManager::Instance();
        if (menu == nullptr || fades == nullptr || !fades->IsClear())
            return nullptr;
        platform::Transform* found = menu->transform().Find(name);
        if (found == nullptr)
            return nullptr;
        platform::GameObject& object = found->gameObject();
        return object.activeInHierarchy() ? &object : nullptr;
    }

    // A press on one frame and its release on the next, where the pointer reaches `target`.
    void Tap(const platform::GameObject& target) {
        const auto point = TablePointer::ReachablePoint(target);
        ASSERT_TRUE(point.has_value()) << target.name() << " is out of the pointer's reach";
        platform::PointerInput& input = platform::EventSystem::Current().input();
        input.position = *point;
        input.pressed = true;
        input.pressBegan = true;
        app->Step(kDt);
        input.pressed = false;
        app->Step(kDt);
    }

    std::unique_ptr<HeartsApp> app;
};

TEST_F(LaunchScreensTest, PlayOnThePreLobbyMenuOpensTheLobby) {
    ASSERT_TRUE(app->Start());
    ASSERT_TRUE(StepUntil([] { return Shown("PLAY") != nullptr; }));
    Tap(*Shown("PLAY"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(LobbyScene::kSceneName); }));
    EXPECT_EQ(platform::SceneManager::GetSceneByName(SkillzHandler::kPreSkillzMenuScene), nullptr);
}

TEST_F(LaunchScreensTest, SettingsOpenOverTheMenuAndBackClosesThem) {
    ASSERT_TRUE(app->Start());
    ASSERT_TRUE(StepUntil([] { return Shown("SETTINGS") != nullptr; }));
    Tap(*Shown("SETTINGS"));
    const PreSkillzSettingsMenu& settings =
        *platform::FindObjectOfType<PreSkillzSettingsMenu>(true);
    ASSERT_TRUE(settings.isShown());
    // The menu is dimmed out of reach, up to the window's corners.
    const platform::Graphic* corner = platform::EventSystem::Current().RaycastTopmost({2.0f, 2.0f});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().name(), "Dim");
    Tap(settings.transform().Find("Panel")->Find("Back")->gameObject());
    EXPECT_FALSE(settings.isShown());
    EXPECT_TRUE(IsOpen(SkillzHandler::kPreSkillzMenuScene));
}

}  // namespace
