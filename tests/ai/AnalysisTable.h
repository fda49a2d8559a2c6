#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAIValues.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/EventSystemHandler.h"
#include "engine/RoundDescription.h"
#include "platform/bt/Blackboard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/TablePlayer.h"
#include "services/GlobalSettings.h"
#include "support/SceneTest.h"

// A four-seat hand in its trick turns, seen by the bot in seat 0 through its tree's
// blackboard. Seat 0 leads, so the trick's cards come from seats 0, 1, ... in order.
class AnalysisTable : public testsupport::SceneTest {
protected:
    void SetUp() override {
        for (int seat = 0; seat < 4; ++seat) {
            seats.push_back(std::make_unique<TablePlayer>(rules, "Bot" + std::to_string(seat)));
            order.push_back(seats.back().get());
        }
        values.SetPlayer(*seats[0]);
        HeartsAIBlackBoard::BindValues(blackboard, values);
        round.emplace(order, 0, Suit::Clubs, Rank::Two);
    }

    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    // The trick so far in playing order (may be empty), then a trick request offering
    // `choosable`.
    HeartsAIBlackBoard Request(std::string_view trick, std::string_view choosable) {
        const CardList played = Cards(store, trick);
        for (std::size_t i = 0; i < played.size(); ++i)
            round->AddPlayedCard(played[i], order[i]);
        offered = Cards(store, choosable);
        values.UpdateValues(offered, &*round, false);
        return HeartsAIBlackBoard(blackboard);
    }

    // First, so the set-up's own log lines stay out of the test output too.
    platform::LogCapture log;
    RulesController& rules = scene.CreateGameObject("Match").AddComponent<RulesController>();
    CardStore store;
    std::vector<std::unique_ptr<TablePlayer>> seats;
    std::vector<BasePlayer*> order;
    std::optional<RoundDescription> round;
    HeartsAIValues values;
    platform::bt::Blackboard blackboard;
    CardList offered;
};

// The card's notation, or "none" for null.
inline std::string NotationOrNone(const Card* card) {
    return card == nullptr ? "none" : Notation({card});
}
