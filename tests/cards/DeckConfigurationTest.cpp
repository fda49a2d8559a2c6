/*
 * Checks what a DeckConfiguration derives from a minimum rank, removed suits and a player count:
 * the cards dropped to even the hands, the card that opens and the points for shooting the moon. A
 * parameterised test compares the dealt deck with an ordered deck built separately, less the cards
 * its row names. Extra cards go before the opening card is chosen, so one affects the other.
 * Further tests cover the log, inputs that throw or are corrected, and who owns the cards.
 */
#include "cards/DeckConfiguration.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CardNotation.h"
#include "cards/CardStore.h"
#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

using testsupport::PrintTo;

struct ConfigurationCase {
    const char* name;
    int minRank;
    std::vector<Suit> removedSuits;
    int playerCount;
    int cardCount;
    // The lowest card left in the opening suit once the extra cards are out. Without clubs and
    // with four players, 39 % 4 = 3 takes 2D, 3D and 4D, so 5D opens.
    const char* startingCard;
    // One point per heart plus 13 for the queen of spades. Eight up has 7 hearts, so 7 + 13 = 20;
    // king up has 2 hearts and no queen, so 2. A queen dropped only as an extra card still counts.
    int shootTheMoonPoints;
    // Cards of the ordered deck taken out to even the hands.
    const char* extraCardsRemoved;
    // An error line is expected when the hands cannot be evened.
    bool unevenHands = false;
};

// GoogleTest finds this overload through the argument's namespace and prints the row by name
// instead of by its bytes.
void PrintTo(const ConfigurationCase& row, std::ostream* out) {
    *out << row.name;
}

// The ordered deck before evening the hands, in the same notation.
std::string OrderedDeck(int minRank, const std::vector<Suit>& removedSuits) {
    CardStore store;
    LogCapture quiet;
    // The text is made while the store still owns the cards, so only a string leaves the function.
    return Notation(DeckBuilder(store).CreateNewOrderedDeck(minRank, removedSuits).Deck());
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last word has no space after it, so find gives npos and min cuts that to the text
        // length. The next start then lies past the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

class DeckConfigurationCases : public testing::TestWithParam<ConfigurationCase> {};

}  // namespace

TEST_P(DeckConfigurationCases, DerivesCountStartingCardAndShootTheMoonPoints) {
    const ConfigurationCase& row = GetParam();
    LogCapture capture;
    const DeckConfiguration configuration(row.minRank, row.removedSuits, row.playerCount);

    EXPECT_EQ(configuration.CardCount(), row.cardCount);
    EXPECT_EQ(Notation({&configuration.StartingCard()}), row.startingCard);
    EXPECT_EQ(configuration.PointsRequiredForShootTheMoon(), row.shootTheMoonPoints);
    // Read before more decks are built, so it counts only what the constructor logged.
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), row.unevenHands ? 1u : 0u);

    // The dealt deck is the ordered deck minus exactly the extra cards, order kept.
    CardStore store;
    const DeckBuilder deck = configuration.GetDeckWithCorrectAmountOfCards(store);
    std::vector<std::string> expected = Words(OrderedDeck(row.minRank, row.removedSuits));
    for (const std::string& removed : Words(row.extraCardsRemoved))
        std::erase(expected, removed);
    EXPECT_EQ(Words(Notation(deck.Deck())), expected);
    EXPECT_EQ(static_cast<int>(deck.Deck().size()), row.cardCount);

    // Exactly one card of the deal opens the hand.
    EXPECT_EQ(std::count_if(deck.Deck().begin(), deck.Deck().end(),
                            [&](const Card* card) { return configuration.IsStartingCard(*card); }),
              1);
}

// Extra cards are the deck size modulo the player count, taken from the lowest up in one suit:
// Diamonds, else Spades, else Clubs. Eight up without diamonds has 21 cards, and 21 % 4 = 1 drops
// 8S. Aces without spades are three cards for four players, so all three are extra, but only AD
// goes: the removal does not move on to clubs, and an error is logged. Row names become test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    DeckConfiguration, DeckConfigurationCases,
    testing::Values(
        ConfigurationCase{"FullDeckFourPlayers", 0, {}, 4, 52, "2C", 26, ""},
        ConfigurationCase{
            "FullDeckThreePlayersDropsTheTwoOfDiamonds", 0, {}, 3, 51, "2C", 26, "2D"},
        ConfigurationCase{"FullDeckFivePlayersDropsTwoDiamonds", 0, {}, 5, 50, "2C", 26, "2D 3D"},
        ConfigurationCase{"EightUpWithoutDiamondsDropsTheEightOfSpades",
                          6,
                          {Suit::Diamonds},
                          4,
                          20,
                          "8C",
                          20,
                          "8S"},
        ConfigurationCase{
            "ClubsRemovedOpensWithTheLowestDiamond", 0, {Suit::Clubs}, 3, 39, "2D", 26, ""},
        ConfigurationCase{"ClubsRemovedOpensAboveTheDiamondsTakenOut",
                          0,
                          {Suit::Clubs},
                          4,
                          36,
                          "5D",
                          26,
                          "2D 3D 4D"},
        ConfigurationCase{
            "HeartsRemovedCountsOnlyTheQueen", 0, {Suit::Hearts}, 3, 39, "2C", 13, ""},
        ConfigurationCase{"HeartsAndSpadesRemovedCountNothing",
                          0,
                          {Suit::Hearts, Suit::Spades},
                          2,
                          26,
                          "2C",
                          0,
                          ""},
        ConfigurationCase{"KingUpKeepsNoQueen", 11, {}, 4, 8, "KC", 2, ""},
        ConfigurationCase{
            "ExtraRemovalOfTheQueenStillCountsIt", 10, {Suit::Diamonds}, 4, 8, "QC", 16, "QS"},
        ConfigurationCase{"NoRemovalSuitLeavesTheExtraCardsIn",
                          0,
                          {Suit::Diamonds, Suit::Spades, Suit::Clubs},
                          3,
                          13,
                          "2H",
                          13,
                          "",
                          true},
        ConfigurationCase{
            "RemovalSuitRunningOutStopsAtItsAce", 12, {Suit::Spades}, 4, 2, "AC", 1, "AD", true},
        ConfigurationCase{"PlayerCountBelowOneActsAsOne", 0, {}, 0, 52, "2C", 26, ""}),
    [](const testing::TestParamInfo<ConfigurationCase>& info) { return info.param.name; });

TEST(DeckConfiguration, LogsTheDerivationInOrder) {
    LogCapture capture;
    const DeckConfiguration configuration(0, {}, 3);
    // The whole log is compared, so an added, missing or reordered line fails the test.
    EXPECT_EQ(capture.AllTexts(),
              (std::vector<std::string>{
                  "[DECK] Deck Configuration - players: 3",
                  "[DECK] Removed Suits: ",
                  "[DECK] Removed Ranks: Everything under Two (Not included)",
                  "[DECK] Removed 0 cards",
                  "[DECK] ExtraCards: 52 % 3=1",
                  "[DECK] Removing: \u2666 Two",
                  "[DECK] Starting card \u2663 Two",
                  "[DECK] PointsRequiredForShootTheMoon (13 hearts - 0 = 13) 26",
              }));
}

TEST(DeckConfiguration, LogsRemovedSuitsAndRanksByName) {
    LogCapture capture;
    // Two whole suits are 26 cards, and six low ranks in each of the other two are 12, which makes
    // the 38 below.
    const DeckConfiguration configuration(6, {Suit::Clubs, Suit::Hearts}, 2);
    const std::vector<std::string> info = capture.Texts(LogLevel::Info);
    // The ordered deck's own lines come first.
    EXPECT_EQ(std::count(info.begin(), info.end(), "Removing suit Clubs"), 1);
    EXPECT_NE(std::find(info.begin(), info.end(), "[DECK] Removed Suits: Clubs , Hearts "),
              info.end());
    EXPECT_NE(std::find(info.begin(), info.end(),
                        "[DECK] Removed Ranks: Everything under Eight (Not included)"),
              info.end());
    EXPECT_NE(std::find(info.begin(), info.end(), "[DECK] Removed 38 cards"), info.end());
    EXPECT_EQ(info.back(), "[DECK] PointsRequiredForShootTheMoon (13 hearts - 6 = 7) 13");
}

TEST(DeckConfiguration, UnevenHandsAreReported) {
    LogCapture capture;
    // Only the 13 hearts are left and 13 % 3 = 1, but hearts are not given up to even the hands.
    const DeckConfiguration configuration(0, {Suit::Diamonds, Suit::Spades, Suit::Clubs}, 3);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[DECK] No suit to remove 1 extra cards from: Diamonds, Spades and Clubs are "
                  "all removed; the hands will not be even"}));
}

TEST(DeckConfiguration, NoCardToOpenWithThrows) {
    struct Row {
        const char* name;
        int minRank;
        std::vector<Suit> removedSuits;
        int playerCount;
    };
    // In the last row clubs and hearts hold one ace each. Two cards for three players are both
    // extra, so AC is taken out and the opening suit is empty although AH remains.
    const Row rows[] = {
        {"EverySuitRemoved", 0, {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts}, 4},
        {"MinimumRankAboveAce", 13, {}, 4},
        {"ExtraRemovalEmptiesTheOpeningSuit", 12, {Suit::Diamonds, Suit::Spades}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture quiet;
        // A try block instead of EXPECT_THROW lets the message be checked as well as the type.
        try {
            DeckConfiguration(row.minRank, row.removedSuits, row.playerCount);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Not enough cards in suit to build a proper deck!");
        }
    }
}

TEST(DeckConfiguration, NegativeMinimumRankKeepsEveryRank) {
    LogCapture capture;
    const DeckConfiguration configuration(-3, {}, 4);
    // The rank -3 is raised to 0, with one warning.
    EXPECT_EQ(configuration.MinRank(), 0);
    EXPECT_EQ(configuration.CardCount(), 52);
    EXPECT_EQ(configuration.PointsRequiredForShootTheMoon(), 26);
    EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
}

TEST(DeckConfiguration, StartingCardOutlivesTheConfigurationItWasCopiedFrom) {
    LogCapture quiet;
    std::optional<DeckConfiguration> original(std::in_place, 0, std::vector<Suit>{Suit::Clubs}, 4);
    const DeckConfiguration copy = *original;
    // With the original destroyed, a pointer into it would dangle, so the copy has to refer to a
    // card of its own.
    original.reset();
    EXPECT_EQ(Notation({&copy.StartingCard()}), "5D");
}

TEST(DeckConfiguration, EachDeckIsMadeOfNewCards) {
    LogCapture quiet;
    const DeckConfiguration configuration(0, {}, 4);
    CardStore store;
    const DeckBuilder first = configuration.GetDeckWithCorrectAmountOfCards(store);
    const DeckBuilder second = configuration.GetDeckWithCorrectAmountOfCards(store);
    EXPECT_NE(first.Deck()[0], second.Deck()[0]);
    // The starting card is a separate object from the dealt one, so it has to be recognised by
    // suit and rank, not by address.
    EXPECT_NE(first.Deck()[0], &configuration.StartingCard());
    EXPECT_EQ(store.Count(), 104u);
}
