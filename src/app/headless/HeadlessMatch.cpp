#include "app/headless/HeadlessMatch.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAIBrainFactory.h"
#include "app/headless/HeadlessTable.h"
#include "app/headless/HeadlessTournamentService.h"
#include "cards/SkillzRandom.h"
#include "engine/game/HeartsGame.h"
#include "match/AbortController.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/OutroController.h"
#include "match/PauseAndAbortMerger.h"
#include "match/PauseController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/TournamentService.h"
#include "sdk/TournamentServiceScope.h"

namespace {

// The app's location choice: one range over the locations and one spare slot.
constexpr int kLocationDrawRange = 8;
// The portraits: each of the three bot seats takes one name out of the roster.
constexpr int kPortraitRosterSize = 10;
constexpr int kPortraitSeats = 3;
constexpr int kBotSeats = 3;
// Frames in a row without anything for the table to answer before a match counts as
// stuck; a bot's tree answers within a frame or two.
constexpr int kMaxFramesWithoutAnswers = 1000;

}  // namespace

HeadlessMatch::HeadlessMatch(Setup setup)
    : _setup(std::move(setup)),
      _application(std::make_unique<platform::Application>()),
      _botBrains(kBotSeats, nullptr) {}

HeadlessMatch::~HeadlessMatch() {
    // The players and their turns go before the scene they reach into.
    if (_match != nullptr)
        _match->ReleaseGame();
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

    BuildScene();
    DrawLocationAndPortraits();
    std::unique_ptr<HumanPolicy> policy =
        _setup.humanPolicy ? _setup.humanPolicy(HumanSeat{*_humanBrain, _setup.matchSeed})
                           : MakeFirstCardPolicy();
    _policy =
        std::make_unique<HumanTiming>(std::move(policy), _setup.timing, *_table, *_match, *_pause);
    _table->SetHumanPolicy(*_policy);
    ISeatBrains& seatBrains = *this;
    _match->SetSeatBrains(seatBrains);
    if (_setup.beforeGame)
        _setup.beforeGame(*this);
    // The controllers start (the clock takes the match's length), then the clock is
    // wound on by the time already used, and the intro's "go" starts the game.
    _application->Tick(0.0f);
    _clock->SetInitialPlayTime(_rules->initialTimeForMatch() - _setup.elapsedSeconds);
    _match->TriggerStartGame();

    while (!HasEnded()) {
        const bool timed = _policy->WantsFrameTime();
        _application->Tick(timed ? _setup.frameSeconds : 0.0f);
        ++_frames;
        // The human thinking or pausing gives the table nothing to answer for a while.
        if (!timed && _table->FramesWithoutAnswers() > kMaxFramesWithoutAnswers)
            throw std::runtime_error("HeadlessMatch: the match stopped advancing after " +
                                     std::to_string(_frames) + " frames");
    }
}

bool HeadlessMatch::HasEnded() const {
    return _match != nullptr && _match->HasOutroBegun();
}

HeartsGame& HeadlessMatch::Game() const {
    if (_match == nullptr || _match->Game() == nullptr)
        throw std::logic_error("HeadlessMatch::Game: the game is created by Run");
    return *_match->Game();
}

const std::vector<BasePlayer*>& HeadlessMatch::Players() const {
    return Game().Players();
}

std::uint64_t HeadlessMatch::DrawCount() const {
    return _service != nullptr ? _service->DrawCount() : 0;
}

HeartsAIBrain& HeadlessMatch::BotSeatBrain(int botSeat) {
    if (botSeat < 0 || botSeat >= kBotSeats || _botBrains[botSeat] == nullptr)
        throw std::out_of_range("HeadlessMatch: no brain for bot seat " + std::to_string(botSeat));
    return *_botBrains[botSeat];
}

void HeadlessMatch::BuildScene() {
    platform::Scene& scene = platform::SceneManager::CreateScene("Headless Match");
    BuildPauseAndAbort(scene);
    _matchObject = &scene.CreateGameObject("Match");
    _rules = &_matchObject->AddComponent<RulesController>();
    _scores = &_matchObject->AddComponent<ScoreController>();
    // The brains copy its strategy when they wake.
    _matchObject->AddComponent<BotsConfig>();
    _table = &_matchObject->AddComponent<HeadlessTable>();
    _clock = &_matchObject->AddComponent<MatchTimeController>();
    _pause = &_matchObject->AddComponent<PauseController>();
    _matchObject->AddComponent<OutroController>();
    // Last: it finds its siblings when it wakes.
    _match = &_matchObject->AddComponent<MatchController>();

    _humanBrain = &CreateHeartsAIBrain(scene.CreateGameObject("Human Seat"), BotTreeForSeat(0));
    for (int botSeat : HeartsGame::BotSeatsFor(_rules->players_Amount())) {
        platform::GameObject& seat = scene.CreateGameObject("Bot Seat " + std::to_string(botSeat));
        _botBrains[botSeat] = &CreateHeartsAIBrain(seat, BotTreeForSeat(botSeat));
    }
}

// The abort dialog's logic without its screen, taken over by the pause controller when
// it starts; there is no pause screen to show.
void HeadlessMatch::BuildPauseAndAbort(platform::Scene& scene) {
    platform::GameObject& root = scene.CreateGameObject("Pause And Abort");
    PauseAndAbortMerger& merger = root.AddComponent<PauseAndAbortMerger>();
    platform::GameObject& dialog = scene.CreateGameObject("Abort Dialog");
    dialog.transform().SetParent(&root.transform(), false);
    merger.Set(nullptr, &dialog.AddComponent<AbortController>());
    dialog.SetActive(false);
}

void HeadlessMatch::DrawLocationAndPortraits() {
    SkillzRandom random;
    random.NextInt(0, kLocationDrawRange);
    for (int seat = 0; seat < kPortraitSeats; ++seat)
        random.NextInt(0, kPortraitRosterSize - seat);
}
