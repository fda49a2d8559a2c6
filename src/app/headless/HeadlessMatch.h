#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/headless/HumanPolicy.h"
#include "app/headless/HumanTiming.h"
#include "app/scenes/BaseMatchScene.h"
#include "game/ISeatBrains.h"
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
class MatchController;
class MatchTimeController;
class PauseController;
class RulesController;
class ScoreController;

// One match with no presentation, on an Application and scene of its own, played through
// the match controller and its clock until the match ends (all hands played, time run
// out or abandoned). The table's answers come from HeadlessTable, the human's decisions
// from a HumanPolicy. Frames are zero-length, so the clock stands still, except while
// the human thinks or pauses (HumanTimingOptions): those frames are `frameSeconds` long.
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
        HumanTimingOptions timing;
        // The length of a frame that carries game time.
        float frameSeconds = 1.0f / 60.0f;
        // Play time already used when the clock starts.
        float elapsedSeconds = 0.0f;
    };

    explicit HeadlessMatch(Setup setup);
    ~HeadlessMatch() override;
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Plays the whole match; once only. Exceptions of a policy, of the tournament
    // service or of the engine leave it; a match that stops advancing throws
    // std::runtime_error.
    void Run();
    // The match has ended, one way or another.
    bool HasEnded() const;

    // The object that carries the controllers and the table.
    platform::GameObject& MatchObject() const { return *_parts.matchObject; }
    RulesController& Rules() const { return *_parts.rules; }
    MatchController& Match() const { return *_parts.match; }
    MatchTimeController& Clock() const { return *_parts.clock; }
    ScoreController& Scores() const { return *_parts.scores; }
    HeadlessTable& Table() const { return *_parts.table; }
    // Throw std::logic_error before Run has created the game.
    HeartsGame& Game() const;
    const std::vector<BasePlayer*>& Players() const;

    // Tournament values this match has drawn so far.
    std::uint64_t DrawCount() const;
    // Frames stepped by Run.
    int FrameCount() const { return _frames; }

private:
    HeartsAIBrain& BotSeatBrain(int botSeat) override;

    Setup _setup;
    std::unique_ptr<HeadlessTournamentService> _service;
    std::unique_ptr<platform::Application> _application;
    BaseMatchScene::Parts _parts;
    std::unique_ptr<HumanTiming> _policy;
    int _frames = 0;
    bool _ran = false;
};
