#pragma once

#include <string>

#include "cards/CardList.h"
#include "engine/BasePlayer.h"

// A bot without a tree: it passes its first three cards and plays its first legal card.
class RandomAIPlayer : public BasePlayer {
public:
    RandomAIPlayer(const RulesController& rulesController, std::string name);

    void RequestThreeCards() override;
    void HandleTrickCards(const CardList& cards, const RoundDescription& roundDescription) override;
};
