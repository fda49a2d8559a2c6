#pragma once

enum class CardColor : int {
    Red = 0,
    Black = 1,
};

// The enumerator name ("Red", "Black"); empty for a value outside the enumeration.
const char* CardColorName(CardColor color);
