#pragma once

#include <string>
#include <utility>

#include "cards/CardList.h"
#include "engine/BasePlayer.h"

// A bot seat that never answers on its own: tests drive it directly.
class TablePlayer : public BasePlayer {
public:
    TablePlayer(const RulesController& rules, std::string name)
        : BasePlayer(rules, std::move(name)) {}

    void RequestThreeCards() override { ++passRequests; }
    void HandleTrickCards(const CardList& cards, const RoundDescription&) override {
        offeredCards = cards;
    }

    int passRequests = 0;
    CardList offeredCards;
};
