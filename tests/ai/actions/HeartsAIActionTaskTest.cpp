/*
 * Checks the shared behaviour of the bot's tree actions by running single nodes against the
 * fixture's blackboard. A test makes a request, ticks a node or a loaded tree, and reads the
 * status, the values and the log. The base class ends each run itself, reports any attempt to end
 * it by hand, and looks up the bound values anew on each tick. The later tests cover choosing a
 * target, moving through the passing plan, and the trace, which writes only while it is switched
 * on.
 */
#include "ai/actions/HeartsAIActionTask.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/TaskTable.h"
#include "platform/bt/Blackboard.h"

namespace {

using platform::LogLevel;
using platform::bt::Status;

enum class ManualEnd { NoArgument, WithFalse, WithNoAnswer };

// An action that tries to end its run by hand.
class EndsByHand final : public HeartsAIActionTask {
public:
    explicit EndsByHand(ManualEnd end) : _end(end) {}

private:
    // Each branch calls a different form of EndAction, so that none of them offers a way round the
    // refusal.
    void RestrictedExecute() override {
        switch (_end) {
            case ManualEnd::NoArgument:
                EndAction();
                break;
            case ManualEnd::WithFalse:
                EndAction(false);
                break;
            case ManualEnd::WithNoAnswer:
                EndAction(std::optional<bool>());
                break;
        }
    }

    ManualEnd _end;
};

using HeartsAIActionTaskTest = TaskTable;

TEST_F(HeartsAIActionTaskTest, RefusesEveryManualEndingAndFinishesTheRunItself) {
    const struct {
        const char* name;
        ManualEnd end;
    } cases[] = {{"no argument", ManualEnd::NoArgument},
                 {"false", ManualEnd::WithFalse},
                 {"no answer", ManualEnd::WithNoAnswer}};
    Request("", "2C");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so the comparison below demands exactly one error per attempt.
        log.Clear();
        EndsByHand action(row.end);
        // The refused ending has no effect on the outcome: even EndAction(false) leaves the run a
        // success.
        EXPECT_EQ(action.Tick(blackboard), Status::Success);
        EXPECT_TRUE(action.Result());
        EXPECT_EQ(log.Texts(LogLevel::Error),
                  std::vector<std::string>{std::string(HeartsAIActionTask::kManualEndError)});
    }
}

TEST_F(HeartsAIActionTaskTest, AFailedRunDoesNotCarryIntoTheNext) {
    // The tree is loaded once and ticked twice, since a newly loaded one would have no earlier
    // failure to carry over.
    const auto tree = Load(R"(<Action task="PlayCardOfSuit" suit="Hearts" rankRange="Highest"/>)");
    Request("", "2C 9D");
    // No heart is offered, so the action fails. The second request has 9H, and the same node must
    // then succeed.
    EXPECT_EQ(tree->Tick(blackboard), Status::Failure);
    Request("", "2C 9H");
    EXPECT_EQ(tree->Tick(blackboard), Status::Success);
    EXPECT_EQ(Notation(values.SelectedCards()), "9H");
}

TEST_F(HeartsAIActionTaskTest, EachRunReadsTheValuesBoundNow) {
    const auto tree = Load(R"(<Action task="PlayRandomTrickCard"/>)");
    Request("", "2C 9D");
    ASSERT_EQ(tree->Tick(blackboard), Status::Success);

    HeartsAIValues other;
    const CardList otherCards = Cards(store, "5H");
    other.UpdateValues(otherCards, &*round, false);
    // Rebinding replaces the values on the same blackboard. An action that had kept those of its
    // first run would choose from the old cards instead of 5H.
    HeartsAIBlackBoard::BindValues(blackboard, other);
    ASSERT_EQ(tree->Tick(blackboard), Status::Success);

    EXPECT_EQ(Notation(other.SelectedCards()), "5H");
    // The first object keeps its earlier choice, so the second run wrote only to the newly bound
    // one.
    EXPECT_EQ(Notation(values.SelectedCards()), "2C");
}

TEST_F(HeartsAIActionTaskTest, ABlackboardWithoutValuesIsAMistakeThatThrows) {
    platform::bt::Blackboard unbound;
    // Missing values throw instead of giving Failure, which a tree would take for an ordinary
    // outcome and carry on from.
    EXPECT_THROW(Load(R"(<Action task="PlayRandomTrickCard"/>)")->Tick(unbound), std::logic_error);
}

TEST_F(HeartsAIActionTaskTest, PassActionsBeforeAnyRequestThrow) {
    // Values are bound here, but no request has been made, so there is no turn on which a card
    // could be marked.
    EXPECT_THROW(Run(R"(<Action task="PassSuit" suit="Hearts"/>)"), std::logic_error);
}

TEST_F(HeartsAIActionTaskTest, TargetsTheOnlyPlayerWithPenaltyCardsUntilThereAreTwo) {
    Take(2, "4H 5C 6C 7C");
    Request("2C", "3D");
    EXPECT_EQ(Run(R"(<Action task="SetPlayerWithHeartsAsOppponent"/>)"), Status::Success);
    EXPECT_EQ(values.Opponent(), seats[2].get());

    // A second player now has a penalty card. The request is not repeated, so the action must read
    // the piles as they stand when it runs.
    Take(1, "QS 2S 3S 4S");
    EXPECT_EQ(Run(R"(<Action task="SetPlayerWithHeartsAsOppponent"/>)"), Status::Success);
    // Finding no single player is still a success, and it clears the old target instead of leaving
    // seat 2 in place.
    EXPECT_EQ(values.Opponent(), nullptr);
}

TEST_F(HeartsAIActionTaskTest, ClearingTheOpponentTargetsNobody) {
    Request("2C", "3D");
    values.SetOpponent(seats[3].get());
    EXPECT_EQ(Run(R"(<Action task="ClearOppponent"/>)"), Status::Success);
    EXPECT_EQ(values.Opponent(), nullptr);
}

TEST_F(HeartsAIActionTaskTest, NextPassStrategyMovesTheCursor) {
    PassRequest("2C 3C 4C");
    EXPECT_EQ(Run(R"(<Action task="GetNextPassStrategy"/>)"), Status::Success);
    // The fixture's plan starts with PassQOfSpades, so one step leads to LowDiamonds.
    EXPECT_EQ(values.Strategies().CurrentPassStrat, PassStrategy::LowDiamonds);
}

struct TraceCase {
    const char* name;
    const char* node;
    const char* line;
};

// Shared by the two trace tests, which run the same nodes with the trace on and off. A log node
// without a Log attribute falls back to its default text.
const TraceCase kTraceCases[] = {
    {"log text", R"(<Action task="HeartAILog" Log="Duck the queen"/>)",
     "VANTOR :: HeartsAI :: Duck the queen"},
    {"default log text", R"(<Action task="HeartAILog"/>)", "VANTOR :: HeartsAI :: Hello World!"},
    {"highest penalty", R"(<Action task="PassHighestPenaltyCards"/>)",
     "VANTOR :: HeartsAI :: [AI - Bot0] Highest penalty cards chosen!"},
    {"lowest penalty", R"(<Action task="PassLowestPenaltyCards"/>)",
     "VANTOR :: HeartsAI :: [AI - Bot0] Lowest penalty cards chosen!"},
    {"random", R"(<Action task="PassRandomCards"/>)",
     "VANTOR :: HeartsAI :: [AI - Bot0] Random cards chosen!"},
};

TEST_F(HeartsAIActionTaskTest, TracesWhatItDidWhileTheTraceIsOn) {
    TraceOn();
    for (const TraceCase& row : kTraceCases) {
        SCOPED_TRACE(row.name);
        PassRequest("2C 3C 4C 5C");
        // Cleared after the request, so that only what the node itself writes is compared.
        log.Clear();
        ASSERT_EQ(Run(row.node), Status::Success);
        EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{row.line});
    }
}

TEST_F(HeartsAIActionTaskTest, WritesNothingWhileTheTraceIsOff) {
    // Either switch alone keeps the trace off.
    for (const bool allowLogs : {false, true}) {
        // The trace's own enableDebug stays off in both rounds; only the general log switch
        // changes.
        GlobalSettings::ALLOW_DEBUG_LOGS = allowLogs;
        for (const TraceCase& row : kTraceCases) {
            SCOPED_TRACE(row.name);
            PassRequest("2C 3C 4C 5C");
            log.Clear();
            // The action must still do its work and succeed; the switches affect nothing but the
            // output.
            ASSERT_EQ(Run(row.node), Status::Success);
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

}  // namespace
