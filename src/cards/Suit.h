#pragma once

// The value orders cards (clubs lowest) and indexes the card tables.
enum class Suit : int {
    Clubs = 0,
    Diamonds = 1,
    Spades = 2,
    Hearts = 3,
};

// The enumerator name ("Clubs" ...); empty for a value outside the enumeration.
const char* SuitName(Suit suit);
