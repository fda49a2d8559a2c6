// The hearts program's launch, headless, played as a player would: the splash, the
// pre-lobby menu and its settings by pointer, and play into the tournament lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PointerTaps.h"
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
#include "platform/ui/Text.h"
#include "services/FullscreenFadeManager.h"
#include "services/localization/ZellUILocalization.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// The launch with its 1.5 s splash, and the first showing's wait for play.
constexpr int kFramesToPlay = 300;

class LaunchScreensTest : public testing::Test {
protected:
    // Both drivers are set before HeartsApp exists, so SDL finds the dummy ones when it starts;
    // the last argument replaces a value already in the environment. The audio flag is static and
    // outlives a test, so each fixture sets it again to begin as a first showing.
    LaunchScreensTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        PreSkillzTopLevelMenu::firstTimeLoadAudioNeeded = true;
        HeartsArguments arguments;
        arguments.headless = true;
        app = std::make_unique<HeartsApp>(arguments);
    }

    // The condition is asked before each frame, so one that already holds costs no step. The
    // default of 300 frames at 1/60 s is 5 s of play.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = kFramesToPlay) {
        return pointertaps::StepUntil(*app, done, maxFrames);
    }

    // A scene that is found but still loading does not count as open.
    static bool IsOpen(std::string_view scene) {
        const platform::Scene* found = platform::SceneManager::GetSceneByName(scene);
        return found != nullptr && found->isLoaded();
    }

    // The pre-lobby menu's control of that name, once it shows and nothing fades over it.
    static platform::GameObject* Shown(std::string_view name) {
        const PreSkillzTopLevelMenu* menu = platform::FindObjectOfType<PreSkillzTopLevelMenu>();
        const FullscreenFadeManager* fades = FullscreenFadeManager::Instance();
        // A fade that has not cleared counts as not shown, so a wait on Shown ends only when the
        // menu lies uncovered.
        if (menu == nullptr || fades == nullptr || !fades->IsClear())
            return nullptr;
        platform::Transform* found = menu->transform().Find(name);
        if (found == nullptr)
            return nullptr;
        platform::GameObject& object = found->gameObject();
        // Find can reach an object that is switched off, itself or through a parent; such a
        // control is not shown.
        return object.activeInHierarchy() ? &object : nullptr;
    }

    // Takes two frames, the press and the release. When the target is out of reach the helper
    // records a failure and returns, and the test itself goes on.
    void Tap(const platform::GameObject& target) { pointertaps::Tap(*app, target); }

    std::unique_ptr<HeartsApp> app;
};

TEST_F(LaunchScreensTest, PlayOnThePreLobbyMenuOpensTheLobby) {
    ASSERT_TRUE(app->Start());
    ASSERT_TRUE(StepUntil([] { return Shown("PLAY") != nullptr; }));
    // No frame passes between the wait and this call, so the second Shown finds what the wait
    // found.
    Tap(*Shown("PLAY"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(LobbyScene::kSceneName); }));
    // Null means that the menu's scene is gone, not merely covered by the lobby.
    EXPECT_EQ(platform::SceneManager::GetSceneByName(SkillzHandler::kPreSkillzMenuScene), nullptr);
}

TEST_F(LaunchScreensTest, SettingsOpenOverTheMenuAndBackClosesThem) {
    ASSERT_TRUE(app->Start());
    ASSERT_TRUE(StepUntil([] { return Shown("SETTINGS") != nullptr; }));
    Tap(*Shown("SETTINGS"));
    // The reference is kept across the tap on Back, so the same component is asked before and
    // after.
    const PreSkillzSettingsMenu& settings =
        *platform::FindObjectOfType<PreSkillzSettingsMenu>(true);
    // There is no wait here: the panel must be up by the end of the tap's two frames.
    ASSERT_TRUE(settings.isShown());
    // The menu is dimmed out of reach, up to the window's corners.
    const platform::Graphic* corner = platform::EventSystem::Current().RaycastTopmost({2.0f, 2.0f});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().name(), "Dim");
    Tap(settings.transform().Find("Panel")->Find("Back")->gameObject());
    EXPECT_FALSE(settings.isShown());
    // Back closes the panel alone; the menu's scene stays loaded beneath it.
    EXPECT_TRUE(IsOpen(SkillzHandler::kPreSkillzMenuScene));
}

// What each launch screen must say in one language, by its texts on screen.
struct LanguageCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // characters that GoogleTest takes in a name.
    const char* name;
    // Passed to SetCurrentLanguage, and the end of the screenshot's file name.
    const char* code;
    // This list and the next two hold whole texts, each of which must be on its screen; other
    // texts may be there too.
    std::vector<std::string> menu;
    std::vector<std::string> settings;
    std::vector<std::string> lobby;
    // Never on screen in this language.
    std::vector<std::string> foreign;
};

// The base is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LaunchScreensInALanguage : public LaunchScreensTest,
                                 public testing::WithParamInterface<LanguageCase> {
protected:
    static std::vector<std::string> TextsShown() {
        std::vector<std::string> shown;
        for (const platform::Text* text : platform::FindObjectsOfType<platform::Text>())
            shown.push_back(text->text());
        return shown;
    }

    // Checks the screen's texts and, when HEARTS_SCREENSHOT_DIR is set, keeps its picture
    // there for a person to look at.
    void ExpectScreen(const std::string& screen, const std::vector<std::string>& expected) {
        // One snapshot serves both loops, so the wanted and the unwanted texts are judged on the
        // same frame.
        const std::vector<std::string> shown = TextsShown();
        for (const std::string& text : expected) {
            // Texts are compared whole: "PLAY" is not found in a longer text that contains it.
            // EXPECT lets one run report every missing text.
            EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end())
                << screen << " does not show \"" << text << "\"";
        }
        // Runs on every screen, also when nothing is expected there, so a foreign menu word is
        // caught in the lobby too.
        for (const std::string& text : GetParam().foreign) {
            EXPECT_EQ(std::find(shown.begin(), shown.end(), text), shown.end())
                << screen << " shows \"" << text << "\" in another language";
        }
        // With the folder "shots", the German menu is written to "shots/menu-de-DE.png".
        if (const char* folder = std::getenv("HEARTS_SCREENSHOT_DIR")) {
            EXPECT_TRUE(app->Screenshot(std::string(folder) + "/" + screen + "-" +
                                        GetParam().code + ".png"));
        }
    }
};

TEST_P(LaunchScreensInALanguage, EveryScreenSpeaksIt) {
    ASSERT_TRUE(app->Start());
    // Set before the first frame is stepped, so every screen checked below is stepped in this
    // language.
    ZellUILocalization::Instance().SetCurrentLanguage(GetParam().code);
    // The condition never holds, so this steps exactly 30 frames, half a second, which is well
    // inside the 1.5 s splash.
    StepUntil([] { return false; }, 30);
    ExpectScreen("splash", {});
    ASSERT_TRUE(StepUntil([] { return Shown("PLAY") != nullptr; }));
    ExpectScreen("menu", GetParam().menu);
    // The wait for PLAY has already seen the menu up and the fade clear, so SETTINGS is taken
    // without a wait of its own.
    Tap(*Shown("SETTINGS"));
    ASSERT_TRUE(platform::FindObjectOfType<PreSkillzSettingsMenu>(true)->isShown());
    ExpectScreen("settings", GetParam().settings);
    Tap(platform::FindObjectOfType<PreSkillzSettingsMenu>(true)
            ->transform()
            .Find("Panel")
            ->Find("Back")
            ->gameObject());
    // Also needs the settings to be out of the way by now, since a covered PLAY would be out of
    // the pointer's reach.
    Tap(*Shown("PLAY"));
    // The scene can be loaded while the fade still covers it; waiting for the fade as well makes
    // the picture show the lobby itself.
    ASSERT_TRUE(StepUntil([] {
        const FullscreenFadeManager* fades = FullscreenFadeManager::Instance();
        return IsOpen(LobbyScene::kSceneName) && fades != nullptr && fades->IsClear() &&
               !fades->IsFading();
    }));
    ExpectScreen("lobby", GetParam().lobby);
    // Puts the default back so that the language of this case is not left set for what runs next.
    ZellUILocalization::Instance().SetCurrentLanguage(ZellUILocalization::kDefaultLanguage);
}

// The cases run as EveryScreenSpeaksIt/English and EveryScreenSpeaksIt/German. The foreign words
// of each are taken from the other's lists.
INSTANTIATE_TEST_SUITE_P(
    Languages, LaunchScreensInALanguage,
    testing::Values(LanguageCase{"English",
                                 "en-US",
                                 {"PLAY", "SETTINGS"},
                                 {"MUSIC", "SOUND EFFECTS", "BACK"},
                                 {"Tournaments", "Leave"},
                                 {"SPIELEN", "Turniere"}},
                    LanguageCase{"German",
                                 "de-DE",
                                 {"SPIELEN", "EINSTELLUNGEN"},
                                 {"MUSIK", "SOUNDEFFEKTE", "ZURÜCK"},
                                 {"Turniere", "Verlassen"},
                                 {"PLAY", "SETTINGS", "MUSIC", "BACK", "Tournaments", "Leave"}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
