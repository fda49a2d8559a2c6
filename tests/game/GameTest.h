#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrainFactory.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/TrickTurnInfo.h"
#include "game/HeartsGame.h"
#include "game/ISeatBrains.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "support/SceneTest.h"

// A tournament match in progress with fixed parameters and scripted random values.
class ScriptedMatchService : public ScriptedTournamentService {
public:
    ScriptedMatchService(MatchRules rules, std::vector<float> values)
        : ScriptedTournamentService(std::move(values)), _rules(std::move(rules)) {}

    bool IsMatchInProgress() const override { return true; }
    std::optional<MatchRules> GetMatchRules() const override { return _rules; }

private:
    MatchRules _rules;
};

// The bot seats' brains, made on demand in the test's scene; remembers which seats the
// game asked for.
class TestSeatBrains : public ISeatBrains {
public:
    explicit TestSeatBrains(platform::Scene& scene) : _scene(scene) {}

    HeartsAIBrain& BotSeatBrain(int botSeat) override {
        askedSeats.push_back(botSeat);
        return CreateHeartsAIBrain(_scene.CreateGameObject("Bot Seat " + std::to_string(botSeat)),
                                   BotTreeForSeat(botSeat));
    }

    std::vector<int> askedSeats;

private:
    platform::Scene& _scene;
};

// A match scene with the rules, the score and the bots' strategy, and a game built on
// it. Random values are all 0 unless a test scripts them: every shuffle then leaves
// the ordered deck (clubs, diamonds, spades, hearts, each from the two up), so the
// human holds the first block.
class GameTest : public testsupport::SceneTest {
protected:
    // Draws of a default four-player match while seating and dealing: three bots with
    // 1 + 39 planned plays each, the first shuffle, the golden opponent.
    static constexpr int kDefaultSetUpDraws = 3 * 40 + 52 + 1;

    void TearDown() override {
        game.reset();
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    HeartsGame& StartGame(MatchRules rules = {}, std::vector<float> values = {}) {
        if (values.empty())
            values.assign(2000, 0.0f);
        service.emplace(std::move(rules), std::move(values));
        scope.emplace(*service);
        platform::GameObject& match = scene.CreateGameObject("Match");
        this->rules = &match.AddComponent<RulesController>();
        scores = &match.AddComponent<ScoreController>();
        match.AddComponent<BotsConfig>();
        game = std::make_unique<HeartsGame>(*this->rules, *scores, brains);
        return *game;
    }

    BasePlayer& Player(int seat) const { return *game->Players()[seat]; }

    static void Dispatch(std::string_view eventName, const IEventInfo* info = nullptr) {
        EventSystemHandler::Instance().DispatchEvent(eventName, nullptr, info);
    }

    // The human confirms `cards`, as the table's controls report it.
    static void HumanChooses(const CardList& cards) {
        TrickTurnInfo info;
        info.SelectedCards = cards;
        Dispatch(EventsIDs::ON_CARDS_SELECTION_COMPLETED, &info);
    }

    static std::vector<std::string> Names(const std::vector<BasePlayer*>& players) {
        std::vector<std::string> names;
        for (const BasePlayer* player : players)
            names.push_back(player->Name());
        return names;
    }

    platform::LogCapture log;
    std::optional<ScriptedMatchService> service;
    std::optional<TournamentServiceScope> scope;
    RulesController* rules = nullptr;
    ScoreController* scores = nullptr;
    TestSeatBrains brains{scene};
    std::unique_ptr<HeartsGame> game;
};
