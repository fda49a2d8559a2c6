#pragma once

#include <string>
#include <utility>
#include <vector>

// A bot's trick strategies; authored configuration and trees store these values.
enum class TrickStrategy {
    PlayRandom = 0,
    PlayLowest = 1,
    PlayHighest = 2,
    PlayHighestThatLoses = 3,
    PlayLowestThatWins = 4,
    VoidByWinningDiamonds = 5,
    VoidByWinningClubs = 6,
    VoidByWinningSpades = 7,
    UseQueenOfSpades = 8,
    VoidSpades = 9,
    VoidClubs = 10,
    VoidDiamonds = 11,
    Void = 12,
    PreventShootingToTheMoonFromAnyone = 13,
    PreventShootingToTheMoonFromThePlayer = 14,
    ShootForTheMoonWhenThingsGoBad = 15,
};

// Every member with its name as tree files spell it, in value order.
const std::vector<std::pair<std::string, TrickStrategy>>& TrickStrategyNames();
