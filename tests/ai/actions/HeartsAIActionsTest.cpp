/*
 * Runs small behaviour trees of pass and play actions on hand-made Hearts positions and checks
 * which cards the bot ends up choosing. Each table row becomes one test: the fixture lays out the
 * taken cards and the request, the tree marks or plays cards in the shared values, and the answer
 * is read back from there. A passing row that marks fewer than three cards also shows what
 * CalculateDecision adds. A trick row gets no such help, so its answer stays empty when no action
 * picks a card.
 */
#include <gtest/gtest.h>

#include "ai/TaskTable.h"
#include "support/NamedCase.h"

namespace {

using platform::bt::Status;
using testsupport::PrintTo;

struct ActionCase {
    // Goes into the generated test name, so gtest needs it to be unique within its suite and made
    // of letters and digits.
    const char* name;
    // The tree's node: the action, or a sequence that runs others before it.
    const char* node;
    // The trick so far on a trick request; null for a passing request.
    const char* trick;
    // The order matters where a row expects the first cards offered: PassRandomCards turns 9H KS
    // 2C 5D 3S into 9H KS 2C without sorting.
    const char* hand;
    // What another player has taken this hand (the queen of spades, say).
    const char* takenByOthers;
    Status status;
    // The bot's answer once the tree has run: three cards on a passing turn.
    const char* selected;
};

class ActionRun : public TaskTable, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActionRun, LeavesTheExpectedAnswer) {
    const ActionCase& row = GetParam();
    // The pile has to be filled before the tree runs, because a taken queen of spades changes
    // which cards count as most dangerous.
    Take(2, row.takenByOthers);
    // The test is on the pointer, so a trick row with no cards on the table yet still makes a
    // trick request.
    if (row.trick == nullptr)
        PassRequest(row.hand);
    else
        Request(row.trick, row.hand);

    // A mismatch here does not end the test, so a failing row reports the selected cards as well.
    EXPECT_EQ(Run(row.node), row.status);
    // On a passing turn this tops the marks up to three with low cards. With only QS marked in 2C
    // 3C QS 4C the answer becomes QS 2C 3C.
    values.CalculateDecision();
    EXPECT_EQ(Notation(values.SelectedCards()), row.selected);
}

std::string RowName(const testing::TestParamInfo<ActionCase>& info) {
    return info.param.name;
}

constexpr Status S = Status::Success;
constexpr Status F = Status::Failure;

// While the queen of spades is live the three most dangerous cards run QS, AS, KS. In the second
// row AS is already saved, so the action marks just QS and KS and does not move on to another card
// such as 9H; the 2C comes from the later fill.
INSTANTIATE_TEST_SUITE_P(
    PassHighestPenaltyCards, ActionRun,
    testing::Values(ActionCase{"QueenAceKingWhileTheQueenIsLive",
                               R"(<Action task="PassHighestPenaltyCards"/>)", nullptr,
                               "2C KS 5D QS 9H AS 3H", "", S, "QS AS KS"},
                    ActionCase{"SkipsAMarkedCardWithoutReplacingIt",
                               R"(<Sequence>
                        <Action task="SaveCardOfSuitAndRankRange" suit="Spades" rankRange="Highest"/>
                        <Action task="PassHighestPenaltyCards"/>
                      </Sequence>)",
                               nullptr, "2C 5D 9H KS QS AS", "", S, "QS KS 2C"}),
    RowName);

// With the queen live, KS ranks below AS and QS, so it is the third card after 2H and 3H.
INSTANTIATE_TEST_SUITE_P(PassLowestPenaltyCards, ActionRun,
                         testing::Values(ActionCase{"SafestFirstWithTheHighSpadesLast",
                                                    R"(<Action task="PassLowestPenaltyCards"/>)",
                                                    nullptr, "QS KS AS 2H 3H", "", S, "2H 3H KS"}),
                         RowName);

INSTANTIATE_TEST_SUITE_P(PassRandomCards, ActionRun,
                         testing::Values(ActionCase{"FirstThreeInTheHandsOrder",
                                                    R"(<Action task="PassRandomCards"/>)", nullptr,
                                                    "9H KS 2C 5D 3S", "", S, "9H KS 2C"}),
                         RowName);

INSTANTIATE_TEST_SUITE_P(PassSuit, ActionRun,
                         testing::Values(ActionCase{"HighestFirst",
                                                    R"(<Action task="PassSuit" suit="Hearts"/>)",
                                                    nullptr, "4H 9H 2C KH AH", "", S, "AH KH 9H"}),
                         RowName);

// The action marks one card and the fill supplies the others. A diamond marked earlier does not
// satisfy it: with 4D already passed it still adds KD, leaving one place for 2C. Lacking the suit
// counts as Success, not Failure.
INSTANTIATE_TEST_SUITE_P(
    PassAtLeastOneOfSuit, ActionRun,
    testing::Values(
        ActionCase{"Highest",
                   R"(<Action task="PassAtLeastOneOfSuit" suit="Diamonds" Highest="true"/>)",
                   nullptr, "2C 3C 4D 9D KD", "", S, "KD 2C 3C"},
        ActionCase{"Lowest",
                   R"(<Action task="PassAtLeastOneOfSuit" suit="Diamonds" Highest="false"/>)",
                   nullptr, "2C 3C 9D 4D KD", "", S, "4D 2C 3C"},
        ActionCase{"EvenWhenTheSuitIsPassedAlready",
                   R"(<Sequence>
                        <Action task="PassCard" rank="Four" suit="Diamonds"/>
                        <Action task="PassAtLeastOneOfSuit" suit="Diamonds" Highest="true"/>
                      </Sequence>)",
                   nullptr, "2C 3C 4D 9D KD", "", S, "4D KD 2C"},
        ActionCase{"NothingWithoutTheSuit",
                   R"(<Action task="PassAtLeastOneOfSuit" suit="Hearts" Highest="true"/>)", nullptr,
                   "2C 3C 4D 9D KD", "", S, "2C 3C 4D"}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    PassCard, ActionRun,
    testing::Values(ActionCase{"MarksTheCard",
                               R"(<Action task="PassCard" rank="Queen" suit="Spades"/>)", nullptr,
                               "2C 3C QS 4C", "", S, "QS 2C 3C"},
                    ActionCase{"NothingWhenAbsent",
                               R"(<Action task="PassCard" rank="Queen" suit="Spades"/>)", nullptr,
                               "2C 3C KS 4C", "", S, "2C 3C 4C"}),
    RowName);

// Each hand has four cards, so saving one leaves exactly the three to pass. Saving 2C gives 3C 9C
// 4D, which shows that the fill does not sort by rank alone.
INSTANTIATE_TEST_SUITE_P(
    SaveCardOfSuitAndRankRange, ActionRun,
    testing::Values(
        ActionCase{
            "HighestIsKept",
            R"(<Action task="SaveCardOfSuitAndRankRange" suit="Clubs" rankRange="Highest"/>)",
            nullptr, "2C 9C 3C 4D", "", S, "2C 3C 4D"},
        ActionCase{"LowestIsKept",
                   R"(<Action task="SaveCardOfSuitAndRankRange" suit="Clubs" rankRange="Lowest"/>)",
                   nullptr, "2C 9C 3C 4D", "", S, "3C 9C 4D"}),
    RowName);

// The range picks an end of the suit's cards sorted from least to most dangerous: Highest takes
// the first, 4H, and Lowest the last, KH. For spades with the queen live the last is QS, above KS.
INSTANTIATE_TEST_SUITE_P(
    PlayCardOfSuit, ActionRun,
    testing::Values(
        ActionCase{"HighestIsTheSuitsFirst",
                   R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Highest"/>)", "",
                   "9H KH 4H", "", S, "4H"},
        ActionCase{"LowestIsTheSuitsLast",
                   R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Lowest"/>)", "",
                   "9H KH 4H", "", S, "KH"},
        ActionCase{"ReadsThePenaltyOrder",
                   R"(<Action task="PlayCardOfSuit" suit="Spades" rankRange="Lowest"/>)", "",
                   "QS 2S KS", "", S, "QS"},
        ActionCase{"FailsWithoutTheSuit",
                   R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Highest"/>)", "",
                   "9D 2C", "", F, ""}),
    RowName);

// Cards are gathered suit by suit in the order of the list, so for Diamonds, Clubs the 7D comes
// first although the hand starts with 3C. Within a suit they are sorted, which is why a hand with
// 3C 2C ends on 3C.
INSTANTIATE_TEST_SUITE_P(
    PlayCardOfSuitWithLessCards, ActionRun,
    testing::Values(
        ActionCase{
            "LowestIsTheFirstGathered",
            R"(<Action task="PlayCardOfSuitWithLessCards" suits="Diamonds, Clubs" rankRange="Lowest"/>)",
            "", "3C 7D", "", S, "7D"},
        ActionCase{
            "HighestIsTheLastGathered",
            R"(<Action task="PlayCardOfSuitWithLessCards" suits="Diamonds, Clubs" rankRange="Highest"/>)",
            "", "7D 3C 2C 5H", "", S, "3C"},
        ActionCase{
            "SkipsListedSuitsItLacks",
            R"(<Action task="PlayCardOfSuitWithLessCards" suits="Hearts, Clubs, Spades" rankRange="Highest"/>)",
            "", "7D 3C 2C 5D", "", S, "3C"},
        ActionCase{
            "FailsWithNoneOfTheSuits",
            R"(<Action task="PlayCardOfSuitWithLessCards" suits="Hearts, Spades" rankRange="Lowest"/>)",
            "", "7D 3C", "", F, ""},
        ActionCase{"FailsWithAnEmptyList",
                   R"(<Action task="PlayCardOfSuitWithLessCards" rankRange="Lowest"/>)", "",
                   "7D 3C", "", F, ""}),
    RowName);

// KS outranks 9H while the queen is live and drops below it once QS is in another player's pile.
// OfSuits filters before the range applies: with Diamonds, Clubs neither QS nor 9H is considered
// and 5D is the highest left.
INSTANTIATE_TEST_SUITE_P(
    PlayPenaltyCard, ActionRun,
    testing::Values(
        ActionCase{"HighestIsTheLiveQueen",
                   R"(<Action task="PlayPenaltyCard" PenaltyRange="Highest"/>)", "", "2C QS 9H 5D",
                   "", S, "QS"},
        ActionCase{"HighestInPlainOrderOnceTheQueenIsTaken",
                   R"(<Action task="PlayPenaltyCard" PenaltyRange="Highest"/>)", "", "2C KS 9H 5D",
                   "QS", S, "9H"},
        ActionCase{"HighestIsTheKingWhileTheQueenIsLive",
                   R"(<Action task="PlayPenaltyCard" PenaltyRange="Highest"/>)", "", "2C KS 9H 5D",
                   "", S, "KS"},
        ActionCase{"LowestIsTheSafest", R"(<Action task="PlayPenaltyCard" PenaltyRange="Lowest"/>)",
                   "", "9H 5D 2C", "", S, "2C"},
        ActionCase{
            "HighestAmongTheListedSuits",
            R"(<Action task="PlayPenaltyCard" OfSuits="Diamonds, Clubs" PenaltyRange="Highest"/>)",
            "", "2C QS 9H 5D", "", S, "5D"},
        ActionCase{
            "LowestAmongTheListedSuits",
            R"(<Action task="PlayPenaltyCard" OfSuits="Hearts, Diamonds" PenaltyRange="Lowest"/>)",
            "", "2C QS 9H 5D", "", S, "5D"},
        ActionCase{"FailsWhenTheListLeavesNoCard",
                   R"(<Action task="PlayPenaltyCard" OfSuits="Hearts" PenaltyRange="Highest"/>)",
                   "", "2C 5D", "", F, ""}),
    RowName);

// The offered cards are split by whether they would beat the trick, then the range picks within
// one part. Against 9H only QH wins, while 3H and 2C lose. The 2C is accepted although the hand
// has hearts, so following suit is not enforced at this level.
INSTANTIATE_TEST_SUITE_P(
    PlayPenaltyCardRelativeToTrick, ActionRun,
    testing::Values(
        ActionCase{
            "SafestThatWins",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Lowest" thatWins="true"/>)",
            "9H", "3H QH 2C", "", S, "QH"},
        ActionCase{
            "SafestThatLoses",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Lowest" thatWins="false"/>)",
            "9H", "3H QH 2C", "", S, "2C"},
        ActionCase{
            "MostDangerousThatLoses",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Highest" thatWins="false"/>)",
            "9H", "3H QH 2C", "", S, "3H"},
        ActionCase{
            "FailsWhenNothingCanWin",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Lowest" thatWins="true"/>)",
            "AD", "5D KD", "", F, ""}),
    RowName);

// A trick holds one decision and the last successful play sets it, so 2C replaces 9D. A failing
// play leaves it alone: 9D survives although the sequence reports Failure.
INSTANTIATE_TEST_SUITE_P(PlayRandomTrickCard, ActionRun,
                         testing::Values(ActionCase{"FirstInTheOfferedOrder",
                                                    R"(<Action task="PlayRandomTrickCard"/>)", "",
                                                    "9D 2C", "", S, "9D"},
                                         ActionCase{"ALaterPlayOverwritesIt",
                                                    R"(<Sequence>
                                    <Action task="PlayRandomTrickCard"/>
                                    <Action task="PlayPenaltyCard" PenaltyRange="Lowest"/>
                                  </Sequence>)",
                                                    "", "9D 2C", "", S, "2C"},
                                         ActionCase{"AFailingPlayKeepsTheEarlierDecision",
                                                    R"(<Sequence>
                                    <Action task="PlayRandomTrickCard"/>
                                    <Action task="PlayCardOfSuit" suit="Hearts" rankRange="Lowest"/>
                                  </Sequence>)",
                                                    "", "9D 2C", "", F, "9D"}),
                         RowName);

}  // namespace
