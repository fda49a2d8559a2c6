#pragma once

#include <vector>

#include "engine/CardsExchange.h"

// What a passing turn exchanged, in receiver order (the hand's first player first).
class PassTurnResult {
public:
    std::vector<CardsExchange> Exchanges;
};
