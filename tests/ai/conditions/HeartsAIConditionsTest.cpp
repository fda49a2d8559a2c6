/*
 * Asks one question per row about a hand-built Hearts position and compares the yes or no with the
 * expected answer. The fixture turns a row's piles, trick, hand and target into a round and the
 * values that the condition reads, then runs the tree. Rows that depend on earlier actions put
 * them first in a sequence, where each must succeed for the condition to be reached. The last
 * suite has a row type of its own, because it needs two tricks led by seat 1 and the knowledge of
 * who failed to follow suit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "ai/TaskTable.h"
#include "support/NamedCase.h"

namespace {

using platform::bt::Status;
using testsupport::PrintTo;

// Lies outside the seat numbers 0 to 3, so a row without a target cannot be confused with one that
// targets the bot's own seat 0.
constexpr int kNobody = -1;

// Rows fill the members by position, so a member added anywhere but at the end shifts the values
// of the rows already written.
struct ConditionCase {
    // gtest builds the test name from this, so it must be unique within one suite and hold just
    // letters and digits. The same name may return in another suite, as NoCardOfTheSuit does.
    const char* name;
    // The condition, or a sequence that runs actions before it.
    const char* node;
    // The trick so far on a trick request (from seat 0 on); null for a passing request.
    const char* trick;
    // Where the question is about the trick or the piles, this is a filler such as 3D that does
    // not decide the answer.
    const char* hand;
    // What each seat has taken this hand; seat 0 is the bot.
    std::array<const char*, 4> taken;
    // The targeted opponent's seat.
    int opponent;
    // The answer after any Negative attribute has had its effect; CheckPassStrategy ignores that
    // attribute, so its row still expects true.
    bool expected;
};

// Shared by the rows in which no seat has taken a card. Rows with piles spell out four entries by
// seat, the bot's first.
constexpr std::array<const char*, 4> kNothingTaken{"", "", "", ""};

// gtest builds a new fixture object for each row, so marks, piles and the targeted opponent held
// in it do not carry over from one row to the next.
class ConditionAnswer : public TaskTable, public testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionAnswer, AnswersAsExpected) {
    const ConditionCase& row = GetParam();
    // The index is the seat, so entry 0 becomes the bot's own pile. Conditions that tell the bot
    // from the others, such as IReceivedCard, depend on that split.
    for (std::size_t seat = 0; seat < row.taken.size(); ++seat)
        Take(static_cast<int>(seat), row.taken[seat]);
    // Null and a trick without cards are different positions: null asks for cards to pass, while
    // an empty trick is a turn on which nothing has been led yet.
    if (row.trick == nullptr)
        PassRequest(row.hand);
    else
        Request(row.trick, row.hand);
    // Skipping the call leaves the values without an opponent, which the rows named for a missing
    // target rely on. The check also protects the cast below: -1 converted to an unsigned index
    // would lie far outside the seats.
    if (row.opponent != kNobody)
        values.SetOpponent(seats[static_cast<std::size_t>(row.opponent)].get());

    // The comparison is with an exact status, so a condition that returned neither Success nor
    // Failure would fail the row whatever it expects.
    EXPECT_EQ(Run(row.node), row.expected ? Status::Success : Status::Failure);
}

// The action tests define a function of the same name; the unnamed namespace keeps the two apart
// when both are linked into one program.
std::string RowName(const testing::TestParamInfo<ConditionCase>& info) {
    return info.param.name;
}

// The configuration of TaskTable: the plan PassQOfSpades then LowDiamonds, the trick
// strategies Void and PlayLowest, highest cards by default.
INSTANTIATE_TEST_SUITE_P(
    Strategies, ConditionAnswer,
    testing::Values(
        ConditionCase{"CurrentPassStrategy",
                      R"(<Condition task="CheckCurrrentPassStrategy" Strategy="PassQOfSpades"/>)",
                      nullptr, "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{"AnotherPassStrategy",
                      R"(<Condition task="CheckCurrrentPassStrategy" Strategy="LowDiamonds"/>)",
                      nullptr, "2C 3C 4C", kNothingTaken, kNobody, false},
        ConditionCase{"PassStrategyAfterMovingOn",
                      R"(<Sequence>
                           <Action task="GetNextPassStrategy"/>
                           <Condition task="CheckCurrrentPassStrategy" Strategy="LowDiamonds"/>
                         </Sequence>)",
                      nullptr, "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{
            "PlannedPassStrategyIgnoresNegative",
            R"(<Condition task="CheckPassStrategy" Strategy="PassQOfSpades" Negative="true"/>)",
            nullptr, "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{"NotPlannedPassStrategy",
                      R"(<Condition task="CheckPassStrategy" Strategy="HighDiamonds"/>)", nullptr,
                      "2C 3C 4C", kNothingTaken, kNobody, false},
        ConditionCase{"DefaultPassRangeHighest",
                      R"(<Condition task="CheckDefaultCardPassRange" Highest="true"/>)", nullptr,
                      "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{"DefaultPassRangeLowest",
                      R"(<Condition task="CheckDefaultCardPassRange" Highest="false"/>)", nullptr,
                      "2C 3C 4C", kNothingTaken, kNobody, false},
        ConditionCase{"PassStrategiesLeft",
                      R"(<Condition task="CheckHaveRunOutOfPassStrategies"/>)", nullptr, "2C 3C 4C",
                      kNothingTaken, kNobody, false},
        ConditionCase{"RunOutOfPassStrategies",
                      R"(<Sequence>
                           <Action task="GetNextPassStrategy"/>
                           <Action task="GetNextPassStrategy"/>
                           <Condition task="CheckHaveRunOutOfPassStrategies"/>
                         </Sequence>)",
                      nullptr, "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{"EnabledTrickStrategy",
                      R"(<Condition task="CheckTrickStrategy" Strategy="Void"/>)", nullptr,
                      "2C 3C 4C", kNothingTaken, kNobody, true},
        ConditionCase{"DisabledTrickStrategy",
                      R"(<Condition task="CheckTrickStrategy" Strategy="PlayHighest"/>)", nullptr,
                      "2C 3C 4C", kNothingTaken, kNobody, false}),
    RowName);

// The attribute says which turn is being asked about, and leaving it out asks about a passing
// turn. The rows put both questions to both kinds of turn, so a condition that ignored either the
// attribute or the request would get two of them wrong. TrickIsNotPassing and Trick, for example,
// share one request and differ just in the attribute.
INSTANTIATE_TEST_SUITE_P(
    CheckTurnType, ConditionAnswer,
    testing::Values(ConditionCase{"PassingByDefault", R"(<Condition task="CheckTurnType"/>)",
                                  nullptr, "2C 3C 4C", kNothingTaken, kNobody, true},
                    ConditionCase{"TrickIsNotPassing", R"(<Condition task="CheckTurnType"/>)", "",
                                  "2C", kNothingTaken, kNobody, false},
                    ConditionCase{"Trick",
                                  R"(<Condition task="CheckTurnType" PassingTurn="false"/>)", "",
                                  "2C", kNothingTaken, kNobody, true},
                    ConditionCase{"PassingIsNotTrick",
                                  R"(<Condition task="CheckTurnType" PassingTurn="false"/>)",
                                  nullptr, "2C 3C 4C", kNothingTaken, kNobody, false}),
    RowName);

// The state follows from the number of cards on the table: none is Opening, two is InTheMiddleOf
// and three is Closing. A single card is checked just as not Opening. Negative flips the finished
// answer, so with 5C in the trick the plain question fails and the negative one succeeds.
INSTANTIATE_TEST_SUITE_P(
    GetTrickState, ConditionAnswer,
    testing::Values(ConditionCase{"OpeningWhenEmpty",
                                  R"(<Condition task="GetTrickState" trickState="Opening"/>)", "",
                                  "2C", kNothingTaken, kNobody, true},
                    ConditionCase{"NotOpeningOnceACardIsIn",
                                  R"(<Condition task="GetTrickState" trickState="Opening"/>)", "5C",
                                  "2C", kNothingTaken, kNobody, false},
                    ConditionCase{
                        "NegativeOpeningOnceACardIsIn",
                        R"(<Condition task="GetTrickState" trickState="Opening" Negative="true"/>)",
                        "5C", "2C", kNothingTaken, kNobody, true},
                    ConditionCase{"InTheMiddleWithTwoCards",
                                  R"(<Condition task="GetTrickState" trickState="InTheMiddleOf"/>)",
                                  "5C 9C", "2C", kNothingTaken, kNobody, true},
                    // The last player at a three-player table sees two cards: never Closing there.
                    ConditionCase{"NotClosingWithTwoCards",
                                  R"(<Condition task="GetTrickState" trickState="Closing"/>)",
                                  "5C 9C", "2C", kNothingTaken, kNobody, false},
                    ConditionCase{"ClosingWithThreeCards",
                                  R"(<Condition task="GetTrickState" trickState="Closing"/>)",
                                  "5C 9C KC", "2C", kNothingTaken, kNobody, true}),
    RowName);

// These conditions ask who has taken penalty cards, and the queen of spades counts along with the
// hearts despite the names. A lone QS in seat 2's pile makes SomeoneElse true, and 2H with the bot
// plus QS with seat 1 already counts as two holders, which rules a shoot out. In each yes row
// exactly one player has such cards, and it is the one being asked about. When nobody has taken
// any, SomeoneElse is a no as well.
INSTANTIATE_TEST_SUITE_P(
    MoonShooters, ConditionAnswer,
    testing::Values(
        ConditionCase{"ICanWhenOnlyIHaveHearts",
                      R"(<Condition task="ICanShootToTheMoon"/>)",
                      "2C",
                      "3D",
                      {"2H", "", "", ""},
                      kNobody,
                      true},
        ConditionCase{"ICannotWhenSomeoneElseHas",
                      R"(<Condition task="ICanShootToTheMoon"/>)",
                      "2C",
                      "3D",
                      {"", "2H", "", ""},
                      kNobody,
                      false},
        ConditionCase{"ICannotOnceTwoHave",
                      R"(<Condition task="ICanShootToTheMoon"/>)",
                      "2C",
                      "3D",
                      {"2H", "QS", "", ""},
                      kNobody,
                      false},
        ConditionCase{"SomeoneElseNotWhileNobodyHas",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="SomeoneElse"/>)",
                      "2C", "3D", kNothingTaken, kNobody, false},
        ConditionCase{"SomeoneElseWhenAnotherHas",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="SomeoneElse"/>)",
                      "2C",
                      "3D",
                      {"", "", "QS", ""},
                      kNobody,
                      true},
        ConditionCase{"SomeoneElseNotWhenItIsMe",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="SomeoneElse"/>)",
                      "2C",
                      "3D",
                      {"4H", "", "", ""},
                      kNobody,
                      false},
        ConditionCase{"SomeoneElseNotOnceTwoHave",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="SomeoneElse"/>)",
                      "2C",
                      "3D",
                      {"", "4H", "5H", ""},
                      kNobody,
                      false},
        ConditionCase{"MeWhenItIsMe",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="Me"/>)",
                      "2C",
                      "3D",
                      {"4H", "", "", ""},
                      kNobody,
                      true},
        ConditionCase{"MeNotWhenAnotherHas",
                      R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="Me"/>)",
                      "2C",
                      "3D",
                      {"", "4H", "", ""},
                      kNobody,
                      false}),
    RowName);

// A bot holding the ace of hearts against a player who has taken ten hearts and the queen.
constexpr const char* kTenHeartsAndTheQueen = "2H 3H 4H 5H 6H 7H 8H 9H TH JH QS";

// A yes needs three things together: a single player has taken penalty cards, that player is not
// the bot, and the points reach MinPenaltyPoints. A heart counts 1 and the queen of spades 13, so
// ten hearts with the queen make 23, while 2H 3H 4H KC makes 3 because the king of clubs adds
// nothing. The limit is inclusive: four hearts meet 4 and the queen alone meets 13. A minimum of 0
// is reached by an empty pile too, yet the answer stays no, since there is no single player to
// suspect.
INSTANTIATE_TEST_SUITE_P(
    SomeoneMayShootTheMoon, ConditionAnswer,
    testing::Values(
        ConditionCase{"TenHeartsAndTheQueen",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="8"/>)",
                      "KH",
                      "AH 4H",
                      {"", "", kTenHeartsAndTheQueen, ""},
                      kNobody,
                      true},
        ConditionCase{"NotBelowTheMinimum",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="4"/>)",
                      "2C",
                      "3D",
                      {"", "2H 3H 4H KC", "", ""},
                      kNobody,
                      false},
        ConditionCase{"AtTheMinimum",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="4"/>)",
                      "2C",
                      "3D",
                      {"", "2H 3H 4H 5H", "", ""},
                      kNobody,
                      true},
        ConditionCase{"TheQueenCountsThirteen",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="13"/>)",
                      "2C",
                      "3D",
                      {"", "", "", "QS 4C"},
                      kNobody,
                      true},
        ConditionCase{"NotWhenItIsMe",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="8"/>)",
                      "KH",
                      "AH 4H",
                      {kTenHeartsAndTheQueen, "", "", ""},
                      kNobody,
                      false},
        ConditionCase{"NotOnceTwoHave",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="8"/>)",
                      "KH",
                      "AH 4H",
                      {"", "", "3H 4H 5H 6H 7H 8H 9H TH JH QS", "2H"},
                      kNobody,
                      false},
        ConditionCase{"NotWhileNobodyHasEvenAtZero",
                      R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="0"/>)", "2C",
                      "3D", kNothingTaken, kNobody, false}),
    RowName);

// The trick's cards come from seats 0, 1, ...; a trick is one card from each of the four.
INSTANTIATE_TEST_SUITE_P(
    TrickWinnerHasTakenTricks, ConditionAnswer,
    testing::Values(ConditionCase{"OneTrickTaken",
                                  R"(<Condition task="TrickWinnerHasTakenTricks" MinTricks="1"/>)",
                                  "2C 9C",
                                  "3C",
                                  {"", "2D 3D 4D 5D", "", ""},
                                  kNobody,
                                  true},
                    ConditionCase{"FewerThanAsked",
                                  R"(<Condition task="TrickWinnerHasTakenTricks" MinTricks="2"/>)",
                                  "2C 9C",
                                  "3C",
                                  {"", "2D 3D 4D 5D", "", ""},
                                  kNobody,
                                  false},
                    ConditionCase{"AnotherPlayersTricksDoNotCount",
                                  R"(<Condition task="TrickWinnerHasTakenTricks" MinTricks="1"/>)",
                                  "2C 9C",
                                  "3C",
                                  {"6D 7D 8D 9D", "", "", ""},
                                  kNobody,
                                  false},
                    ConditionCase{"NoWinnerBeforeTheFirstCard",
                                  R"(<Condition task="TrickWinnerHasTakenTricks" MinTricks="0"/>)",
                                  "", "3C", kNothingTaken, kNobody, false}),
    RowName);

// The bot's own pile counts like the others', and one heart or the queen of spades is enough for a
// no. KS and AS are high spades but not penalty cards, so a pile with them keeps the yes. With 5H
// lying on 2C the answer is still yes, so a tree that also cares about the cards on the table has
// to ask ThereAreHeartsInTheTrick or TheQueenOfSpadesIsInTheTrick besides this.
INSTANTIATE_TEST_SUITE_P(
    NobodyHasTakenPenaltyCards, ConditionAnswer,
    testing::Values(ConditionCase{"NothingTaken",
                                  R"(<Condition task="NobodyHasTakenPenaltyCards"/>)", "", "3C",
                                  kNothingTaken, kNobody, true},
                    ConditionCase{"OnlyCleanTricksTaken",
                                  R"(<Condition task="NobodyHasTakenPenaltyCards"/>)",
                                  "",
                                  "3C",
                                  {"2C 3D", "", "KS AS", ""},
                                  kNobody,
                                  true},
                    ConditionCase{"AHeartTakenByAnother",
                                  R"(<Condition task="NobodyHasTakenPenaltyCards"/>)",
                                  "",
                                  "3C",
                                  {"", "", "2C 4H", ""},
                                  kNobody,
                                  false},
                    ConditionCase{"TheQueenTakenByTheBot",
                                  R"(<Condition task="NobodyHasTakenPenaltyCards"/>)",
                                  "",
                                  "3C",
                                  {"QS", "", "", ""},
                                  kNobody,
                                  false},
                    // Still in play, not taken yet.
                    ConditionCase{"AHeartInTheTrick",
                                  R"(<Condition task="NobodyHasTakenPenaltyCards"/>)", "2C 5H",
                                  "3C", kNothingTaken, kNobody, true}),
    RowName);

// Played cards are the ones in the discard piles and in the trick in play.
INSTANTIATE_TEST_SUITE_P(
    IHaveTheHighestCardLeftOfSuit, ConditionAnswer,
    testing::Values(
        ConditionCase{"TheAceAgainstTenHeartsAndTheQueen",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                      "",
                      "4H AH 3C",
                      {"", "", kTenHeartsAndTheQueen, ""},
                      kNobody,
                      true},
        ConditionCase{"TheKingWhileTheAceIsOut",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                      "",
                      "KH 3C",
                      {"", "", kTenHeartsAndTheQueen, ""},
                      kNobody,
                      false},
        ConditionCase{"TheKingOnceTheAceIsTaken",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                      "",
                      "KH 3C",
                      {"", "AH", "", ""},
                      kNobody,
                      true},
        ConditionCase{"TheKingOnceTheAceIsInTheTrick",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)", "AH",
                      "KH", kNothingTaken, kNobody, true},
        ConditionCase{"TheJackOnceEveryCardAboveIsPlayed",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                      "KH",
                      "2H JH",
                      {"", "", "QH AH", ""},
                      kNobody,
                      true},
        ConditionCase{"TheJackWithOneCardAboveStillOut",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                      "",
                      "2H JH",
                      {"", "", "QH AH", ""},
                      kNobody,
                      false},
        ConditionCase{"OnlyItsOwnSuitCounts",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Spades"/>)",
                      "",
                      "AH 2S",
                      {"", "", "KS", ""},
                      kNobody,
                      false},
        ConditionCase{"NoCardOfTheSuit",
                      R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)", "",
                      "3C", kNothingTaken, kNobody, false}),
    RowName);

// A sure winner beats the trick's winning card and has no card of its suit left above it.
INSTANTIATE_TEST_SUITE_P(
    ICanSurelyWinTheTrick, ConditionAnswer,
    testing::Values(
        ConditionCase{"TheAceOfTheLedSuit", R"(<Condition task="ICanSurelyWinTheTrick"/>)", "9D",
                      "3D AD", kNothingTaken, kNobody, true},
        ConditionCase{"TheKingWhileTheAceIsOut", R"(<Condition task="ICanSurelyWinTheTrick"/>)",
                      "9D", "3D KD", kNothingTaken, kNobody, false},
        ConditionCase{"TheKingOnceTheAceIsTaken",
                      R"(<Condition task="ICanSurelyWinTheTrick"/>)",
                      "9D",
                      "KD",
                      {"", "AD", "", ""},
                      kNobody,
                      true},
        ConditionCase{"TheKingBelowTheAceInTheTrick",
                      R"(<Condition task="ICanSurelyWinTheTrick"/>)", "AD", "KD", kNothingTaken,
                      kNobody, false},
        ConditionCase{"TheJackOnceEveryHeartAboveIsPlayed",
                      R"(<Condition task="ICanSurelyWinTheTrick"/>)",
                      "2H",
                      "3H JH",
                      {"", "", "QH KH AH", ""},
                      kNobody,
                      true},
        ConditionCase{"VoidInTheLedSuit", R"(<Condition task="ICanSurelyWinTheTrick"/>)", "9D",
                      "AH AC", kNothingTaken, kNobody, false},
        ConditionCase{"NoTrickYet", R"(<Condition task="ICanSurelyWinTheTrick"/>)", "", "AD",
                      kNothingTaken, kNobody, false}),
    RowName);

// The trick's cards come from seats 0, 1, ...: a card off the led suit shows a void.
INSTANTIATE_TEST_SUITE_P(
    OpponentHasShownVoidInSuit, ConditionAnswer,
    testing::Values(ConditionCase{"ThrewAHeartOnAClub",
                                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Clubs"/>)",
                                  "2C 9H", "3C", kNothingTaken, 1, true},
                    ConditionCase{"FollowedSuit",
                                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Clubs"/>)",
                                  "2C 9C", "3C", kNothingTaken, 1, false},
                    ConditionCase{"VoidOnlyInTheLedSuit",
                                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Hearts"/>)",
                                  "2C 9H", "3C", kNothingTaken, 1, false},
                    ConditionCase{"AnotherPlayerIsVoid",
                                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Clubs"/>)",
                                  "2C 9C 5D", "3C", kNothingTaken, 1, false},
                    ConditionCase{"NoOpponentTargeted",
                                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Clubs"/>)",
                                  "2C 9H", "3C", kNothingTaken, kNobody, false},
                    ConditionCase{"VoidInTheLedSuit",
                                  R"(<Condition task="OpponentHasShownVoidInTheLedSuit"/>)",
                                  "2C 9H", "3C", kNothingTaken, 1, true},
                    ConditionCase{"FollowedTheLedSuit",
                                  R"(<Condition task="OpponentHasShownVoidInTheLedSuit"/>)",
                                  "2C 9C", "3C", kNothingTaken, 1, false},
                    ConditionCase{"NoLedSuitBeforeTheFirstCard",
                                  R"(<Condition task="OpponentHasShownVoidInTheLedSuit"/>)", "",
                                  "3C", kNothingTaken, 1, false},
                    ConditionCase{"NoOpponentTargetedForTheLedSuit",
                                  R"(<Condition task="OpponentHasShownVoidInTheLedSuit"/>)",
                                  "2C 9H", "3C", kNothingTaken, kNobody, false}),
    RowName);

// For a rank range one matching card is enough: a hand of 3S and QS answers yes to both SuperHigh
// and SuperLow. Suit and range must be met by the same card, so 8S with KH is a no for a high
// spade: the eight is not High and the king is a heart. IHaveCard needs rank and suit together in
// the same way, which is why QH does not count as QS, and its Negative turns both answers round.
INSTANTIATE_TEST_SUITE_P(
    MyCards, ConditionAnswer,
    testing::Values(
        ConditionCase{
            "SuperHighSpade",
            R"(<Condition task="IHaveACardOfSuitAndRankRange" suit="Spades" range="SuperHigh"/>)",
            "", "3S QS", kNothingTaken, kNobody, true},
        ConditionCase{
            "SuperLowSpade",
            R"(<Condition task="IHaveACardOfSuitAndRankRange" suit="Spades" range="SuperLow"/>)",
            "", "QS 3S", kNothingTaken, kNobody, true},
        ConditionCase{
            "NoHighSpadeWithAnEight",
            R"(<Condition task="IHaveACardOfSuitAndRankRange" suit="Spades" range="High"/>)", "",
            "8S KH", kNothingTaken, kNobody, false},
        ConditionCase{"HaveTheCard", R"(<Condition task="IHaveCard" rank="Queen" suit="Spades"/>)",
                      "", "2C QS", kNothingTaken, kNobody, true},
        ConditionCase{"NegativeWhileHavingIt",
                      R"(<Condition task="IHaveCard" rank="Queen" suit="Spades" Negative="true"/>)",
                      "", "2C QS", kNothingTaken, kNobody, false},
        ConditionCase{"DoNotHaveTheCard",
                      R"(<Condition task="IHaveCard" rank="Queen" suit="Spades"/>)", "", "2C QH",
                      kNothingTaken, kNobody, false},
        ConditionCase{"NegativeWithoutIt",
                      R"(<Condition task="IHaveCard" rank="Queen" suit="Spades" Negative="true"/>)",
                      "", "2C QH", kNothingTaken, kNobody, true}),
    RowName);

// Only the suit's own cards count, however many others the bot holds.
INSTANTIATE_TEST_SUITE_P(
    IHaveCardsOfSuit, ConditionAnswer,
    testing::Values(
        ConditionCase{"ExactlyTheCount",
                      R"(<Condition task="IHaveCardsOfSuit" suit="Hearts" MinCount="3"/>)", "",
                      "2H 9H KH 3C", kNothingTaken, kNobody, true},
        ConditionCase{"MoreThanTheCount",
                      R"(<Condition task="IHaveCardsOfSuit" suit="Hearts" MinCount="2"/>)", "",
                      "2H 9H KH", kNothingTaken, kNobody, true},
        ConditionCase{"OneShort",
                      R"(<Condition task="IHaveCardsOfSuit" suit="Hearts" MinCount="3"/>)", "",
                      "2H KH 3C 4C 5C", kNothingTaken, kNobody, false},
        ConditionCase{"NoCardOfTheSuit",
                      R"(<Condition task="IHaveCardsOfSuit" suit="Diamonds" MinCount="1"/>)", "",
                      "2H 3C", kNothingTaken, kNobody, false},
        ConditionCase{"ZeroAlwaysHolds",
                      R"(<Condition task="IHaveCardsOfSuit" suit="Diamonds" MinCount="0"/>)", "",
                      "2H 3C", kNothingTaken, kNobody, true}),
    RowName);

// Success means that the bot's own pile has no queen of spades and fewer hearts than
// MinHeartCount. With a count of 1 an empty pile succeeds, as 0 is below 1, while one heart fails;
// with a count of 2 that same heart succeeds. A count of 0 cannot be undercut, so it fails before
// anything is taken. QS 3C contains no heart and fails on the queen alone. With
// ReceivedQueenOfSpades set to false the answer is Failure even though no queen was taken and 0
// hearts is below 5.
INSTANTIATE_TEST_SUITE_P(
    IReceivedCard, ConditionAnswer,
    testing::Values(
        ConditionCase{
            "NothingTakenYet",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="1"/>)",
            "2C", "3D", kNothingTaken, kNobody, true},
        ConditionCase{
            "OneHeartTaken",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="1"/>)",
            "2C",
            "3D",
            {"2H 3C", "", "", ""},
            kNobody,
            false},
        ConditionCase{
            "QueenTaken",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="1"/>)",
            "2C",
            "3D",
            {"QS 3C", "", "", ""},
            kNobody,
            false},
        ConditionCase{
            "FewerHeartsThanTheCount",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="2"/>)",
            "2C",
            "3D",
            {"2H", "", "", ""},
            kNobody,
            true},
        ConditionCase{
            "OthersPilesDoNotCount",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="1"/>)",
            "2C",
            "3D",
            {"", "QS 2H", "", ""},
            kNobody,
            true},
        ConditionCase{
            "ZeroHeartsIsNeverFewer",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="0"/>)",
            "2C", "3D", kNothingTaken, kNobody, false},
        ConditionCase{
            "AlwaysFalseWithoutTheQueen",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="false" MinHeartCount="5"/>)",
            "2C", "3D", kNothingTaken, kNobody, false}),
    RowName);

// The trick is laid from seat 0, so in 2C 9C 5C the winning 9C belongs to seat 1 and a target at
// seat 2 gives a no. OpponentHasPlayedInTheTrick asks just whether the target has a card on the
// table, and seat 3 has none while two cards lie there. A missing target or an empty trick gives a
// no and not an error. The last checks go by the exact card or suit: QH is not the queen of
// spades, and QS is a penalty card but no heart.
INSTANTIATE_TEST_SUITE_P(
    TheTrick, ConditionAnswer,
    testing::Values(
        ConditionCase{"OpponentLeads", R"(<Condition task="OpponentIsGoingToWinTrick"/>)", "2C 9C",
                      "3D", kNothingTaken, 1, true},
        ConditionCase{"AnotherPlayerLeads", R"(<Condition task="OpponentIsGoingToWinTrick"/>)",
                      "2C 9C 5C", "3D", kNothingTaken, 2, false},
        ConditionCase{"NoOpponentTargeted", R"(<Condition task="OpponentIsGoingToWinTrick"/>)",
                      "2C 9C", "3D", kNothingTaken, kNobody, false},
        ConditionCase{"NobodyLeadsAnEmptyTrick", R"(<Condition task="OpponentIsGoingToWinTrick"/>)",
                      "", "3D", kNothingTaken, 1, false},
        // The opponent's card counts once played, winning or not.
        ConditionCase{"OpponentHasPlayedALowCard",
                      R"(<Condition task="OpponentHasPlayedInTheTrick"/>)", "9C 2C 5C", "3D",
                      kNothingTaken, 1, true},
        ConditionCase{"OpponentIsStillToPlay", R"(<Condition task="OpponentHasPlayedInTheTrick"/>)",
                      "9C 2C", "3D", kNothingTaken, 3, false},
        ConditionCase{"NobodyHasPlayedForNoOpponent",
                      R"(<Condition task="OpponentHasPlayedInTheTrick"/>)", "9C 2C", "3D",
                      kNothingTaken, kNobody, false},
        ConditionCase{"NobodyHasPlayedInAnEmptyTrick",
                      R"(<Condition task="OpponentHasPlayedInTheTrick"/>)", "", "3D", kNothingTaken,
                      1, false},
        ConditionCase{"QueenOfSpadesIn", R"(<Condition task="TheQueenOfSpadesIsInTheTrick"/>)",
                      "2S QS", "3D", kNothingTaken, kNobody, true},
        ConditionCase{"QueenOfSpadesNotIn", R"(<Condition task="TheQueenOfSpadesIsInTheTrick"/>)",
                      "2S QH", "3D", kNothingTaken, kNobody, false},
        ConditionCase{"HeartDiscardedIntoClubs", R"(<Condition task="ThereAreHeartsInTheTrick"/>)",
                      "2C 5H", "3D", kNothingTaken, kNobody, true},
        ConditionCase{"OnlyTheQueenOfSpadesIsNoHeart",
                      R"(<Condition task="ThereAreHeartsInTheTrick"/>)", "2C QS", "3D",
                      kNothingTaken, kNobody, false}),
    RowName);

// The number needed depends on the turn: three cards on a passing turn, one on a trick. Marking 2C
// and 3C therefore still leaves a need, PassLowestPenaltyCards fills all three places and ends it,
// and a single 5C is enough on a trick turn. The last row also shows that PassCard can mark a card
// on a trick request. The actions have to succeed here, because a sequence stopped by one of them
// would fail without asking the condition.
INSTANTIATE_TEST_SUITE_P(
    INeedMoreCardsToPass, ConditionAnswer,
    testing::Values(ConditionCase{"NothingMarked", R"(<Condition task="INeedMoreCardsToPass"/>)",
                                  nullptr, "2C 3C 4C 5C", kNothingTaken, kNobody, true},
                    ConditionCase{"TwoMarked",
                                  R"(<Sequence>
                           <Action task="PassCard" rank="Two" suit="Clubs"/>
                           <Action task="PassCard" rank="Three" suit="Clubs"/>
                           <Condition task="INeedMoreCardsToPass"/>
                         </Sequence>)",
                                  nullptr, "2C 3C 4C 5C", kNothingTaken, kNobody, true},
                    ConditionCase{"ThreeMarked",
                                  R"(<Sequence>
                           <Action task="PassLowestPenaltyCards"/>
                           <Condition task="INeedMoreCardsToPass"/>
                         </Sequence>)",
                                  nullptr, "2C 3C 4C 5C", kNothingTaken, kNobody, false},
                    ConditionCase{"OneMarkedOnATrickTurn",
                                  R"(<Sequence>
                           <Action task="PassCard" rank="Five" suit="Clubs"/>
                           <Condition task="INeedMoreCardsToPass"/>
                         </Sequence>)",
                                  "", "2C 5C", kNothingTaken, kNobody, false}),
    RowName);

// Holds what ConditionCase cannot express: a finished trick before the one in play, and a leader
// other than seat 0. With seat 1 leading, seats 2, 3 and 0 follow, so each further card takes one
// player out of those still to play.
struct StillToPlayCase {
    const char* name;
    // An earlier trick of the hand, led by seat 1: whoever failed to follow it.
    const char* earlierTrick;
    // The trick in play, led by seat 1; the bot (seat 0) plays last.
    const char* trick;
    // A yes needs a player other than the bot who has no card in the trick yet and who earlier
    // failed to follow the suit now led.
    bool expected;
};

class VoidStillToPlay : public TaskTable, public testing::WithParamInterface<StillToPlayCase> {};

// Plays both tricks into the round card by card, since Request lays a single trick from seat 0.
// The void is thus learned from a card off the led suit and not set by hand.
TEST_P(VoidStillToPlay, AnswersAsExpected) {
    const StillToPlayCase& row = GetParam();
    // Both tricks go through this helper so that they share one leader and one seating. It relies
    // on order listing the players by seat, with the bot first.
    const auto playFromSeatOne = [this](const char* cards) {
        const CardList played = Cards(store, cards);
        // Adding one makes seat 1 the leader, and the remainder brings the fourth card back to
        // seat 0: in 2C 9H 3C 4C seat 1 leads 2C, seat 2 throws 9H, seat 3 plays 3C and the bot
        // 4C. A trick without cards runs the loop zero times, so nothing is led.
        for (std::size_t i = 0; i < played.size(); ++i)
            round->AddPlayedCard(played[i], order[(1 + i) % order.size()]);
    };
    playFromSeatOne(row.earlierTrick);
    // Ends the earlier trick, so that the next card is a new lead and not a fifth card on the old
    // one. What was learned about voids has to outlast this call, or the first row could not
    // succeed.
    round->ClearCardsPlayed();
    playFromSeatOne(row.trick);
    // The same two diamonds serve all the rows, those with a yes and those with a no, so the bot's
    // hand does not decide the answer.
    offered = Cards(store, "3D 8D");
    // Does the job of Request without laying another trick. It comes after both tricks, so the
    // values are updated from the finished position, and false makes it a trick turn.
    values.UpdateValues(offered, &*round, false);

    // With 5C led, seats 2 and 3 are still to play and seat 2 is void in clubs, so the answer is
    // yes. After 5C 7D seat 2 has played and the one left besides the bot is seat 3, who followed
    // with 3C, so it is no. A lead of 5D asks about diamonds, about which the thrown 9H says
    // nothing.
    EXPECT_EQ(Run(R"(<Condition task="APlayerStillToPlayHasShownVoidInTheLedSuit"/>)"),
              row.expected ? Status::Success : Status::Failure);
}

// TestParamInfo carries the row type, so these rows need a name function of their own.
std::string StillToPlayRowName(const testing::TestParamInfo<StillToPlayCase>& info) {
    return info.param.name;
}

// In the earlier trick seat 2 threw a heart on clubs.
INSTANTIATE_TEST_SUITE_P(
    APlayerStillToPlayHasShownVoidInTheLedSuit, VoidStillToPlay,
    testing::Values(StillToPlayCase{"TheVoidPlayerIsStillToPlay", "2C 9H 3C 4C", "5C", true},
                    StillToPlayCase{"TheVoidPlayerHasPlayed", "2C 9H 3C 4C", "5C 7D", false},
                    StillToPlayCase{"AnotherLedSuit", "2C 9H 3C 4C", "5D", false},
                    // The bot's own void is nothing it learns from.
                    StillToPlayCase{"OnlyTheBotIsVoid", "2C 3C 4C 9H", "5C", false},
                    StillToPlayCase{"NoTrickInPlay", "2C 9H 3C 4C", "", false}),
    StillToPlayRowName);

}  // namespace
