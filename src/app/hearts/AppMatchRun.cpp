#include "app/hearts/AppMatchRun.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/BuiltInPolicy.h"
#include "app/SimInputError.h"
#include "app/headless/HumanPolicy.h"
#include "app/hearts/MatchReportWriter.h"
#include "app/hearts/PointerAutoplay.h"
#include "app/hearts/TapReport.h"
#include "app/scenes/BaseMatchScene.h"
#include "app/scenes/MatchSeatBrains.h"
#include "app/scenes/PauseAndAbortScene.h"
#include "match/MatchController.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "sdk/TournamentCatalog.h"

using SceneTest = HeartsArguments::SceneTest;

AppMatchRun::AppMatchRun(const HeartsArguments& arguments)
    : _arguments(arguments), _service(arguments.seed) {}

bool AppMatchRun::Begin(ITournamentMatchDelegate& lobby) {
    const TournamentCatalog catalog = TournamentCatalog::Load();
    if (catalog.Tournaments().empty()) {
        platform::Log::Error("The game has no tournament to play: is " +
                             std::string(TournamentCatalog::kResourceName) + " in the assets?");
        return false;
    }
    Tournament tournament = catalog.Tournaments().front();
    if (_arguments.autoplay) {
        try {
            tournament.parameters = _arguments.AutoplayRules(tournament.parameters);
        } catch (const SimInputError& problem) {
            platform::Log::Error(problem.what());
            return false;
        }
    }
    PauseAndAbortScene::Register(true);
    BaseMatchScene::Register(true, [this](const BaseMatchScene::Parts& parts) {
        platform::GameObject& match = *parts.matchObject;
        match.AddComponent<MatchSeatBrains>(parts);
        if (_arguments.autoplay) {
            const HumanSeat seat{*parts.humanBrain, _arguments.seed, *parts.clock, *parts.scores};
            match.AddComponent<PointerAutoplay>(BuiltInPolicy::Factory(*_arguments.autoplay)(seat));
        } else if (_arguments.sceneTest != SceneTest::None) {
            match.AddComponent<PointerAutoplay>(MakeFirstCardPolicy());
        }
        if (_arguments.printTaps)
            match.AddComponent<TapReport>(std::cout);
        if (_arguments.reportFile) {
            _report = &match.AddComponent<MatchReportWriter>(
                *_arguments.reportFile, _arguments.seed, [this] { return _service.DrawCount(); });
        }
    });
    _service.LaunchLobby(&lobby);
    return _service.StartMatch(tournament, _arguments.seed);
}

bool AppMatchRun::AutoplayFinished() const {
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
