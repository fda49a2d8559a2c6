#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/headless/HumanPolicy.h"
#include "engine/game/ISeatBrains.h"
#include "sdk/MatchRules.h"

namespace platform {
class Application;
class GameObject;
}  // namespace platform

class BasePlayer;
class HeadlessTable;
class HeadlessTournamentService;
class HeartsAIBrain;
class HeartsGame;
class RulesController;
class ScoreController;

// One match with no presentation, on an Application and scene of its own, played to
// "OnGameEnded" with zero-length frames. The table's answers come from HeadlessTable,
// the human's decisions from a HumanPolicy.
//
// Tournament draws come from TournamentService::Current(), in the app's order: the
// location, the three bot portraits, then the game's own (handicaps, shuffles, golden
// opponent). Only one match (one Application) can exist at a time.
class HeadlessMatch : private ISeatBrains {
public:
    struct Setup {
        // The match parameters as the tournament sends them.
        MatchRules parameters;
        // Seeds the generators of the human's policy; the tournament service has its own.
        std::uint32_t matchSeed = 1;
        // The first-card policy when empty.
        HumanPolicyFactory humanPolicy;
        // Runs when the scene, the controllers and the table exist, before the game is
        // created: the place to subscribe recorders to the bus or add components.
        std::function<void(HeadlessMatch& match)> beforeGame;
    };

    explicit HeadlessMatch(Setup setup);
    ~HeadlessMatch() override;
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Plays the whole match; once only. Exceptions of a policy, of the tournament
    // service or of the engine leave it; a match that stops advancing throws
    // std::runtime_error.
    void Run();
    // "OnGameEnded" has been announced.
    bool HasEnded() const;

    // The object that carries the controllers and the table.
    platform::GameObject& MatchObject() const { return *_matchObject; }
    RulesController& Rules() const { return *_rules; }
    ScoreController& Scores() const { return *_scores; }
    HeadlessTable& Table() const { return *_table; }
    // Throw std::logic_error before Run has created the game.
    HeartsGame& Game() const;
    const std::vector<BasePlayer*>& Players() const;

    // Tournament values this match has drawn so far.
    std::uint64_t DrawCount() const;
    // Frames stepped by Run.
    int FrameCount() const { return _frames; }

private:
    HeartsAIBrain& BotSeatBrain(int botSeat) override;
    void BuildScene();
    void DrawLocationAndPortraits();

    Setup _setup;
    std::unique_ptr<HeadlessTournamentService> _service;
    std::unique_ptr<platform::Application> _application;
    platform::GameObject* _matchObject = nullptr;
    RulesController* _rules = nullptr;
    ScoreController* _scores = nullptr;
    HeadlessTable* _table = nullptr;
    HeartsAIBrain* _humanBrain = nullptr;
    std::vector<HeartsAIBrain*> _botBrains;
    std::unique_ptr<HumanPolicy> _policy;
    std::unique_ptr<HeartsGame> _game;
    int _frames = 0;
    bool _ran = false;
};
