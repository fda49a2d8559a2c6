// The hearts program as the developer build makes it, headless: the debug menu over the
// launch, its choices taken by the next match, and the match's game history.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Png.h"
#include "app/headless/HumanPolicy.h"
#include "app/hearts/BuildSwitches.h"
#include "PointerTaps.h"
#include "app/hearts/HeartsApp.h"
#include "app/hearts/PointerAutoplay.h"
#include "app/hearts/TablePointer.h"
#include "app/launch/LaunchFlowManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/PlaceholderTopLevelMenu.h"
#include "app/launch/PreSkillzTopLevelMenu.h"
#include "debug/DebugMenuPanels.h"
#include "debug/DebugMenuTop.h"
#include "debug/GameHistoryLogLine.h"
#include "debug/GameHistoryLogger.h"
#include "match/MatchController.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rules/RulesController.h"
#include "rules/RulesDefaults.h"
#include "services/GlobalSettings.h"
#include "table/cards/UICard.h"
#include "table/seats/UIHumanPlayer.h"
#include "table/seats/UIPlayer.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The launch with its 1.5 s splash.
constexpr int kFramesToLaunch = 300;
// The intro, the deal, the pass and the first tricks.
constexpr int kFramesToScore = 6000;

// Where the screenshots go: HEARTS_SCREENSHOT_DIR when set (to look at them), else the
// test's data folder.
std::filesystem::path ScreenshotPath(const std::string& name) {
    // The folder kept for viewing wins over the test's data folder; with neither variable set the
    // picture lands in the current folder.
    const char* kept = std::getenv("HEARTS_SCREENSHOT_DIR");
    const char* data = std::getenv("HEARTS_DATA_DIR");
    return std::filesystem::path(kept != nullptr ? kept : data != nullptr ? data : ".") / name;
}

// Cards in the bots' hands that show their faces.
int FaceUpBotCards() {
    // The human's seat is a UIPlayer too, so it is told apart by its type and skipped. A card
    // counts as face up when its back image is not showing.
    int faceUp = 0;
    for (const UIPlayer* seat : platform::FindObjectsOfType<UIPlayer>()) {
        if (dynamic_cast<const UIHumanPlayer*>(seat) != nullptr)
            continue;
        for (const UICard* card : seat->GetCards())
            faceUp += card->backImage().isActiveAndEnabled() ? 0 : 1;
    }
    return faceUp;
}

template <class Panel>
Panel& FindPanel() {
    // Returns the first panel of the asked type. The menu's instance must exist by now, so this
    // belongs after a launch that added the menu. A missing panel throws, which GoogleTest reports
    // as a failure of the test.
    for (DebugMenuPanel* panel : DebugMenuTop::instance->Panels()) {
        if (auto* found = dynamic_cast<Panel*>(panel))
            return *found;
    }
    throw std::runtime_error("the debug menu has no such panel");
}

// Owns the running program and the process-wide switches around it. The constructor puts the
// developer's settings in place, a test may then change them, and Launch starts the program under
// whatever is set at that moment.
class DeveloperBuildTest : public testing::Test {
protected:
    DeveloperBuildTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // This flag is static and outlives a test, so it is set again for each launch.
        PreSkillzTopLevelMenu::firstTimeLoadAudioNeeded = true;
        // As the program's main does.
        BuildSwitches::Apply();
    }

    ~DeveloperBuildTest() override {
        // The program goes first, while the settings it ran under still stand. The settings are
        // static, so without the restoring calls one test's choices would carry over into the next
        // test of the same process.
        app.reset();
        GlobalSettings::RestoreShippingValues();
        RulesDefaults::RestoreShippingValues();
        GameHistoryLogger::SetGameHistoryLogging(false);
    }

    // Launched, once the first place (the pre-lobby menu unless told) is open.
    void Launch(std::string_view firstPlace = SkillzHandler::kPreSkillzMenuScene) {
        // A switch that decides the first place, such as the one for the bypass lobby, has to be
        // set before this call.
        HeartsArguments arguments;
        arguments.headless = true;
        arguments.width = kWidth;
        arguments.height = kHeight;
        app = std::make_unique<HeartsApp>(arguments);
        ASSERT_TRUE(app->Start());
        ASSERT_TRUE(StepUntil(
            [firstPlace] {
                // The scene may not be there yet in the early frames, so a null result means keep
                // stepping, as does a scene that has not finished loading.
                const platform::Scene* menu = platform::SceneManager::GetSceneByName(firstPlace);
                return menu != nullptr && menu->isLoaded();
            },
            kFramesToLaunch));
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        return pointertaps::StepUntil(*app, done, maxFrames);
    }

    // F1 as the window's keyboard sends it, then a frame.
    void PressF1() {
        // The key goes through SDL's event queue, so the program must be running, and the step
        // that follows lets it take the event. A press with the menu open closes it again.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F1;
        SDL_PushEvent(&event);
        app->Step(kDt);
    }

    void Tap(const platform::GameObject& target) { pointertaps::Tap(*app, target); }

    std::unique_ptr<HeartsApp> app;
};

TEST_F(DeveloperBuildTest, TheBuildAllowsDebugAndNonShippingOptions) {
    EXPECT_TRUE(BuildSwitches::IsDeveloperBuild());
    EXPECT_TRUE(GlobalSettings::ALLOW_DEBUG_OPTIONS);
    EXPECT_TRUE(GlobalSettings::ALLOW_NON_SHIPPING);
}

// Goes from the menu to the match and back: choices are made on the panels, the match's rules,
// cards and history must show them, and two screenshots prove that the menu is drawn over the
// table.
TEST_F(DeveloperBuildTest, TheMenuSetsUpTheNextMatchAndItsHistoryIsListed) {
    Launch();
    ASSERT_NE(DebugMenuTop::instance, nullptr) << "the launch added no debug menu";
    EXPECT_FALSE(DebugMenuTop::IsMenuShown());
    PressF1();
    ASSERT_TRUE(DebugMenuTop::IsMenuShown());
    app->Step(kDt);

    // The controls are set directly, without the pointer, and before the match is launched, since
    // its rules are checked against these values. The text read below shows that the slider's new
    // value reached its label.
    FindPanel<DebugMenuTop_RoundsAmount>().sliders()[0].slider->SetValue(4.0f);
    FindPanel<DebugMenuTop_PlayerCount>().sliders()[0].slider->SetValue(3.0f);
    FindPanel<DebugMenuTop_ShowOpponentsCards>().toggles()[0].toggle->SetIsOn(true);
    FindPanel<DebugMenuTop_ShowGameHistory>().toggles()[0].toggle->SetIsOn(true);
    EXPECT_EQ(FindPanel<DebugMenuTop_RoundsAmount>().sliders()[0].valuetext->text(), "4");
    PressF1();
    EXPECT_FALSE(DebugMenuTop::IsMenuShown());

    // What the placeholder menu's "START A MATCH" does.
    LaunchFlowManager::Instance()->LaunchIntoMatch();
    ASSERT_TRUE(StepUntil([] { return platform::FindObjectOfType<MatchController>() != nullptr; },
                          kFramesToLaunch));
    // Plays the human's seat by pointer with the first-card policy, so that the pass and the
    // tricks below come about without a player.
    platform::FindObjectOfType<MatchController>()->gameObject().AddComponent<PointerAutoplay>(
        MakeFirstCardPolicy());
    const RulesController& rules = *platform::FindObjectOfType<RulesController>();
    EXPECT_EQ(rules.rounds_Amount(), 4);
    EXPECT_EQ(rules.players_Amount(), 3);

    // The switch turns up the cards that reach a bot from the human's pass (the deal
    // leaves a bot's own cards face down).
    ASSERT_TRUE(StepUntil([] { return FaceUpBotCards() == 3; }, kFramesToScore))
        << FaceUpBotCards() << " of the bots' cards show their faces after the pass";
    // Two bots and the human make the three seats asked for.
    EXPECT_EQ(platform::FindObjectsOfType<UIPlayer>().size(), 3u);
    ASSERT_TRUE(StepUntil(
        [] {
            // The logger may not exist in the first frames, hence the null check. Four lines are
            // two score changes, each with a line for the change and one for the new total.
            const GameHistoryLogger* history = platform::FindObjectOfType<GameHistoryLogger>();
            return history != nullptr && history->lines().size() >= 4;
        },
        kFramesToScore))
        << "no score changed in the first tricks";
    const GameHistoryLogger& history = *platform::FindObjectOfType<GameHistoryLogger>();
    // The change needs a sign and something after the colon: " (+3) : Ann" matches, " (3) : Ann"
    // does not. The total has a sign just when it is negative, as in " Score: -4". Both start with
    // a space.
    const std::regex change(R"( \((\+\d+|-\d+)\) : .+)");
    const std::regex total(R"( Score: -?\d+)");
    // Steps through the lines in pairs, change first and total second; the bound keeps i + 1
    // inside the list if the count is odd.
    for (std::size_t i = 0; i + 1 < history.lines().size(); i += 2) {
        EXPECT_TRUE(std::regex_match(history.lines()[i]->LogText->text(), change))
            << history.lines()[i]->LogText->text();
        EXPECT_TRUE(std::regex_match(history.lines()[i + 1]->LogText->text(), total))
            << history.lines()[i + 1]->LogText->text();
    }

    // Taken before F1 opens the menu, so this picture is the bare table that the second one is
    // compared with.
    const std::string table = ScreenshotPath("developer-history.png").string();
    ASSERT_TRUE(app->Screenshot(table));
    PressF1();
    app->Step(kDt);
    const std::string menu = ScreenshotPath("developer-menu.png").string();
    ASSERT_TRUE(app->Screenshot(menu));

    const Png withoutMenu(table);
    const Png withMenu(menu);
    ASSERT_TRUE(withoutMenu.loaded() && withMenu.loaded());
    EXPECT_EQ(withMenu.width(), kWidth);
    EXPECT_EQ(withMenu.height(), kHeight);
    // The menu's window covers the top of the table; the bottom row is the table's own.
    int changed = 0;
    // Samples 50 points along row 200, from x = 20 to 510. A point counts once if its red or green
    // differs, and more than 40 must, so the menu has to cover nearly the whole width there.
    for (int x = 20; x < kWidth - 20; x += 10) {
        const int y = 200;
        changed += withMenu.Red(x, y) != withoutMenu.Red(x, y) ||
                   withMenu.Green(x, y) != withoutMenu.Green(x, y);
    }
    EXPECT_GT(changed, 40);
    // Two rows above the picture's lower end, below the menu's window; the same green in both
    // pictures shows that the table is still visible there.
    const int bottom = kHeight - 2;
    EXPECT_EQ(withMenu.Green(kWidth / 2, bottom), withoutMenu.Green(kWidth / 2, bottom));
}

TEST_F(DeveloperBuildTest, ThePlaceholderMenuOpensTheDebugMenu) {
    // Set before the launch, which then opens on the placeholder menu instead of the pre-lobby
    // one.
    GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY = true;
    Launch(SkillzHandler::kTopLevelMenuScene);
    const auto* placeholder = platform::FindObjectOfType<PlaceholderTopLevelMenu>();
    ASSERT_NE(placeholder, nullptr);
    const platform::Transform* button = placeholder->transform().Find("DEBUG MENU");
    // The button has to exist before the wait below, which asks over and over whether a pointer
    // could reach it.
    ASSERT_NE(button, nullptr);
    // Once the launch's fade has cleared the menu.
    ASSERT_TRUE(StepUntil(
        [button] { return TablePointer::ReachablePoint(button->gameObject()).has_value(); },
        kFramesToLaunch));

    Tap(button->gameObject());

    EXPECT_TRUE(DebugMenuTop::IsMenuShown());
}

// Undoes what the fixture's constructor switched on, then checks the ways in one by one: the
// menu's scene is not registered, the placeholder menu has no button for it, and F1 brings up no
// instance.
TEST_F(DeveloperBuildTest, AShippingBuildHasNoWayIntoTheMenu) {
    GlobalSettings::RestoreShippingValues();
    // Through the developer's placeholder menu, which shows no way in either.
    GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY = true;
    // Comes after the settings are changed, because the launch is what decides whether the debug
    // menu is added.
    Launch(SkillzHandler::kTopLevelMenuScene);
    EXPECT_FALSE(platform::SceneManager::IsRegistered(LaunchScenes::kDebugMenuScene));
    const auto* placeholder = platform::FindObjectOfType<PlaceholderTopLevelMenu>();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->transform().Find("DEBUG MENU"), nullptr);
    PressF1();
    EXPECT_EQ(DebugMenuTop::instance, nullptr);
}

}  // namespace
