#pragma once

#include <vector>

#include "cards/CardList.h"

// Deals consecutive blocks: with c cards and p players each gets c / p cards,
// player k those at k * (c / p) .. (k + 1) * (c / p) - 1, so the first seat
// takes the top block. Cards beyond p * (c / p) stay undealt.
class BlockDealer {
public:
    // No hands for a player count below 1.
    static std::vector<CardList> Deal(const CardList& deck, int playerCount);
};
