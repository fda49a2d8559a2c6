#pragma once

#include <functional>
#include <vector>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class HeadlessTable;
class HeartsAIBrain;
class IntroController;
class MatchController;
class MatchTimeController;
class OutroController;
class PauseController;
class RulesController;
class ScoreController;
class UIController;

// The match's scene "Game - Base Match", the same in the app and the simulator:
// - the object "Match" carrying the rules, score, bots' configuration, clock, pause,
//   outro and match controllers;
// - the seats' brains: the human seat's (for policies that play as the bots do) and one
//   per bot seat.
// With presentation (the app) also the table's canvas, with the table itself (which
// answers the engine with its animations), the in-game tutorials (TutorialPanels), the
// intro's start panel, the score and clock along the top, and the outro panel, the
// developer panels (GameHistoryPanel), and the intro's object, whose controller starts
// the game.
// Without it (the simulator) the match object carries the table's stand-in
// (HeadlessTable), nothing is made to be seen, and whoever runs the match starts the
// game.
class BaseMatchScene {
public:
    // What the scene is made of; the bot brains by bot seat, null for a seat not played.
    struct Parts {
        platform::GameObject* matchObject = nullptr;
        RulesController* rules = nullptr;
        ScoreController* scores = nullptr;
        // Without presentation.
        HeadlessTable* table = nullptr;
        // With presentation.
        UIController* tableController = nullptr;
        MatchTimeController* clock = nullptr;
        PauseController* pause = nullptr;
        OutroController* outro = nullptr;
        MatchController* match = nullptr;
        HeartsAIBrain* humanBrain = nullptr;
        std::vector<HeartsAIBrain*> botBrains;
        IntroController* intro = nullptr;

        // Throws std::out_of_range for a seat without a brain.
        HeartsAIBrain& BotBrain(int botSeat) const;
    };
    // Seats the players once the scene is built, before its components wake: the match
    // controller needs its seat brains and the table its human policy before the game
    // starts.
    using SeatPlayers = std::function<void(const Parts& parts)>;

    static constexpr int kBotSeats = 3;

    // Builds the scene and makes the bot portraits' tournament draw, which comes after the
    // location's (LocationManager::SelectLevelForMatch, made as the match's scenes are
    // chosen) and before the game's.
    static Parts Build(platform::Scene& scene, bool withPresentation);
    // Registers the builder under the scene's name.
    static void Register(bool withPresentation, SeatPlayers seatPlayers);
};
