#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/Rank.h"
#include "cards/Suit.h"

class Card;

// The short card text of reports and replays: the rank ("2" ... "10", "J", "Q", "K",
// "A") followed by the suit letter ("C", "D", "S", "H"), as in "QS" or "10H".
namespace CardNotation {

struct CardValue {
    Suit suit;
    Rank rank;
    bool operator==(const CardValue&) const = default;
};

std::string Text(const Card& card);
std::string Text(Suit suit, Rank rank);
// Exactly the text Text() writes (upper case); anything else gives nothing.
std::optional<CardValue> Parse(std::string_view text);

}  // namespace CardNotation
