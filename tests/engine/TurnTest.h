#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TurnTestPlayer.h"
#include "TurnTestTable.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/BasePlayer.h"
#include "engine/EventSystemHandler.h"
#include "engine/RoundDescription.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "services/GlobalSettings.h"
#include "support/SceneTest.h"

// A table of scripted players around one hand, with the table's part played by
// TurnTestTable.
class TurnTest : public testsupport::SceneTest {
protected:
    void TearDown() override {
        GlobalSettings::RestoreShippingValues();
        EventSystemHandler::Instance().CleanAllEvents();
    }

    // "Human Player", then "Bot1" ... in seat order; the hand's list starts at seat
    // `leader`, as the hand leaves it after rotating to a trick winner.
    void SeatPlayers(int count, int leader = 0) {
        for (int seat = 0; seat < count; ++seat)
            seats.push_back(std::make_unique<TurnTestPlayer>(
                rules, seat == 0 ? "Human Player" : "Bot" + std::to_string(seat)));
        for (int i = 0; i < count; ++i)
            order.push_back(seats[(leader + i) % count].get());
    }

    RoundDescription& StartHand(int roundIndex) {
        round.emplace(order, roundIndex, Suit::Clubs, Rank::Two);
        return *round;
    }

    TurnTestPlayer& Seat(int seat) { return *seats[seat]; }
    void Deal(int seat, std::string_view hand) { Seat(seat).ReceiveCards(Cards(store, hand)); }

    // The cards of `notation`, found by value in the player's hand.
    static CardList HandCards(const BasePlayer& player, std::string_view notation) {
        CardList found;
        CardStore lookup;
        for (const Card* wanted : Cards(lookup, notation))
            for (const Card* card : player.Cards())
                if (card->Compare(*wanted))
                    found.push_back(card);
        return found;
    }

    static std::vector<std::string> Names(const std::vector<const BasePlayer*>& players) {
        std::vector<std::string> names;
        for (const BasePlayer* player : players)
            names.push_back(player->Name());
        return names;
    }

    // First, so the rules' own start-up lines stay out of the test output too.
    platform::LogCapture log;
    TurnTestTable table;
    RulesController& rules = scene.CreateGameObject("Match").AddComponent<RulesController>();
    CardStore store;
    std::vector<std::unique_ptr<TurnTestPlayer>> seats;
    std::vector<BasePlayer*> order;
    std::optional<RoundDescription> round;
};
