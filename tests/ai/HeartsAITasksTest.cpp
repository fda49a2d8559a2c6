/*
 * Loads one-node trees from XML text through the task registry and checks the outcome in two
 * tables. Good nodes must load and print an exact label, which covers the registered name, the
 * parsed attributes and the description together. Bad nodes must raise a load error that gives
 * file, line and the offending word. Both tables go through the same wrapper and print helper, so
 * a change to the wrapper's layout affects the expected text of both. No task is executed here;
 * only loading and describing are covered.
 */
#include "ai/HeartsAITasks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bt/TreeLoadError.h"
#include "platform/bt/TreeLoader.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

// A suit in a label is its symbol followed by its name, as in these four constants. A single card
// is the symbol followed by the rank instead, so rows about cards spell that text out themselves,
// for example the spade symbol and Queen.
constexpr const char* kClubs = "\u2663 Clubs";
constexpr const char* kDiamonds = "\u2666 Diamonds";
constexpr const char* kSpades = "\u2660 Spades";
constexpr const char* kHearts = "\u2665 Hearts";

std::string TreeText(const std::string& node) {
    return "<Tree name=\"Test\">\n  " + node + "\n</Tree>";
}

// Goes the whole way from text to tree to printed form. A load error is not caught here but passes
// to the caller, which is what the bad-node test relies on. The file name given to the loader
// exists only for its messages; the XML comes from the string.
std::string Printed(const std::string& node) {
    return platform::bt::TreeLoader(HeartsAITaskRegistry())
        .FromText(TreeText(node), "ai/test.xml")
        ->Print();
}

// One row of the label tables. The label is a std::string because many rows join it from literals
// and the suit constants, while the other two members are plain literals that live as long as the
// program.
struct LabelCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique within its
    // table and made of letters, digits or underscores. Tasks with several rows therefore add a
    // suffix, such as IHaveCard and IHaveCardNegative.
    const char* name;
    std::string node;
    // The node's line in the printed tree.
    std::string label;
};

// Holds no state of its own; it exists so that both the Actions and the Conditions table can feed
// the same test body.
class HeartsAITaskNodes : public testing::TestWithParam<LabelCase> {};

TEST_P(HeartsAITaskNodes, LoadUnderTheirNamesAndDescribeThemselves) {
    const LabelCase& row = GetParam();
    // The whole output is compared, not a part of it, so an extra node, a changed indent or a
    // missing trailing blank fails the row. For PassRandomCards the expected text is "Tree Test",
    // a line break, two spaces, "Action PassRandomCards" and a final line break.
    EXPECT_EQ(Printed(row.node), "Tree Test\n  " + row.label + "\n");
}

// Replaces GoogleTest's default numbering, so a failing row shows up as
// Actions/HeartsAITaskNodes.LoadUnderTheirNamesAndDescribeThemselves/PassCard instead of ending in
// an index. A new row can then be inserted without renaming the others.
std::string RowName(const testing::TestParamInfo<LabelCase>& info) {
    return info.param.name;
}

// A task without a description prints just its kind and name; one with a description adds a colon
// and the text. Lists of suits keep the order of the attribute and put a comma and a blank after
// each entry, the last one included, so "Diamonds, Clubs" ends in ", ". PlayPenaltyCard without
// OfSuits ends in a single blank. HeartAILog without Log shows its default text. Task names must
// match the registry letter for letter, including the three p's in ClearOppponent, because tree
// files refer to them by that spelling.
INSTANTIATE_TEST_SUITE_P(
    Actions, HeartsAITaskNodes,
    testing::Values(
        LabelCase{"ClearOppponent", R"(<Action task="ClearOppponent"/>)", "Action ClearOppponent"},
        LabelCase{"GetNextPassStrategy", R"(<Action task="GetNextPassStrategy"/>)",
                  "Action GetNextPassStrategy: Get Next Passing Strat"},
        LabelCase{"HeartAILog", R"(<Action task="HeartAILog" Log="Lead low"/>)",
                  "Action HeartAILog: Log 'Lead low'"},
        LabelCase{"HeartAILogDefault", R"(<Action task="HeartAILog"/>)",
                  "Action HeartAILog: Log 'Hello World!'"},
        LabelCase{"PassAtLeastOneOfSuitHighest",
                  R"(<Action task="PassAtLeastOneOfSuit" suit="Diamonds" Highest="true"/>)",
                  "Action PassAtLeastOneOfSuit: Pass the highest " + std::string(kDiamonds) +
                      " if none are being passed"},
        LabelCase{"PassAtLeastOneOfSuitLowest",
                  R"(<Action task="PassAtLeastOneOfSuit" suit="Clubs" Highest="false"/>)",
                  "Action PassAtLeastOneOfSuit: Pass the lowest " + std::string(kClubs) +
                      " if none are being passed"},
        LabelCase{"PassCard", R"(<Action task="PassCard" rank="Queen" suit="Spades"/>)",
                  "Action PassCard: Pass \u2660 Queen"},
        LabelCase{"PassHighestPenaltyCards", R"(<Action task="PassHighestPenaltyCards"/>)",
                  "Action PassHighestPenaltyCards"},
        LabelCase{"PassLowestPenaltyCards", R"(<Action task="PassLowestPenaltyCards"/>)",
                  "Action PassLowestPenaltyCards"},
        LabelCase{"PassRandomCards", R"(<Action task="PassRandomCards"/>)",
                  "Action PassRandomCards"},
        LabelCase{"PassSuit", R"(<Action task="PassSuit" suit="Hearts"/>)",
                  "Action PassSuit: Pass all remaining " + std::string(kHearts)},
        LabelCase{"PlayCardOfSuit",
                  R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Lowest"/>)",
                  "Action PlayCardOfSuit: Play Lowest of " + std::string(kHearts)},
        LabelCase{
            "PlayCardOfSuitWithLessCards",
            R"(<Action task="PlayCardOfSuitWithLessCards" suits="Diamonds, Clubs" rankRange="Highest"/>)",
            "Action PlayCardOfSuitWithLessCards: Play Highest of suit with less cards among: " +
                std::string(kDiamonds) + ", " + kClubs + ", "},
        LabelCase{"PlayPenaltyCardOfAnySuit",
                  R"(<Action task="PlayPenaltyCard" PenaltyRange="Highest"/>)",
                  "Action PlayPenaltyCard: Play the Highest penalty card "},
        LabelCase{
            "PlayPenaltyCardOfListedSuits",
            R"(<Action task="PlayPenaltyCard" OfSuits="Hearts, Spades" PenaltyRange="Lowest"/>)",
            "Action PlayPenaltyCard: Play the Lowest penalty card of type: " +
                std::string(kHearts) + ", " + kSpades + ", "},
        LabelCase{
            "PlayPenaltyCardRelativeToTrickWins",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Lowest" thatWins="true"/>)",
            "Action PlayPenaltyCardRelativeToTrick: Play the Lowest card that wins"},
        LabelCase{
            "PlayPenaltyCardRelativeToTrickLoses",
            R"(<Action task="PlayPenaltyCardRelativeToTrick" PenaltyRange="Highest" thatWins="false"/>)",
            "Action PlayPenaltyCardRelativeToTrick: Play the Highest card that loses"},
        LabelCase{"PlayRandomTrickCard", R"(<Action task="PlayRandomTrickCard"/>)",
                  "Action PlayRandomTrickCard"},
        LabelCase{
            "SaveCardOfSuitAndRankRange",
            R"(<Action task="SaveCardOfSuitAndRankRange" suit="Spades" rankRange="Highest"/>)",
            "Action SaveCardOfSuitAndRankRange: Save Highest of " + std::string(kSpades)},
        LabelCase{"SetPlayerWithHeartsAsOppponent",
                  R"(<Action task="SetPlayerWithHeartsAsOppponent"/>)",
                  "Action SetPlayerWithHeartsAsOppponent"}),
    RowName);

// Rows with optional attributes pin both the default and the changed wording: CheckTurnType alone
// asks about a passing turn, and PassingTurn="false" turns that into a trick turn. Negative adds
// "not" for GetTrickState and "don't" for IHaveCard. IReceivedCard joins two optional parts, so
// the blanks matter: queen and 2 hearts are linked by "and", the queen alone leaves two blanks at
// the end, and 3 hearts alone have two blanks in front. The range SuperHigh is printed in lower
// case, whereas strategy and trick state names keep their spelling.
INSTANTIATE_TEST_SUITE_P(
    Conditions, HeartsAITaskNodes,
    testing::Values(
        LabelCase{"CheckCurrrentPassStrategy",
                  R"(<Condition task="CheckCurrrentPassStrategy" Strategy="PassQOfSpades"/>)",
                  "Condition CheckCurrrentPassStrategy: Current Pass Strat is to PassQOfSpades"},
        LabelCase{"CheckPassStrategy",
                  R"(<Condition task="CheckPassStrategy" Strategy="LowDiamonds" Negative="true"/>)",
                  "Condition CheckPassStrategy: I plan to LowDiamonds"},
        LabelCase{"CheckDefaultCardPassRangeHighest",
                  R"(<Condition task="CheckDefaultCardPassRange" Highest="true"/>)",
                  "Condition CheckDefaultCardPassRange: I pass highest cards"},
        LabelCase{"CheckDefaultCardPassRangeLowest",
                  R"(<Condition task="CheckDefaultCardPassRange" Highest="false"/>)",
                  "Condition CheckDefaultCardPassRange: I pass lowest cards"},
        LabelCase{"CheckHaveRunOutOfPassStrategies",
                  R"(<Condition task="CheckHaveRunOutOfPassStrategies"/>)",
                  "Condition CheckHaveRunOutOfPassStrategies: have ran out of Pass Strategies"},
        LabelCase{"CheckTrickStrategy",
                  R"(<Condition task="CheckTrickStrategy" Strategy="VoidSpades"/>)",
                  "Condition CheckTrickStrategy: I want to VoidSpades"},
        LabelCase{"CheckTurnTypeDefault", R"(<Condition task="CheckTurnType"/>)",
                  "Condition CheckTurnType: Is it a Passing turn?"},
        LabelCase{"CheckTurnTypeTrick", R"(<Condition task="CheckTurnType" PassingTurn="false"/>)",
                  "Condition CheckTurnType: Is it a Trick turn?"},
        LabelCase{"GetTrickState", R"(<Condition task="GetTrickState" trickState="Opening"/>)",
                  "Condition GetTrickState: I am Opening the trick"},
        LabelCase{"GetTrickStateNegative",
                  R"(<Condition task="GetTrickState" trickState="InTheMiddleOf" Negative="true"/>)",
                  "Condition GetTrickState: I am not InTheMiddleOf the trick"},
        LabelCase{"HeartsHaveBeenBroken", R"(<Condition task="HeartsHaveBeenBroken"/>)",
                  "Condition HeartsHaveBeenBroken"},
        LabelCase{"ICanShootToTheMoon", R"(<Condition task="ICanShootToTheMoon"/>)",
                  "Condition ICanShootToTheMoon"},
        LabelCase{
            "IHaveACardOfSuitAndRankRange",
            R"(<Condition task="IHaveACardOfSuitAndRankRange" suit="Spades" range="SuperHigh"/>)",
            "Condition IHaveACardOfSuitAndRankRange: I have a superhigh card of " +
                std::string(kSpades)},
        LabelCase{"APlayerStillToPlayHasShownVoidInTheLedSuit",
                  R"(<Condition task="APlayerStillToPlayHasShownVoidInTheLedSuit"/>)",
                  "Condition APlayerStillToPlayHasShownVoidInTheLedSuit: a player still to play "
                  "has run out of the led suit"},
        LabelCase{"ICanSurelyWinTheTrick", R"(<Condition task="ICanSurelyWinTheTrick"/>)",
                  "Condition ICanSurelyWinTheTrick: I can surely win the trick"},
        LabelCase{"IHaveCard", R"(<Condition task="IHaveCard" rank="Queen" suit="Spades"/>)",
                  "Condition IHaveCard: I have \u2660 Queen"},
        LabelCase{"IHaveCardNegative",
                  R"(<Condition task="IHaveCard" rank="Ten" suit="Hearts" Negative="true"/>)",
                  "Condition IHaveCard: I don't have \u2665 Ten"},
        LabelCase{"IHaveCardsOfSuit",
                  R"(<Condition task="IHaveCardsOfSuit" suit="Hearts" MinCount="5"/>)",
                  "Condition IHaveCardsOfSuit: I have 5 or more \u2665 Hearts"},
        LabelCase{"IHaveTheHighestCardLeftOfSuit",
                  R"(<Condition task="IHaveTheHighestCardLeftOfSuit" suit="Hearts"/>)",
                  "Condition IHaveTheHighestCardLeftOfSuit: I have the highest \u2665 Hearts left"},
        LabelCase{"INeedMoreCardsToPass", R"(<Condition task="INeedMoreCardsToPass"/>)",
                  "Condition INeedMoreCardsToPass: I need more cards to pass"},
        LabelCase{
            "IReceivedCardQueenAndHearts",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="2"/>)",
            "Condition IReceivedCard: I received Queen of Spades and 2 Hearts"},
        LabelCase{
            "IReceivedCardQueenOnly",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="true" MinHeartCount="0"/>)",
            "Condition IReceivedCard: I received Queen of Spades  "},
        LabelCase{
            "IReceivedCardHeartsOnly",
            R"(<Condition task="IReceivedCard" ReceivedQueenOfSpades="false" MinHeartCount="3"/>)",
            "Condition IReceivedCard: I received  3 Hearts"},
        LabelCase{"NobodyHasTakenPenaltyCards", R"(<Condition task="NobodyHasTakenPenaltyCards"/>)",
                  "Condition NobodyHasTakenPenaltyCards"},
        LabelCase{"OpponentHasPlayedInTheTrick",
                  R"(<Condition task="OpponentHasPlayedInTheTrick"/>)",
                  "Condition OpponentHasPlayedInTheTrick"},
        LabelCase{"OpponentHasShownVoidInSuit",
                  R"(<Condition task="OpponentHasShownVoidInSuit" suit="Clubs"/>)",
                  "Condition OpponentHasShownVoidInSuit: the opponent has no \u2663 Clubs left"},
        LabelCase{"OpponentHasShownVoidInTheLedSuit",
                  R"(<Condition task="OpponentHasShownVoidInTheLedSuit"/>)",
                  "Condition OpponentHasShownVoidInTheLedSuit"},
        LabelCase{"OpponentIsGoingToWinTrick", R"(<Condition task="OpponentIsGoingToWinTrick"/>)",
                  "Condition OpponentIsGoingToWinTrick"},
        LabelCase{"OpponentIsHuman", R"(<Condition task="OpponentIsHuman"/>)",
                  "Condition OpponentIsHuman"},
        LabelCase{"PlayerHasAllTheHeartsSoFarMe",
                  R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="Me"/>)",
                  "Condition PlayerHasAllTheHeartsSoFar: I could be shooting the moon!"},
        LabelCase{"PlayerHasAllTheHeartsSoFarSomeoneElse",
                  R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="SomeoneElse"/>)",
                  "Condition PlayerHasAllTheHeartsSoFar: someone else could be shooting the moon!"},
        LabelCase{"SomeoneMayShootTheMoon",
                  R"(<Condition task="SomeoneMayShootTheMoon" MinPenaltyPoints="4"/>)",
                  "Condition SomeoneMayShootTheMoon: someone else could be shooting the moon "
                  "with 4 points or more!"},
        LabelCase{"TheQueenOfSpadesIsInTheTrick",
                  R"(<Condition task="TheQueenOfSpadesIsInTheTrick"/>)",
                  "Condition TheQueenOfSpadesIsInTheTrick"},
        LabelCase{"ThereAreHeartsInTheTrick", R"(<Condition task="ThereAreHeartsInTheTrick"/>)",
                  "Condition ThereAreHeartsInTheTrick"},
        LabelCase{"TrickWinnerHasTakenTricks",
                  R"(<Condition task="TrickWinnerHasTakenTricks" MinTricks="2"/>)",
                  "Condition TrickWinnerHasTakenTricks: the trick's winner has taken 2 tricks or "
                  "more"},
        LabelCase{"TryCompletePassTurnDecision",
                  R"(<Condition task="TryCompletePassTurnDecision"/>)",
                  "Condition TryCompletePassTurnDecision"}),
    RowName);

// One row of the table of nodes that must not load. All members are literals, since no text has to
// be joined here.
struct BadNodeCase {
    const char* name;
    const char* node;
    // Part of the loader's complaint.
    const char* complaint;
};

// Kept apart from the label fixture because a parameterized fixture is tied to one row type, and
// these rows expect a complaint instead of a label.
class HeartsAITaskBadNodes : public testing::TestWithParam<BadNodeCase> {};

TEST_P(HeartsAITaskBadNodes, FailToLoadNamingFileAndLine) {
    const BadNodeCase& row = GetParam();
    // A try block is used because the message itself is checked, not just the type of the
    // exception. An exception of another type is not caught here, and GoogleTest then reports it
    // as a failure of the row.
    try {
        // The printed text is dropped: for these rows the call is expected to throw while loading,
        // before anything is printed.
        Printed(row.node);
        // Reached only if the node loaded. FAIL records a fatal failure and returns from the test,
        // so a bad node that is accepted cannot pass unnoticed.
        FAIL() << "loaded";
    } catch (const platform::bt::TreeLoadError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the file name and line. The same prefix later in the
        // message would not count.
        EXPECT_EQ(message.rfind("ai/test.xml:2: ", 0), 0u) << message;
        // Looks for the word anywhere in the message, so the loader's other wording can change
        // freely. The message is streamed to show what was said instead when a row fails.
        EXPECT_NE(message.find(row.complaint), std::string::npos) << message;
    }
}

// Each row has a single fault, so the complaint can be traced to it. For a wrong value the quotes
// are part of the search, and in "Hearts, Cups" just 'Cups' is expected, which shows that list
// entries are checked one by one. The search is case-sensitive: "suit" for the missing attribute
// is not satisfied by the task name PassSuit. The last row uses valid attributes but asks for an
// action as a condition, so the two kinds are not interchangeable. The naming lambda repeats
// RowName because that function accepts only LabelCase rows.
INSTANTIATE_TEST_SUITE_P(
    Nodes, HeartsAITaskBadNodes,
    testing::Values(
        BadNodeCase{"Suit", R"(<Action task="PassSuit" suit="Swords"/>)", "'Swords'"},
        BadNodeCase{"Rank", R"(<Action task="PassCard" rank="Queeen" suit="Spades"/>)", "'Queeen'"},
        BadNodeCase{"RankRange",
                    R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Middle"/>)",
                    "'Middle'"},
        BadNodeCase{
            "SuitInAList",
            R"(<Action task="PlayPenaltyCard" OfSuits="Hearts, Cups" PenaltyRange="Lowest"/>)",
            "'Cups'"},
        BadNodeCase{"CardRange",
                    R"(<Condition task="IHaveACardOfSuitAndRankRange" suit="Spades" range="Mid"/>)",
                    "'Mid'"},
        BadNodeCase{"TrickState", R"(<Condition task="GetTrickState" trickState="Closed"/>)",
                    "'Closed'"},
        BadNodeCase{"Person", R"(<Condition task="PlayerHasAllTheHeartsSoFar" person="You"/>)",
                    "'You'"},
        BadNodeCase{"PassStrategy",
                    R"(<Condition task="CheckCurrrentPassStrategy" Strategy="PassJOfSpades"/>)",
                    "'PassJOfSpades'"},
        BadNodeCase{"TrickStrategy", R"(<Condition task="CheckTrickStrategy" Strategy="Win"/>)",
                    "'Win'"},
        BadNodeCase{"MissingAttribute", R"(<Action task="PassSuit"/>)", "suit"},
        BadNodeCase{"ActionAsCondition", R"(<Condition task="PassSuit" suit="Hearts"/>)",
                    "PassSuit"}),
    [](const testing::TestParamInfo<BadNodeCase>& info) { return info.param.name; });

}  // namespace
