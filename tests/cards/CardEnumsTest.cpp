/*
 * Pins the numeric values and printed names of the card enums, and the reading of names back into
 * values. The name checks start from a cast integer, so reordering enumerators fails here even if
 * their names stay the same. The card notation used by other tests depends on that order too,
 * since it casts a string index to a suit or rank.
 */
#include <gtest/gtest.h>

#include "cards/CardColor.h"
#include "cards/Rank.h"
#include "cards/ShuffleDifficulty.h"
#include "cards/Suit.h"

// The values are stored and compared, so they are pinned here.
TEST(CardEnums, NamesMatchTheEnumeratorsAndValues) {
    const char* rankNames[] = {"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                               "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    for (int value = 0; value < 13; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(RankName(static_cast<Rank>(value)), rankNames[value]);
    }
    EXPECT_EQ(static_cast<int>(Rank::Ace), 12);

    const char* suitNames[] = {"Clubs", "Diamonds", "Spades", "Hearts"};
    for (int value = 0; value < 4; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(SuitName(static_cast<Suit>(value)), suitNames[value]);
    }

    EXPECT_EQ(CardColorName(static_cast<CardColor>(0)), "Red");
    EXPECT_EQ(CardColorName(static_cast<CardColor>(1)), "Black");

    const char* difficultyNames[] = {"All", "Easy", "Medium", "Hard"};
    for (int value = 0; value < 4; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ShuffleDifficultyName(static_cast<ShuffleDifficulty>(value)),
                  difficultyNames[value]);
    }
}

TEST(CardEnums, OutOfRangeValuesHaveEmptyNames) {
    // One past the last value of each enum: 13 ranks, 4 suits, 2 colors and 4 difficulties,
    // counted from zero.
    EXPECT_EQ(RankName(static_cast<Rank>(13)), "");
    EXPECT_EQ(SuitName(static_cast<Suit>(4)), "");
    EXPECT_EQ(CardColorName(static_cast<CardColor>(2)), "");
    EXPECT_EQ(ShuffleDifficultyName(static_cast<ShuffleDifficulty>(4)), "");
}

TEST(CardEnums, NamesReadBackToTheirEnumerators) {
    // The second argument comes back when no name matches, so it differs from the expected value
    // in these three lines.
    EXPECT_EQ(Utility::StringToEnum("Ace", Rank::Two), Rank::Ace);
    EXPECT_EQ(Utility::StringToEnum("Hearts", Suit::Clubs), Suit::Hearts);
    EXPECT_EQ(Utility::StringToEnum("Black", CardColor::Red), CardColor::Black);
    // Matching is case-sensitive: "ace" finds nothing and gives the fallback.
    EXPECT_EQ(Utility::StringToEnum("ace", Rank::Two), Rank::Two);
}
