#pragma once

#include <string>
#include <utility>
#include <vector>

// A bot's passing strategies; authored configuration and trees store these values, so
// they never change (1 and 2 are retired).
enum class PassStrategy {
    PassRandom = 0,
    LowDiamonds = 3,
    HighDiamonds = 4,
    SaveLowClubs = 5,
    SaveHighClubs = 6,
    SaveLowSpades = 7,
    SaveHighSpades = 8,
    Pass2OfClubs = 9,
    PassQOfSpades = 10,
    PassQKAOfSpades = 11,
    PassKAOfSpades = 12,
    PassAtLeastOneDiamond = 13,
    PassAtLeastOneClub = 14,
};

// Every member with its name as tree files spell it, in value order.
const std::vector<std::pair<std::string, PassStrategy>>& PassStrategyNames();
