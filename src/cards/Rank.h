#pragma once

// The ace is listed first but carries the highest value: every rank comparison
// compares these values, and stored data holds them.
enum class Rank : int {
    Ace = 12,
    Two = 0,
    Three = 1,
    Four = 2,
    Five = 3,
    Six = 4,
    Seven = 5,
    Eight = 6,
    Nine = 7,
    Ten = 8,
    Jack = 9,
    Queen = 10,
    King = 11,
};

// The enumerator name ("Two" ... "Ace"); empty for a value outside the enumeration.
const char* RankName(Rank rank);
