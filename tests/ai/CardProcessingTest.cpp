/*
 * Checks the card searches the bots use to pick from the cards they may play. WouldCardWin is
 * tested on bare pairs of cards; the other searches run on a blackboard that Request builds from a
 * trick and a list of choosable cards written in short notation, such as QH for the queen of
 * hearts. Two orders matter: SearchCardOnHand walks the cards in penalty order, whereas the
 * searches by suit and rank follow the order in which the cards were offered. Results are compared
 * as notation, with "none" standing for no card found.
 */
#include "ai/CardProcessing.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "AnalysisTable.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;
using CardProcessing = AIAnalysis::CardProcessing;
using CardRange = CardProcessing::CardRange;

struct WinCase {
    const char* name;
    const char* card;
    const char* leadCard;
    bool wins;
};

class CardProcessingWouldCardWin : public testing::TestWithParam<WinCase> {};

TEST_P(CardProcessingWouldCardWin, OnlyAHigherCardOfTheLeadSuitWins) {
    CardStore store;
    // Both cards are parsed from one string, so index 0 is the card under test and index 1 the
    // lead card.
    const CardList cards = Cards(store, std::string(GetParam().card) + " " + GetParam().leadCard);
    EXPECT_EQ(CardProcessing::WouldCardWin(*cards[0], *cards[1]), GetParam().wins);
}

// The off-suit rows use high cards on purpose: the ace of spades outranks the nine of hearts and
// still loses, because suit is decided before rank.
INSTANTIATE_TEST_SUITE_P(Cards, CardProcessingWouldCardWin,
                         testing::Values(WinCase{"HigherOfTheSameSuit", "QH", "9H", true},
                                         WinCase{"LowerOfTheSameSuit", "3H", "9H", false},
                                         WinCase{"OneAboveATwo", "3C", "2C", true},
                                         WinCase{"NothingBeatsAnAce", "KD", "AD", false},
                                         WinCase{"OffSuitAceLoses", "AS", "9H", false},
                                         WinCase{"OffSuitQueenOfSpadesLoses", "QS", "2D", false}),
                         [](const testing::TestParamInfo<WinCase>& info) {
                             return info.param.name;
                         });

struct SearchCase {
    const char* name;
    // The trick so far in playing order; its lead card is the one winning it.
    const char* trick;
    // Listed out of penalty order, so a search that merely took the first offered card would fail
    // some rows.
    const char* choosable;
    // True asks for a card that would take the trick, false for one that would lose it.
    bool thatWinsTrick;
    // True searches from the most dangerous card down, false from the safest up.
    bool highestRisk;
    const char* found;
};

// AnalysisTable is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class CardProcessingSearch : public AnalysisTable,
                             public testing::WithParamInterface<SearchCase> {};

// For 3H QH 2C against 9H the penalty order is 2C 3H QH. Looking for a loser from the dangerous
// end, the search passes over QH, which would win, and stops at 3H. Looking for a winner from the
// safe end, it passes over 2C, which is off suit, and 3H, which is too low, and stops at QH.
TEST_P(CardProcessingSearch, FindsTheFirstCardInPenaltyOrderThatWinsOrLoses) {
    const SearchCase& row = GetParam();
    const HeartsAIBlackBoard variables = Request(row.trick, row.choosable);
    EXPECT_EQ(NotationOrNone(
                  CardProcessing::SearchCardOnHand(variables, row.thatWinsTrick, row.highestRisk)),
              row.found);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, CardProcessingSearch,
    testing::Values(
        // Penalty order 2C 3H QH.
        SearchCase{"SafestWinner", "9H", "3H QH 2C", true, false, "QH"},
        SearchCase{"SafestLoserIsTheOffSuitClub", "9H", "3H QH 2C", false, false, "2C"},
        SearchCase{"MostDangerousLoserSkipsTheWinningQueen", "9H", "3H QH 2C", false, true, "3H"},
        SearchCase{"MostDangerousWinner", "9H", "3H QH 2C", true, true, "QH"},
        SearchCase{"NothingBeatsTheAceOfDiamonds", "AD", "2D KD 5C", true, false, "none"},
        SearchCase{"NothingBeatsTheAceOfDiamondsFromTheTop", "AD", "2D KD 5C", true, true, "none"},
        SearchCase{"KingOfDiamondsDucksUnderTheAce", "AD", "2D KD 5C", false, true, "KD"},
        // Penalty order 4C 3H AS QS while the queen is live.
        SearchCase{"QueenOfSpadesDucksUnderTheKing", "KS", "QS AS 3H 4C", false, true, "QS"},
        SearchCase{"AceOfSpadesTakesTheKing", "KS", "QS AS 3H 4C", true, false, "AS"},
        // The king of diamonds leads the trick, not the five that opened it.
        SearchCase{"BeatsTheWinningCardNotTheFirst", "5D KD", "QD 2D", true, false, "none"},
        SearchCase{"QueenUnderTheWinningKingLoses", "5D KD", "QD 2D", false, true, "QD"},
        SearchCase{"OffSuitCardsAlwaysLose", "2C", "AH QS", false, true, "QS"},
        SearchCase{"OffSuitCardsNeverWin", "2C", "AH QS", true, false, "none"},
        // No lead card yet: there is nothing to win or lose against.
        SearchCase{"EmptyTrickFindsNothing", "", "3H QH 2C", false, false, "none"}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

struct HandCase {
    const char* name;
    const char* choosable;
    Suit suit;
    CardRange range;
    // The expected card in notation, or "none"; the test of HoldsCardWithRank reads the same field
    // as a yes or no.
    const char* found;
};

class CardProcessingRange : public AnalysisTable, public testing::WithParamInterface<HandCase> {};

TEST_P(CardProcessingRange, FindsTheFirstChoosableCardOfTheSuitInTheRange) {
    const HandCase& row = GetParam();
    // The trick is the same for all rows and does not limit the result: spades, hearts and
    // diamonds are found although a club leads.
    const HeartsAIBlackBoard variables = Request("2C", row.choosable);
    EXPECT_EQ(
        NotationOrNone(CardProcessing::GetCardFromHandWithRank(variables, row.suit, row.range)),
        row.found);
}

// Runs the same rows through the yes-or-no query, so the two lookups cannot drift apart on what a
// range contains.
TEST_P(CardProcessingRange, HoldsACardExactlyWhenTheSearchFindsOne) {
    const HandCase& row = GetParam();
    const HeartsAIBlackBoard variables = Request("2C", row.choosable);
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    EXPECT_EQ(CardProcessing::HoldsCardWithRank(variables, row.suit,
                                                CardProcessing::GetRanksInRange(row.range)),
              std::string_view(row.found) != "none");
}

INSTANTIATE_TEST_SUITE_P(
    Hands, CardProcessingRange,
    testing::Values(
        HandCase{"SuperHighQueen", "3S QS", Suit::Spades, CardRange::SuperHigh, "QS"},
        HandCase{"SuperLowThree", "QS 3S", Suit::Spades, CardRange::SuperLow, "3S"},
        HandCase{"EightIsNotHigh", "8S", Suit::Spades, CardRange::High, "none"},
        HandCase{"SixIsLowButNotSuperLow", "6D", Suit::Diamonds, CardRange::SuperLow, "none"},
        HandCase{"TenIsHigh", "5H TH", Suit::Hearts, CardRange::High, "TH"},
        // The first in the offered list, not the highest.
        HandCase{"ListOrderNotRank", "KS AS QS", Suit::Spades, CardRange::SuperHigh, "KS"},
        HandCase{"OtherSuitsIgnored", "QH AD", Suit::Spades, CardRange::SuperHigh, "none"}),
    [](const testing::TestParamInfo<HandCase>& info) { return info.param.name; });

using CardProcessingTest = AnalysisTable;

// Seven comes first in the rank list, but 9S is offered before 7S and is the one found. 7H has a
// wanted rank in the wrong suit, and an empty rank list matches nothing.
TEST_F(CardProcessingTest, RankListSearchFollowsTheOfferedOrder) {
    const HeartsAIBlackBoard variables = Request("2C", "2S 9S 7S 7H");
    EXPECT_EQ(NotationOrNone(CardProcessing::GetCardFromHandWithRank(
                  variables, Suit::Spades, std::vector<Rank>{Rank::Seven, Rank::Nine})),
              "9S");
    EXPECT_EQ(NotationOrNone(CardProcessing::GetCardFromHandWithRank(variables, Suit::Spades,
                                                                     std::vector<Rank>{})),
              "none");
}

TEST_F(CardProcessingTest, GetCardFromHandMatchesSuitAndRank) {
    const HeartsAIBlackBoard variables = Request("2C", "QH QS 2D");
    // Compared by pointer with the second offered card, so the search must return that very card
    // and not an equal one.
    EXPECT_EQ(CardProcessing::GetCardFromHand(variables, Suit::Spades, Rank::Queen), offered[1]);
    EXPECT_EQ(CardProcessing::GetCardFromHand(variables, Suit::Clubs, Rank::Queen), nullptr);
}

// The first request holds the queen of spades and the second does not. An answer kept from the
// first would make the second spade query true.
TEST_F(CardProcessingTest, HoldsCardWithRankAnswersForTheLatestRequest) {
    const std::vector<Rank> queen{Rank::Queen};
    EXPECT_TRUE(CardProcessing::HoldsCardWithRank(Request("2C", "QH QS 2D"), Suit::Spades, queen));
    const HeartsAIBlackBoard later = Request("2C", "QH 2D");
    EXPECT_FALSE(CardProcessing::HoldsCardWithRank(later, Suit::Spades, queen));
    EXPECT_TRUE(CardProcessing::HoldsCardWithRank(later, Suit::Hearts, queen));
    EXPECT_FALSE(CardProcessing::HoldsCardWithRank(later, Suit::Hearts, std::vector<Rank>{}));
}

// The middle ranks form a gap between the low and high ranges, so a bot that asks by range is
// never handed a seven, eight or nine.
TEST(CardProcessingRanges, SevenEightAndNineBelongToNoRange) {
    for (const CardRange range :
         {CardRange::SuperLow, CardRange::Low, CardRange::High, CardRange::SuperHigh}) {
        SCOPED_TRACE(static_cast<int>(range));
        for (const Rank rank : CardProcessing::GetRanksInRange(range))
            EXPECT_TRUE(rank < Rank::Seven || rank > Rank::Nine);
    }
}

TEST(CardProcessingRanges, ValueOutsideTheEnumerationHasNoRanks) {
    // The cast makes a value equal to none of the four named ranges; the lookup must answer it
    // with an empty list, which in turn matches no card.
    EXPECT_TRUE(CardProcessing::GetRanksInRange(static_cast<CardRange>(4)).empty());
}

}  // namespace
