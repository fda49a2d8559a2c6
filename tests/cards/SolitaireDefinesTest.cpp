/*
 * Checks the arithmetic between a card index and its suit, rank and colour. An index is 13 times
 * the suit's place plus the rank, with suits in the order clubs, diamonds, spades, hearts and
 * ranks from two up to ace.
 */
#include "cards/SolitaireDefines.h"

#include <gtest/gtest.h>

TEST(SolitaireDefines, EveryIndexRoundTripsThroughSuitAndRank) {
    for (int index = 0; index < 52; ++index) {
        SCOPED_TRACE(index);
        const Suit suit = SolitaireDefines::SuitFromCardIndex(index);
        const Rank rank = SolitaireDefines::RankFromCardIndex(index);
        EXPECT_EQ(SolitaireDefines::CardIndexFromSuitAndRank(suit, rank), index);
    }
    // Diamonds start at 13 and the ace is rank 12, giving 25; 36 is 26 + 10, the queen of spades.
    EXPECT_EQ(SolitaireDefines::CardIndexFromSuitAndRank(Suit::Diamonds, Rank::Ace), 25);
    EXPECT_EQ(SolitaireDefines::SuitFromCardIndex(26), Suit::Spades);
    EXPECT_EQ(SolitaireDefines::RankFromCardIndex(36), Rank::Queen);
}

TEST(SolitaireDefines, IndicesOutsideTheDeckGiveSpadesTwoAndBlack) {
    for (int index : {52, 53, 100, -1, -13}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(SolitaireDefines::SuitFromCardIndex(index), Suit::Spades);
        EXPECT_EQ(SolitaireDefines::RankFromCardIndex(index), Rank::Two);
        // Black follows from the fallback suit, spades.
        EXPECT_EQ(SolitaireDefines::CardColorFromCardIndex(index), CardColor::Black);
    }
}

TEST(SolitaireDefines, ClubsAndSpadesAreBlackDiamondsAndHeartsRed) {
    EXPECT_EQ(SolitaireDefines::CardColorFromSuit(Suit::Clubs), CardColor::Black);
    EXPECT_EQ(SolitaireDefines::CardColorFromSuit(Suit::Spades), CardColor::Black);
    EXPECT_EQ(SolitaireDefines::CardColorFromSuit(Suit::Diamonds), CardColor::Red);
    EXPECT_EQ(SolitaireDefines::CardColorFromSuit(Suit::Hearts), CardColor::Red);
    // 13 is the first diamond and 51 the last heart, the outer ends of the red suits.
    EXPECT_EQ(SolitaireDefines::CardColorFromCardIndex(13), CardColor::Red);
    EXPECT_EQ(SolitaireDefines::CardColorFromCardIndex(51), CardColor::Red);
}
