#pragma once

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BusRecorder.h"
#include "MatchRulesTestService.h"
#include "RecordingScoreTutorials.h"
#include "RecordingSeatViews.h"
#include "RecordingTextFlyouts.h"
#include "RecordingTrackingVarCounters.h"
#include "TablePlayer.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/HumanPlayer.h"
#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "rules/HumanPlayerScoreTraking.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/TournamentServiceScope.h"
#include "services/GlobalSettings.h"
#include "services/HapticsManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

namespace testsupport {

// A match scene with its rules and score controllers, the sound and haptics managers
// over recording backends, recording table seats, flyouts, tutorials and analytics
// counters, and the human seated with up to three bots (Bot1 ... Bot3). Cards are won
// in short notation: Win(Bot(1), "QS 2H 3H").
class ScoringTable : public SceneTest {
protected:
    ScoringTable() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        SoundNames::RegisterWithAudioPackage();
        platform::GameObject& managers = scene.CreateGameObject("Managers");
        managers.AddComponent<SoundManager>();
        managers.AddComponent<HapticsManager>();
    }

    ~ScoringTable() override {
        // The players and their trackers leave the bus before the scene goes.
        bots.clear();
        human.reset();
        platform::AudioPackage::Reset();
        GlobalSettings::RestoreShippingValues();
    }

    // The match with `rules` (the defaults when none) and its players; the bots' seats
    // and the human's have flyout sources.
    void SeatPlayers(std::optional<MatchRules> rules = std::nullopt, int botCount = 3) {
        bots.clear();
        human.reset();
        seats.sources.clear();
        service.inProgress = rules.has_value();
        service.rules = std::move(rules);
        platform::GameObject& match = scene.CreateGameObject("Match");
        rulesController = &match.AddComponent<RulesController>();
        score = &match.AddComponent<ScoreController>();
        score->SetTextFlyouts(&flyouts);
        score->SetScoreTutorials(&tutorials);
        human = std::make_unique<HumanPlayer>(*rulesController, "Human Player", *score);
        seats.sources[human.get()] = {0.0f, -800.0f, 0.0f};
        for (int seat = 1; seat <= botCount; ++seat) {
            bots.push_back(
                std::make_unique<TablePlayer>(*rulesController, "Bot" + std::to_string(seat)));
            seats.sources[bots.back().get()] = {100.0f * static_cast<float>(seat), 0.0f, 0.0f};
        }
        audio.ClearRequests();
        hapticsBackend.Clear();
        capture.Clear();
    }

    TablePlayer& Bot(int seat) { return *bots.at(static_cast<std::size_t>(seat - 1)); }
    HumanPlayerScoreTraking& HumanTracking() { return human->HumanScoreTracking(); }

    void Win(BasePlayer& player, std::string_view cards) {
        player.ReceiveCardsForDiscardPile(Cards(store, cards));
    }

    // Every player's hand points, human first: "Human Player 0, Bot1 15, ...".
    std::string HandPoints() const {
        std::string text =
            "Human Player " + std::to_string(human->PlayerScoreTracking().HeartsInCurrentHand());
        for (const auto& bot : bots)
            text += ", " + bot->Name() + " " +
                    std::to_string(bot->PlayerScoreTracking().HeartsInCurrentHand());
        return text;
    }

    MatchRulesTestService service;
    TournamentServiceScope serviceScope{service};
    platform::NullAudioBackend audio;
    platform::AudioPackage::BackendScope audioScope{audio};
    platform::NullHapticsBackend hapticsBackend;
    platform::HapticsPackage::BackendScope hapticsScope{hapticsBackend};
    RecordingTextFlyouts flyouts;
    RecordingScoreTutorials tutorials;
    RecordingSeatViews seats;
    RecordingTrackingVarCounters counters;
    // Before the players, so it records each event before what its listeners send.
    BusRecorder bus;
    platform::LogCapture capture;
    CardStore store;
    RulesController* rulesController = nullptr;
    ScoreController* score = nullptr;
    std::unique_ptr<HumanPlayer> human;
    std::vector<std::unique_ptr<TablePlayer>> bots;
};

}  // namespace testsupport
