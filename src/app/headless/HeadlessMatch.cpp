#include "app/headless/HeadlessMatch.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ai/HeartsAIBrain.h"
#include "app/headless/HeadlessTable.h"
#include "app/headless/HeadlessTournamentService.h"
#include "app/scenes/BaseMatchScene.h"
#include "app/scenes/PauseAndAbortScene.h"
#include "game/HeartsGame.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/PauseController.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "rules/RulesController.h"
#include "sdk/TournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "table/locations/LocationManager.h"

namespace {

// Frames in a row without anything for the table to answer before a match counts as
// stuck; a bot's tree answers within a frame or two.
constexpr int kMaxFramesWithoutAnswers = 1000;

}  // namespace

HeadlessMatch::HeadlessMatch(Setup setup)
    : _setup(std::move(setup)), _application(std::make_unique<platform::Application>()) {}

HeadlessMatch::~HeadlessMatch() {
    // The players and their turns go before the scene they reach into.
    if (_parts.match != nullptr)
        _parts.match->ReleaseGame();
    _policy.reset();
    _application.reset();
}

void HeadlessMatch::Run() {
    if (_ran)
        throw std::logic_error("HeadlessMatch::Run: a match is played once");
    _ran = true;
    _service = std::make_unique<HeadlessTournamentService>(TournamentService::Current(),
                                                           _setup.parameters);
    const TournamentServiceScope serviceScope(*_service);

    // The location's draw, as the app makes it when it opens the match's scenes; the
    // simulator has no location to show.
    LocationManager::SelectLevelForMatch();
    platform::Scene& scene = platform::SceneManager::CreateScene("Headless Match");
    PauseAndAbortScene::Build(scene, false);
    _parts = BaseMatchScene::Build(scene, false);
    const HumanSeat seat{*_parts.humanBrain, _setup.matchSeed, *_parts.clock, *_parts.scores};
    std::unique_ptr<HumanPolicy> policy =
        _setup.humanPolicy ? _setup.humanPolicy(seat) : MakeFirstCardPolicy();
    _policy = std::make_unique<HumanTiming>(std::move(policy), _setup.timing, *_parts.table,
                                            *_parts.match, *_parts.pause);
    _parts.table->SetHumanPolicy(*_policy);
    ISeatBrains& seatBrains = *this;
    _parts.match->SetSeatBrains(seatBrains);
    if (_setup.beforeGame)
        _setup.beforeGame(*this);
    // The controllers start (the clock takes the match's length), then the clock is
    // wound on by the time already used, and the intro's "go" starts the game.
    _application->Tick(0.0f);
    _parts.clock->SetInitialPlayTime(_parts.rules->initialTimeForMatch() - _setup.elapsedSeconds);
    _parts.match->TriggerStartGame();

    while (!HasEnded()) {
        const bool timed = _policy->WantsFrameTime();
        _application->Tick(timed ? _setup.frameSeconds : 0.0f);
        ++_frames;
        // The human thinking or pausing gives the table nothing to answer for a while.
        if (!timed && _parts.table->FramesWithoutAnswers() > kMaxFramesWithoutAnswers)
            throw std::runtime_error("HeadlessMatch: the match stopped advancing after " +
                                     std::to_string(_frames) + " frames");
    }
}

bool HeadlessMatch::HasEnded() const {
    return _parts.match != nullptr && _parts.match->HasOutroBegun();
}

HeartsGame& HeadlessMatch::Game() const {
    if (_parts.match == nullptr || _parts.match->Game() == nullptr)
        throw std::logic_error("HeadlessMatch::Game: the game is created by Run");
    return *_parts.match->Game();
}

const std::vector<BasePlayer*>& HeadlessMatch::Players() const {
    return Game().Players();
}

std::uint64_t HeadlessMatch::DrawCount() const {
    return _service != nullptr ? _service->DrawCount() : 0;
}

HeartsAIBrain& HeadlessMatch::BotSeatBrain(int botSeat) {
    return _parts.BotBrain(botSeat);
}
