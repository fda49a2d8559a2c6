/*
 * Converts cards to short text and back through one pair of tables, so what Text writes, Parse
 * reads. Enum values serve directly as table indices, so the tables must follow the enum order.
 */
#include "app/CardNotation.h"

#include <array>

#include "cards/Card.h"

namespace CardNotation {

namespace {

// Indexed by the rank's value (Two = 0 ... Ace = 12) and the suit's value.
constexpr std::array<std::string_view, 13> kRanks = {"2", "3",  "4", "5", "6", "7", "8",
                                                     "9", "10", "J", "Q", "K", "A"};
constexpr std::array<char, 4> kSuits = {'C', 'D', 'S', 'H'};

}  // namespace

std::string Text(Suit suit, Rank rank) {
    std::string text(kRanks[static_cast<std::size_t>(rank)]);
    text += kSuits[static_cast<std::size_t>(suit)];
    return text;
}

std::string Text(const Card& card) {
    return Text(card.suit, card.rank);
}

std::optional<CardValue> Parse(std::string_view text) {
    // Must come first: on empty text the size minus one would wrap and back() would be undefined.
    if (text.size() < 2)
        return std::nullopt;
    // The suit is the last character and the rank all before it: "10H" splits into "10" (index 8)
    // and 'H' (index 3).
    const std::string_view rankText = text.substr(0, text.size() - 1);
    const char suitLetter = text.back();
    std::optional<CardValue> value;
    for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
        if (kSuits[suit] != suitLetter)
            continue;
        for (std::size_t rank = 0; rank < kRanks.size(); ++rank) {
            if (kRanks[rank] == rankText)
                value = CardValue{static_cast<Suit>(suit), static_cast<Rank>(rank)};
        }
    }
    return value;
}

}  // namespace CardNotation
