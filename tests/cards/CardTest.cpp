/*
 * Checks how a single card is recognised, compared and printed. Identity and order come from suit
 * and rank, not from the object, so separately created cards can be equal. The tests also fix what
 * happens at the edges: a null card in a comparison, and suits outside the enum when a symbol is
 * asked for.
 */
#include "cards/Card.h"

#include <gtest/gtest.h>

#include <string>

#include "CardNotation.h"
#include "cards/CardStore.h"

TEST(Card, OnlyTheQueenOfSpadesIsTheQueenOfSpades) {
    CardStore store;
    const CardList cards = Cards(store, "QS QH KS JS 2C");
    EXPECT_TRUE(cards[0]->IsQueenOfSpades());
    for (std::size_t i = 1; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]->ToString());
        EXPECT_FALSE(cards[i]->IsQueenOfSpades());
    }
}

TEST(Card, IsCardAndCompareMatchOnBothSuitAndRank) {
    const Card queen(Suit::Spades, Rank::Queen);
    EXPECT_TRUE(queen.IsCard(Rank::Queen, Suit::Spades));
    EXPECT_FALSE(queen.IsCard(Rank::Queen, Suit::Hearts));
    EXPECT_FALSE(queen.IsCard(Rank::King, Suit::Spades));

    EXPECT_TRUE(queen.Compare(Card(Suit::Spades, Rank::Queen)));
    EXPECT_FALSE(queen.Compare(Card(Suit::Hearts, Rank::Queen)));
    EXPECT_FALSE(queen.Compare(Card(Suit::Spades, Rank::Jack)));
}

TEST(Card, CompareToOrdersBySuitThenRank) {
    struct Case {
        const char* left;
        const char* right;
        int expected;
    };
    // Clubs before every diamond whatever the ranks; two before ace within a suit.
    const Case cases[] = {
        {"AC", "2D", -1}, {"2D", "AC", 1},  {"2H", "AH", -1}, {"AH", "2H", 1},
        {"KS", "AS", -1}, {"AS", "2H", -1}, {"QS", "QS", 0},  {"AD", "2S", -1},
    };
    CardStore store;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        // The temporary list is gone after this line, but the card belongs to the store and stays
        // valid. In the "QS" row the two sides are separate objects and still compare as 0.
        const Card* left = Cards(store, c.left)[0];
        const Card* right = Cards(store, c.right)[0];
        // The sign alone is not enough: the result must be exactly -1, 0 or 1.
        EXPECT_EQ(left->CompareTo(right), c.expected);
    }
}

TEST(Card, CompareToNullIsZero) {
    const Card card(Suit::Hearts, Rank::Ace);
    // An equal card gives zero as well, so the result alone cannot tell null from a tie.
    EXPECT_EQ(card.CompareTo(nullptr), 0);
}

TEST(Card, ToStringIsSymbolSpaceRankName) {
    EXPECT_EQ(Card(Suit::Spades, Rank::Queen).ToString(), "\u2660 Queen");
    EXPECT_EQ(Card(Suit::Clubs, Rank::Two).ToString(), "\u2663 Two");
    EXPECT_EQ(Card(Suit::Hearts, Rank::Ace).ToString(), "\u2665 Ace");
    EXPECT_EQ(Card(Suit::Diamonds, Rank::Ten).ToString(), "\u2666 Ten");
}

TEST(Card, ToStringOfAnOutOfRangeSuitHasNoSymbol) {
    // The separating space is written even when the symbol is empty, which leaves it at the front.
    EXPECT_EQ(Card(static_cast<Suit>(4), Rank::Queen).ToString(), " Queen");
}

TEST(Card, SuitSymbols) {
    struct Case {
        Suit suit;
        const char* symbol;
        const char* extended;
    };
    const Case cases[] = {
        {Suit::Clubs, "\u2663", "\u2663 Clubs"},   {Suit::Diamonds, "\u2666", "\u2666 Diamonds"},
        {Suit::Spades, "\u2660", "\u2660 Spades"}, {Suit::Hearts, "\u2665", "\u2665 Hearts"},
        {static_cast<Suit>(-1), "", ""},           {static_cast<Suit>(4), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.suit));
        // These are C strings, so STREQ compares their text where EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(Card::SuitSymbol(c.suit), c.symbol);
        EXPECT_STREQ(Card::SuitSymbolExtended(c.suit), c.extended);
    }
}
