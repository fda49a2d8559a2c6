#include "app/hearts/AppMatchRun.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "app/BuiltInPolicy.h"
#include "app/SimInputError.h"
#include "app/headless/HumanPolicy.h"
#include "app/hearts/AppManagers.h"
#include "app/hearts/MatchReportWriter.h"
#include "app/hearts/PointerAutoplay.h"
#include "app/hearts/TapReport.h"
#include "app/launch/LaunchScenes.h"
#include "app/lobby/LobbyScene.h"
#include "app/scenes/BaseMatchScene.h"
#include "app/scenes/HowToPlayScene.h"
#include "app/scenes/LocationScenes.h"
#include "app/scenes/MatchSeatBrains.h"
#include "app/scenes/PauseAndAbortScene.h"
#include "match/MatchController.h"
#include "match/SkillzHandler.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "sdk/TournamentCatalog.h"

using SceneTest = HeartsArguments::SceneTest;

namespace {

// Where the managers' root is made when the launch is skipped; the root outlives it.
constexpr const char* kManagersScene = "Framework - Managers";

}  // namespace

AppMatchRun::AppMatchRun(const HeartsArguments& arguments)
    : _arguments(arguments), _service(arguments.seed) {}

bool AppMatchRun::Begin() {
    const TournamentCatalog catalog = TournamentCatalog::Load();
    if (catalog.Tournaments().empty()) {
        platform::Log::Error("The game has no tournament to play: is " +
                             std::string(TournamentCatalog::kResourceName) + " in the assets?");
        return false;
    }
    RegisterMatchScenes();
    if (_arguments.tournament) {
        if (catalog.Find(*_arguments.tournament) == nullptr) {
            platform::Log::Error("--tournament: no tournament \"" + *_arguments.tournament +
                                 "\" in " + std::string(TournamentCatalog::kResourceName));
            return false;
        }
        _tournamentAutoplay.emplace(*_arguments.tournament, _arguments.matches, _service);
    }
    if (PlaysTheLaunch()) {
        LobbyScene::Install(_service);
        LaunchScenes::Register();
        LaunchScenes::Open();
        return true;
    }
    SkillzHandler& lobby = BuildAppManagers(platform::SceneManager::CreateScene(kManagersScene));
    Tournament tournament = catalog.Tournaments().front();
    if (_arguments.autoplay) {
        try {
            tournament.parameters = _arguments.AutoplayRules(tournament.parameters);
        } catch (const SimInputError& problem) {
            platform::Log::Error(problem.what());
            return false;
        }
    }
    // Straight to the table, with the lobby's delegate but not its screen: the screen
    // takes over once the match is handed in.
    _service.LaunchLobby(&lobby);
    LobbyScene::Install(_service);
    return _service.StartMatch(tournament, _arguments.seed);
}

void AppMatchRun::RegisterMatchScenes() {
    LocationScenes::Register();
    PauseAndAbortScene::Register(true);
    // The first match's pages, and the menus' too.
    HowToPlayScene::Register();
    BaseMatchScene::Register(true, [this](const BaseMatchScene::Parts& parts) {
        platform::GameObject& match = *parts.matchObject;
        match.AddComponent<MatchSeatBrains>(parts);
        // A match from the lobby draws a seed of its own.
        const std::uint32_t seed = _service.GetMatchSeed().value_or(_arguments.seed);
        if (_arguments.autoplay) {
            const HumanSeat seat{*parts.humanBrain, seed, *parts.clock, *parts.scores};
            match.AddComponent<PointerAutoplay>(BuiltInPolicy::Factory(*_arguments.autoplay)(seat));
        } else if (_arguments.sceneTest != SceneTest::None) {
            match.AddComponent<PointerAutoplay>(MakeFirstCardPolicy());
        }
        if (_arguments.printTaps)
            match.AddComponent<TapReport>(std::cout);
        // Every match is reported: the line goes with the score into the player's results.
        _report = &match.AddComponent<MatchReportWriter>(_arguments.reportFile, seed,
                                                         [this] { return _service.DrawCount(); });
    });
}

bool AppMatchRun::PlaysTheLaunch() const {
    // A tournament's matches are reached the player's way: the launch, its menu, the lobby.
    if (_arguments.tournament)
        return true;
    return !_arguments.autoplay && _arguments.sceneTest == SceneTest::None &&
           !_arguments.printTaps;
}

bool AppMatchRun::AutoplayFinished() const {
    if (_tournamentAutoplay)
        return _tournamentAutoplay->Finished();
    if (!_arguments.autoplay)
        return false;
    if (_arguments.reportFile)
        return _report && (_report->written() || _report->failed());
    const MatchController* match = platform::FindObjectOfType<MatchController>();
    return match != nullptr && match->HasOutroBegun();
}

bool AppMatchRun::ReportFailed() const {
    return _report && _report->failed();
}

void AppMatchRun::AfterFrame() {
    if (_tournamentAutoplay)
        _tournamentAutoplay->AfterFrame();
    const SceneTest sceneTest = _arguments.sceneTest;
    if (_pressed || (sceneTest != SceneTest::Pause && sceneTest != SceneTest::Abort))
        return;
    // Searched for, not asked for: the match scene opens some frames after the run starts.
    MatchController* match = platform::FindObjectOfType<MatchController>();
    if (match == nullptr || !match->GameHasBegun())
        return;
    _pressed = true;
    if (sceneTest == SceneTest::Pause)
        match->UserRequestedPause();
    else
        match->UserRequestedEnd();
}
