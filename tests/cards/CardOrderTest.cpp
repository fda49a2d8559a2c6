/*
 * Compares SortBySuitThenRank with standard library sorts driven by Card::CompareTo, over shuffled
 * hands. The lists hold card pointers, so equality means the same objects in the same places, not
 * just equal suits and ranks. The first test uses duplicate cards to check stability, and the
 * second uses distinct cards to cover the sizes from an empty hand to a full deck.
 */
#include "cards/CardOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>

#include "CardNotation.h"

namespace {

TEST(CardOrder, SortsAsCompareToOrdersKeepingEqualCardsInTheirOrder) {
    CardStore store;
    // Two of each card, so that equal cards show whether their order is kept.
    const CardList deck = Cards(store,
                                "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AC 2D 3D 4D 5D 6D 7D 8D 9D TD "
                                "JD QD KD AD 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AS 2H 3H 4H 5H "
                                "6H 7H 8H 9H TH JH QH KH AH");
    CardList cards = deck;
    const CardList again = Cards(store, Notation(deck));
    cards.insert(cards.end(), again.begin(), again.end());
    // The fixed seed makes the engine give the same numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        std::shuffle(cards.begin(), cards.end(), shuffle);
        // Sizes run from 1 to 26: round 25 takes 26 cards and round 26 starts again at 1.
        CardList hand(cards.begin(), cards.begin() + 1 + round % 26);
        CardList expected = hand;
        std::stable_sort(expected.begin(), expected.end(), [](const Card* left, const Card* right) {
            return left->CompareTo(right) < 0;
        });
        SortBySuitThenRank(hand);
        EXPECT_EQ(hand, expected);
    }
}

TEST(CardOrder, SortsHandsOfDistinctCardsOfEverySizeAsCompareToOrders) {
    CardStore store;
    CardList deck = Cards(store,
                          "AH KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AS KS QS JS TS 9S 8S 7S 6S 5S "
                          "4S 3S 2S AD KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D AC KC QC JC TC 9C 8C "
                          "7C 6C 5C 4C 3C 2C");
    std::mt19937 shuffle(11);
    for (std::size_t size = 0; size <= deck.size(); ++size) {
        SCOPED_TRACE(size);
        std::shuffle(deck.begin(), deck.end(), shuffle);
        CardList hand(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
        CardList expected = hand;
        // No two cards are equal here, so there is one right order and an unstable sort is enough.
        std::sort(expected.begin(), expected.end(), [](const Card* left, const Card* right) {
            return left->CompareTo(right) < 0;
        });
        SortBySuitThenRank(hand);
        EXPECT_EQ(hand, expected);
    }
}

}  // namespace
