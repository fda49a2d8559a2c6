/*
 * Assembles the match scene in a fixed order: the match object, the seats' brains, the portrait
 * draw and, when asked for, everything visible. One Parts is filled along the way, and later steps
 * read what earlier ones put there, so the steps cannot be swapped freely. Register wraps the
 * build in a callback for the scene manager, which then lets the caller seat its players.
 */
#include "app/scenes/BaseMatchScene.h"

#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAIBrainFactory.h"
#include "app/headless/HeadlessTable.h"
#include "app/scenes/CharacterPortraits.h"
#include "app/scenes/GameHistoryPanel.h"
#include "app/scenes/IntroScreen.h"
#include "app/scenes/OutroScreen.h"
#include "app/scenes/StatusBar.h"
#include "app/scenes/TableScene.h"
#include "app/scenes/TutorialPanels.h"
#include "game/HeartsGame.h"
#include "match/IntroController.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/OutroController.h"
#include "match/OutroRoot.h"
#include "match/PauseController.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/TweenGroups.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "table/characters/BotCharacterPortraitRandomizer.h"
#include "table/characters/PortraitDraw.h"
#include "table/locations/LocationController.h"

namespace {

void BuildMatchObject(platform::Scene& scene, BaseMatchScene::Parts& parts, bool withPresentation) {
    platform::GameObject& object = scene.CreateGameObject("Match");
    parts.matchObject = &object;
    parts.rules = &object.AddComponent<RulesController>();
    parts.scores = &object.AddComponent<ScoreController>();
    // The brains copy its strategy when they wake.
    object.AddComponent<BotsConfig>();
    // Only a scene without presentation gets this component, so parts.table stays null in the app.
    if (!withPresentation)
        parts.table = &object.AddComponent<HeadlessTable>();
    parts.clock = &object.AddComponent<MatchTimeController>();
    parts.pause = &object.AddComponent<PauseController>();
    parts.outro = &object.AddComponent<OutroController>();
    // Last: it finds its siblings when it wakes.
    parts.match = &object.AddComponent<MatchController>();
}

// The rules read the tournament's parameters when they wake. In a scene being loaded
// everything wakes after the build, so no player count is known yet and every bot seat
// gets a brain; one a three-player match leaves empty stays idle.
std::vector<int> BotSeatsToBuild(const RulesController& rules) {
    // A count of zero means the parameters have not been read yet. Once they have, only the seats
    // in play get a brain.
    if (rules.players_Amount() > 0)
        return HeartsGame::BotSeatsFor(rules.players_Amount());
    std::vector<int> seats(BaseMatchScene::kBotSeats);
    // Fills in 0, 1, 2, every index that botBrains has room for.
    std::iota(seats.begin(), seats.end(), 0);
    return seats;
}

// Needs parts.rules, so it runs after BuildMatchObject. The human seat's brain uses the same tree
// as bot seat 0.
void BuildSeats(platform::Scene& scene, BaseMatchScene::Parts& parts) {
    parts.humanBrain =
        &CreateHeartsAIBrain(scene.CreateGameObject("Human Seat"), BotTreeForSeat(0));
    // Sized for all the bot seats first, since the loop writes by seat number. A seat it skips
    // stays null, which BotBrain reports as an error.
    parts.botBrains.assign(BaseMatchScene::kBotSeats, nullptr);
    for (int botSeat : BotSeatsToBuild(*parts.rules)) {
        platform::GameObject& seat = scene.CreateGameObject("Bot Seat " + std::to_string(botSeat));
        parts.botBrains[botSeat] = &CreateHeartsAIBrain(seat, BotTreeForSeat(botSeat));
    }
}

// Canvas children are made from back to front: table, tutorials, intro, status bar, outro. Moving
// a call changes what covers what.
void BuildPresentation(platform::Scene& scene, BaseMatchScene::Parts& parts,
                       std::vector<OpponentPortrait> portraits) {
    platform::GameObject& canvas = platform::CreateUiRoot(scene, "Table Canvas");
    canvas.AddComponent<platform::Canvas>();
    const TableScene::Parts table = TableScene::Build(canvas, *parts.rules);
    parts.tableController = table.controller;
    // Over the table, under the score and clock the tutorials point at.
    TutorialPanels::Build(canvas, *parts.rules, *parts.scores);
    platform::GameObject& intro = scene.CreateGameObject("Intro");
    auto& tweens = intro.AddComponent<platform::TweenGroups>();
    parts.intro = &intro.AddComponent<IntroController>();
    parts.intro->SetPanels(BuildIntroScreen(canvas, *table.background, tweens));
    // Takes the whole Parts, so it comes after the table controller and the intro have been filled
    // in.
    BuildStatusBar(canvas, parts);
    OutroRoot& outro = BuildOutroScreen(canvas);
    // The outro controller was made with the match object, before there was a panel to give it.
    parts.outro->SetEndGamePanel(&outro);
    AddCharacterPortraits(*parts.matchObject).SetDrawnPortraits(std::move(portraits));
    parts.matchObject->AddComponent<LocationController>().SetParts(
        {table.locationBackgroundRoot, &outro, parts.intro});
    GameHistoryPanel::AddDebugPanels(scene);
}

}  // namespace

// The range is tested before the vector is indexed. With three seats, -1 and 3 throw, as does a
// seat whose entry is null or a Parts whose seats were never built.
HeartsAIBrain& BaseMatchScene::Parts::BotBrain(int botSeat) const {
    if (botSeat < 0 || botSeat >= static_cast<int>(botBrains.size()) ||
        botBrains[botSeat] == nullptr)
        throw std::out_of_range("BaseMatchScene: no brain for bot seat " + std::to_string(botSeat));
    return *botBrains[botSeat];
}

BaseMatchScene::Parts BaseMatchScene::Build(platform::Scene& scene, bool withPresentation) {
    Parts parts;
    BuildMatchObject(scene, parts, withPresentation);
    BuildSeats(scene, parts);
    // The table's own tournament draw, after the location's and before the game's; the
    // simulator makes it too.
    std::vector<OpponentPortrait> portraits = DrawOpponentPortraits(kBotSeats);
    // Without presentation the portraits are dropped, but the draw above has been made all the
    // same. Moving it inside this branch would shift the game's later draws in the simulator
    // alone.
    if (withPresentation)
        BuildPresentation(scene, parts, std::move(portraits));
    return parts;
}

// The callback owns its copy of seatPlayers, because it runs after this function has returned.
void BaseMatchScene::Register(bool withPresentation, SeatPlayers seatPlayers) {
    platform::SceneManager::Register(
        std::string(SkillzHandler::kBaseMatchScene),
        [withPresentation, seatPlayers = std::move(seatPlayers)](platform::Scene& scene) {
            // This Parts lives only until the callback ends. A seatPlayers that needs a pointer
            // later must copy it, not keep the reference. An empty seatPlayers is skipped.
            const Parts parts = Build(scene, withPresentation);
            if (seatPlayers)
                seatPlayers(parts);
        });
}
