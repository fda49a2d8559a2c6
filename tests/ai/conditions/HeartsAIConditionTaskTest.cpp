/*
 * Checks what condition tasks do beyond giving a yes or no: which values they hold on to, how they
 * react to a question that does not fit the turn, and what they write to the trace. Each test sets
 * up a request in the fixture's round and values, then runs a condition that reads them through
 * the blackboard. The table at the end covers a condition that also acts, completing the bot's
 * answer while the tree runs.
 */
#include "ai/conditions/HeartsAIConditionTask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ai/TaskTable.h"
#include "engine/HumanPlayer.h"
#include "rules/ScoreController.h"
#include "support/NamedCase.h"

namespace {

using platform::LogLevel;
using platform::bt::Status;
using testsupport::PrintTo;

using HeartsAIConditionTaskTest = TaskTable;

TEST_F(HeartsAIConditionTaskTest, KeepsTheValuesItFirstSaw) {
    const auto tree = Load(R"(<Condition task="CheckTurnType"/>)");
    PassRequest("2C 3C 4C");
    // This first tick is where the condition takes hold of its values, so the later checks mean
    // nothing unless it succeeds.
    ASSERT_EQ(tree->Tick(blackboard), Status::Success);

    HeartsAIValues other;
    const CardList otherCards = Cards(store, "5H");
    other.UpdateValues(otherCards, &*round, false);
    // The blackboard now describes a trick turn. The tree that has already ticked still answers
    // for the passing turn, while a newly loaded one reads the new values and fails.
    HeartsAIBlackBoard::BindValues(blackboard, other);

    EXPECT_EQ(tree->Tick(blackboard), Status::Success);
    EXPECT_EQ(Load(R"(<Condition task="CheckTurnType"/>)")->Tick(blackboard), Status::Failure);
}

TEST_F(HeartsAIConditionTaskTest, TrickQuestionsOnAPassingTurnAreAMistakeThatThrows) {
    PassRequest("2C 3C 4C");
    for (const char* node : {R"(<Condition task="GetTrickState" trickState="Opening"/>)",
                             R"(<Condition task="HeartsHaveBeenBroken"/>)",
                             R"(<Condition task="ThereAreHeartsInTheTrick"/>)"}) {
        SCOPED_TRACE(node);
        // The misuse surfaces as an exception and not as Failure, which a tree would take for an
        // ordinary no.
        EXPECT_THROW(Run(node), std::logic_error);
    }
}

TEST_F(HeartsAIConditionTaskTest, HeartsBrokenFollowsTheHand) {
    Request("", "2C");
    EXPECT_EQ(Run(R"(<Condition task="HeartsHaveBeenBroken"/>)"), Status::Failure);
    // No new request follows, so the second answer shows that the condition reads the round's flag
    // when it runs.
    round->BrokenHearts = true;
    EXPECT_EQ(Run(R"(<Condition task="HeartsHaveBeenBroken"/>)"), Status::Success);
}

TEST_F(HeartsAIConditionTaskTest, OpponentIsHumanOnlyForTheHuman) {
    ScoreController& score = scene.CreateGameObject("Score").AddComponent<ScoreController>();
    // This player takes no seat at the table; being the targeted opponent is enough for the
    // condition.
    HumanPlayer human(rules, "Human Player", score);
    Request("", "2C");
    const char* node = R"(<Condition task="OpponentIsHuman"/>)";
    EXPECT_EQ(Run(node), Status::Failure);
    values.SetOpponent(seats[1].get());
    EXPECT_EQ(Run(node), Status::Failure);
    values.SetOpponent(&human);
    EXPECT_EQ(Run(node), Status::Success);
}

TEST_F(HeartsAIConditionTaskTest, TracesEachAnswerWhileTheTraceIsOn) {
    Request("", "2C");
    TraceOn();
    // Drops whatever was logged so far, since the comparison below expects exactly two Info lines.
    log.Clear();
    Run(R"(<Condition task="CheckTurnType" PassingTurn="false"/>)");
    Run(R"(<Condition task="HeartsHaveBeenBroken"/>)");
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "VANTOR :: HeartsAI :: [AI - Bot0] CheckTurnType (Is it a Trick turn?): True",
                  "VANTOR :: HeartsAI :: [AI - Bot0] HeartsHaveBeenBroken: False"}));

    HeartsAITrace::DEBUG_AI_TRACE.enableDebug = false;
    log.Clear();
    Run(R"(<Condition task="CheckTurnType"/>)");
    EXPECT_TRUE(log.Lines().empty());
}

struct CompleteCase {
    const char* name;
    const char* node;
    // Null for a passing request.
    const char* trick;
    const char* hand;
    const char* selected;
};

class TryCompletePassTurnDecisionTest : public TaskTable,
                                        public testing::WithParamInterface<CompleteCase> {};

// The test does not call CalculateDecision itself: the answer must be complete once the tree has
// run.
TEST_P(TryCompletePassTurnDecisionTest, SelectsTheAnswerOfTheMarks) {
    const CompleteCase& row = GetParam();
    if (row.trick == nullptr)
        PassRequest(row.hand);
    else
        Request(row.trick, row.hand);
    EXPECT_EQ(Run(row.node), Status::Success);
    EXPECT_EQ(Notation(values.SelectedCards()), row.selected);
}

// A trick takes one card, so of the marked 9H and 4H just 9H is selected. With no mark the
// condition settles on the lowest card, 2C out of 9H 5D 2C, where the passing rows fill up to
// three.
INSTANTIATE_TEST_SUITE_P(
    Marks, TryCompletePassTurnDecisionTest,
    testing::Values(CompleteCase{"PassingWithoutMarks",
                                 R"(<Condition task="TryCompletePassTurnDecision"/>)", nullptr,
                                 "9H 4C 2C 3C", "2C 3C 4C"},
                    CompleteCase{"PassingWithTheQueenMarked",
                                 R"(<Sequence>
                          <Action task="PassCard" rank="Queen" suit="Spades"/>
                          <Condition task="TryCompletePassTurnDecision"/>
                        </Sequence>)",
                                 nullptr, "9H QS 2C 3C", "QS 2C 3C"},
                    CompleteCase{"TrickWithAMark",
                                 R"(<Sequence>
                          <Action task="PassSuit" suit="Hearts"/>
                          <Condition task="TryCompletePassTurnDecision"/>
                        </Sequence>)",
                                 "", "2C 4H 9H", "9H"},
                    CompleteCase{"TrickWithoutMarksTakesTheLowest",
                                 R"(<Condition task="TryCompletePassTurnDecision"/>)", "",
                                 "9H 5D 2C", "2C"}),
    [](const testing::TestParamInfo<CompleteCase>& info) { return info.param.name; });

}  // namespace
