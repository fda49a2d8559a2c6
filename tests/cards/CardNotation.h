#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cards/Card.h"
#include "cards/CardList.h"
#include "cards/CardStore.h"

// Short notation for test fixtures: "2C QS AH TD" (rank 2-9, T, J, Q, K, A;
// suit C, D, S, H). Each call makes new cards in the store.
inline CardList Cards(CardStore& store, std::string_view notation) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    constexpr std::string_view kSuits = "CDSH";
    CardList cards;
    std::istringstream words{std::string(notation)};
    std::string word;
    while (words >> word) {
        const auto rank = word.size() == 2 ? kRanks.find(word[0]) : std::string_view::npos;
        const auto suit = word.size() == 2 ? kSuits.find(word[1]) : std::string_view::npos;
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            throw std::invalid_argument("bad card notation: " + word);
        cards.push_back(store.Create(static_cast<Suit>(suit), static_cast<Rank>(rank)));
    }
    return cards;
}

// The same notation back, to compare lists in one readable assertion.
inline std::string Notation(const CardList& cards) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    constexpr std::string_view kSuits = "CDSH";
    std::string text;
    for (const Card* card : cards) {
        if (!text.empty())
            text += ' ';
        text += kRanks[static_cast<std::size_t>(card->rank)];
        text += kSuits[static_cast<std::size_t>(card->suit)];
    }
    return text;
}
