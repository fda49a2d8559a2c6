#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/HumanPlayer.h"
#include "engine/events/GameEventInfo.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"
#include "rules/RulesDefaults.h"
#include "rules/ScoreController.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "support/SceneTest.h"

// A player's hand: the penalty cards it won, in short notation, and its place.
struct HandResult {
    const char* cards;
    int rank;
};

// A bot that never decides: the tests only hand it the tricks it won.
class SummaryBot : public BasePlayer {
public:
    SummaryBot(const RulesController& rules, std::string name)
        : BasePlayer(rules, std::move(name)) {}
    void RequestThreeCards() override {}
    void HandleTrickCards(const CardList&, const RoundDescription&) override {}
};

// A match's rules and score, the human and three bots, a sound manager over a recording
// backend and a canvas. Hands end with their penalty cards and places set in short
// notation: EndHand({{"QS 2H", 1}, {"", 0}, ...}), human first.
class SummaryTable : public testsupport::SceneTest {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;
    // The medal pictures by place.
    static constexpr std::string_view kMedals[] = {"gold", "silver", "bronze", "wood"};

    SummaryTable() {
        SoundNames::RegisterWithAudioPackage();
        scene.CreateGameObject("Managers").AddComponent<SoundManager>();
        platform::GameObject& match = scene.CreateGameObject("Match");
        rules = &match.AddComponent<RulesController>();
        score = &match.AddComponent<ScoreController>();
        players.push_back(std::make_unique<HumanPlayer>(*rules, "Human", *score));
        for (const char* name : {"Left", "Top", "Right"})
            players.push_back(std::make_unique<SummaryBot>(*rules, name));
        canvas.AddComponent<platform::Canvas>();
    }
    ~SummaryTable() override {
        // The trackers leave the bus before the scene goes.
        players.clear();
        EventSystemHandler::Instance().CleanAllEvents();
        platform::AudioPackage::Reset();
    }

    // Hand `round` starts, every player wins its cards, the points join the totals and the
    // places are given out.
    void EndHand(int round, const std::vector<HandResult>& results) {
        GameEventInfo start;
        start.CurrentRound = round;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, &start);
        for (std::size_t seat = 0; seat < results.size(); ++seat) {
            if (*results[seat].cards != '\0')
                players[seat]->ReceiveCardsForDiscardPile(Cards(store, results[seat].cards));
        }
        for (std::size_t seat = 0; seat < results.size(); ++seat) {
            players[seat]->PlayerScoreTracking().CalculateHearts();
            players[seat]->PlayerScoreTracking().SetPlayerRoundRank(results[seat].rank);
        }
    }

    const ::PlayerScoreTracking& Tracking(std::size_t seat) const {
        return players[seat]->PlayerScoreTracking();
    }

    void Step(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame)
            app.Tick(kFrame);
    }

    static float A() { return RulesDefaults::defaultRoundSummaryAnimationTime(); }
    static float S() { return RulesDefaults::defaultRoundSummaryTime(); }

    platform::NullAudioBackend audio;
    platform::AudioPackage::BackendScope audioScope{audio};
    CardStore store;
    RulesController* rules = nullptr;
    ScoreController* score = nullptr;
    std::vector<std::unique_ptr<BasePlayer>> players;
    platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
};
