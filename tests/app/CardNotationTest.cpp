/*
 * Converts cards to short texts and back and checks both directions. A loop over all 52 cards
 * tests the round trip, a table pins the literal texts, and a list of near misses must not parse.
 */
#include "app/CardNotation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cards/Card.h"

TEST(CardNotation, EveryCardReadsBackFromItsText) {
    std::set<std::string> texts;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const Card card(static_cast<Suit>(suit), static_cast<Rank>(rank));
            const std::string text = CardNotation::Text(card);
            SCOPED_TRACE(text);
            texts.insert(text);
            const auto parsed = CardNotation::Parse(text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->suit, card.suit);
            EXPECT_EQ(parsed->rank, card.rank);
        }
    }
    // 4 suits times 13 ranks; two cards sharing a text would leave fewer entries in the set.
    EXPECT_EQ(texts.size(), 52u);
}

// The round trip would also pass with the suit written first, so order and letters are pinned
// here.
TEST(CardNotation, WritesRankThenSuitLetter) {
    struct Case {
        Suit suit;
        Rank rank;
        const char* text;
    };
    const Case cases[] = {
        {Suit::Spades, Rank::Queen, "QS"}, {Suit::Hearts, Rank::Ten, "10H"},
        {Suit::Clubs, Rank::Two, "2C"},    {Suit::Diamonds, Rank::Ace, "AD"},
        {Suit::Clubs, Rank::Jack, "JC"},   {Suit::Hearts, Rank::King, "KH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CardNotation::Text(c.suit, c.rank), c.text);
    }
}

TEST(CardNotation, RejectsTextsItNeverWrites) {
    // Parsing is strict: lower case, T for ten or a leading zero is refused, not normalised.
    for (const char* text : {"", "Q", "qs", "QX", "1H", "11H", "010H", "TH", "Q S", "QSS", "H10"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CardNotation::Parse(text).has_value());
    }
}
