/*
 * Checks how a DeckBuilder creates, filters, logs and shuffles its list of cards. Calls chain on
 * one builder and change its own list, while the cards themselves belong to the CardStore given at
 * construction. Shuffling takes its random values from the tournament service in scope unless
 * another strategy is set, so the tests script those values and count the draws. Captured log
 * lines are part of the expected behaviour.
 */
#include "cards/DeckBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CardNotation.h"
#include "cards/Card.h"
#include "cards/CardStore.h"
#include "cards/EngineRandom.h"
#include "platform/core/Log.h"
#include "sdk/ScriptedTournamentService.h"
#include "sdk/TournamentServiceScope.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// The largest random value: every range then gives its top, max - 1.
constexpr float kTop = 0xFFFFFFp-24f;

// Each test gets a new store, builder and log capture, so counts and captured lines start from
// nothing.
class DeckBuilderTest : public testing::Test {
protected:
    CardStore store;
    DeckBuilder builder{store};
    LogCapture capture;
};

}  // namespace

TEST_F(DeckBuilderTest, FullOrderedDeckIsSuitMajorFromTwoToAce) {
    builder.CreateNewOrderedDeck(0, {});
    const CardList& deck = builder.Deck();
    ASSERT_EQ(deck.size(), 52u);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 14, for example, is suit 1 and rank 1, the Three of Diamonds.
        EXPECT_EQ(static_cast<int>(deck[i]->suit), static_cast<int>(i / 13));
        EXPECT_EQ(static_cast<int>(deck[i]->rank), static_cast<int>(i % 13));
    }
    EXPECT_EQ(std::set<const Card*>(deck.begin(), deck.end()).size(), 52u);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(DeckBuilderTest, ReducedDeckDropsLowRanksAndRemovedSuitsAndLogsEach) {
    builder.CreateNewOrderedDeck(2, {Suit::Diamonds});
    // Minimum rank 2 keeps Four to Ace, 11 cards in each of three suits, so 33. With diamonds
    // gone, spades follow clubs: index 11 is the first spade and index 32 the last heart.
    EXPECT_EQ(builder.Deck().size(), 33u);
    EXPECT_EQ(Notation(builder.Deck()).substr(0, 8), "4C 5C 6C");
    EXPECT_EQ(Notation({builder.Deck()[11], builder.Deck()[32]}), "4S AH");
    // A removed suit gives a single line and its low ranks are not listed as well. The lines come
    // in deck order.
    EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{
                                                 "Removing card Clubs Two",
                                                 "Removing card Clubs Three",
                                                 "Removing suit Diamonds",
                                                 "Removing card Spades Two",
                                                 "Removing card Spades Three",
                                                 "Removing card Hearts Two",
                                                 "Removing card Hearts Three",
                                             }));
}

TEST_F(DeckBuilderTest, OrderedDeckReplacesTheListWithNewCards) {
    builder.CreateNewOrderedDeck(0, {});
    const Card* firstTwoOfClubs = builder.Deck()[0];
    builder.CreateNewOrderedDeck(0, {});
    EXPECT_EQ(builder.Deck().size(), 52u);
    // The first deck's cards stay in the store after the list is replaced, so the old pointer can
    // still be compared and the count is 52 + 52.
    EXPECT_NE(builder.Deck()[0], firstTwoOfClubs);
    EXPECT_EQ(store.Count(), 104u);
}

TEST(DeckBuilder, CreatingCardsWithoutAStoreLogsAndThrows) {
    LogCapture capture;
    DeckBuilder builder;
    EXPECT_THROW(builder.CreateNewOrderedDeck(0, {}), std::logic_error);
    EXPECT_THROW(builder.AddSuit(Suit::Hearts), std::logic_error);
    // Asserted so that index 1 exists below. Each failed call logs one error before it throws, and
    // the second entry is the one from AddSuit.
    ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(capture.Texts(LogLevel::Error)[1],
              "DeckBuilder.AddSuit: this builder has no card store to create cards in; "
              "construct it with DeckBuilder(CardStore&)");
}

TEST_F(DeckBuilderTest, SetCardsCopiesSoFilteringLeavesTheCallersList) {
    const CardList original = Cards(store, "2C 3H 4C 5S");
    CardList callers = original;
    // The suit filter leaves 2C and 4C, then RemoveCard takes out 2C. Its argument is read through
    // the caller's list, which the builder's filtering does not touch.
    builder.SetCards(callers).IntesectSuit(Suit::Clubs).RemoveCard(*callers[0]);
    EXPECT_EQ(callers, original);
    EXPECT_EQ(Notation(builder.Deck()), "4C");
    EXPECT_EQ(builder.Deck()[0], original[2]);
}

TEST_F(DeckBuilderTest, AddSuitAppendsThirteenNewCardsWithoutADuplicateTest) {
    builder.AddSuit(Suit::Hearts).AddSuit(Suit::Hearts);
    EXPECT_EQ(builder.Deck().size(), 26u);
    EXPECT_EQ(Notation(builder.Deck()).substr(0, 38), "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH");
    EXPECT_NE(builder.Deck()[0], builder.Deck()[13]);
}

TEST_F(DeckBuilderTest, AddCardSkipsTheSameObjectButAppendsAnEqualOne) {
    const Card* queen = Cards(store, "QS")[0];
    const Card* otherQueen = Cards(store, "QS")[0];
    // Only the first of these calls adds a card: the second brings the same pointer, and null is
    // skipped.
    builder.AddCard(queen).AddCard(queen).AddCard(nullptr);
    EXPECT_EQ(builder.Deck(), CardList{queen});
    builder.AddCard(otherQueen);
    EXPECT_EQ(builder.Deck(), (CardList{queen, otherQueen}));
}

TEST_F(DeckBuilderTest, HasCardAndRemoveCardCompareByValue) {
    builder.SetCards(Cards(store, "QS 2C QS AH"));
    // This card is in neither the list nor the store. It matches both queens by suit and rank, so
    // one RemoveCard call takes out both.
    const Card outsider(Suit::Spades, Rank::Queen);
    EXPECT_TRUE(builder.HasCard(outsider));
    EXPECT_FALSE(builder.HasCard(Card(Suit::Hearts, Rank::Queen)));
    builder.RemoveCard(outsider);
    EXPECT_EQ(Notation(builder.Deck()), "2C AH");
    EXPECT_FALSE(builder.HasCard(outsider));
}

TEST_F(DeckBuilderTest, SuitAndCardFiltersKeepOrder) {
    const CardList cards = Cards(store, "2H 5C QS 9H AH QS");
    struct Case {
        const char* name;
        void (*filter)(DeckBuilder&);
        const char* expected;
    };
    const Case cases[] = {
        {"IntesectSuit", [](DeckBuilder& b) { b.IntesectSuit(Suit::Hearts); }, "2H 9H AH"},
        {"RemoveSuit", [](DeckBuilder& b) { b.RemoveSuit(Suit::Hearts); }, "5C QS QS"},
        {"IntersectCard", [](DeckBuilder& b) { b.IntersectCard(Suit::Spades, Rank::Queen); },
         "QS QS"},
        {"IntersectCard none", [](DeckBuilder& b) { b.IntersectCard(Suit::Clubs, Rank::Ace); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filters change the builder's list in place, so each case starts again from the same six
        // cards.
        builder.SetCards(cards);
        c.filter(builder);
        EXPECT_EQ(Notation(builder.Deck()), c.expected);
    }
}

TEST_F(DeckBuilderTest, SwapCardExchangesPositionsAndRejectsOutOfRange) {
    CardList cards = Cards(store, "2C 3C 4C");
    builder.SwapCard(cards, 0, 2);
    EXPECT_EQ(Notation(cards), "4C 3C 2C");
    // Index 3 is one past the last card. The list must be unchanged after the throw.
    EXPECT_THROW(builder.SwapCard(cards, 1, 3), std::out_of_range);
    EXPECT_EQ(Notation(cards), "4C 3C 2C");
}

TEST_F(DeckBuilderTest, LogCardsWritesOneLineOfToStrings) {
    builder.SetCards(Cards(store, "2C QS")).LogCards("Hand");
    // An empty list still writes its label, the colon and the space.
    builder.SetCards({}).LogCards("Empty");
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              (std::vector<std::string>{"Hand: \u2663 Two, \u2660 Queen", "Empty: "}));
}

TEST_F(DeckBuilderTest, ShuffleTakesExactlyOneDrawPerCard) {
    ScriptedTournamentService service(std::vector<float>(52, 0.37f));
    // Declared after the service so that it is destroyed first, while the service still exists.
    TournamentServiceScope scope(service);
    builder.CreateNewOrderedDeck(0, {}).ShuffleDeck();
    // The last position draws too, although it can only swap with itself. Skipping that draw would
    // shift the values that later draws take from the same service.
    EXPECT_EQ(service.DrawCount(), 52u);
    EXPECT_EQ(std::set<const Card*>(builder.Deck().begin(), builder.Deck().end()).size(), 52u);
}

TEST_F(DeckBuilderTest, ShuffleSwapsEachPositionWithItsDraw) {
    struct Case {
        const char* name;
        const char* cards;
        // One value per position: position i of n cards swaps with i plus an offset from 0 to n -
        // i - 1. With four tops each position swaps with the last one, giving 5C 3C 4C 2C, then 5C
        // 2C 4C 3C, then 5C 2C 3C 4C.
        std::vector<float> draws;
        const char* expected;
    };
    const Case cases[] = {
        {"empty list draws nothing", "", {}, ""},
        {"one card draws once", "QS", {kTop}, "QS"},
        {"lower bounds keep the order", "2C 3C 4C 5C", {0, 0, 0, 0}, "2C 3C 4C 5C"},
        {"tops rotate the last card to the front",
         "2C 3C 4C 5C",
         {kTop, kTop, kTop, kTop},
         "5C 2C 3C 4C"},
        // j = 0 + 2, then 1 + 0, then 2 + 1, then 3.
        {"draws are offsets from the position", "2C 3C 4C 5C", {0.5f, 0, 0.5f, 0}, "4C 3C 5C 2C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTournamentService service(c.draws);
        TournamentServiceScope scope(service);
        builder.SetCards(Cards(store, c.cards)).ShuffleDeck();
        EXPECT_EQ(Notation(builder.Deck()), c.expected);
        EXPECT_EQ(service.DrawCount(), c.draws.size());
    }
}

TEST_F(DeckBuilderTest, ReplacedStrategyLeavesTheTournamentDrawsAlone) {
    // No values scripted: any tournament draw would throw.
    ScriptedTournamentService service({});
    TournamentServiceScope scope(service);
    builder.SetRandomizerStrategy(std::make_unique<EngineRandom>())
        .CreateNewOrderedDeck(0, {})
        .ShuffleDeck();
    EXPECT_EQ(builder.Deck().size(), 52u);
    EXPECT_EQ(service.DrawCount(), 0u);
}

TEST_F(DeckBuilderTest, NullStrategyIsIgnoredWithAWarning) {
    ScriptedTournamentService service({0, 0});
    TournamentServiceScope scope(service);
    builder.SetRandomizerStrategy(nullptr).SetCards(Cards(store, "2C 3C")).ShuffleDeck();
    // Two draws for two cards show that the shuffle still went to the tournament service.
    EXPECT_EQ(service.DrawCount(), 2u);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "DeckBuilder.SetRandomizerStrategy: null strategy ignored, keeping the "
                  "current one"});
}

TEST_F(DeckBuilderTest, ShuffleWithoutATournamentServiceThrows) {
    builder.SetCards(Cards(store, "2C 3C"));
    // No service scope is open here, so the default strategy has nothing to draw from.
    EXPECT_THROW(builder.ShuffleDeck(), std::logic_error);
}
